#pragma once
// The damping of the model as a whole: damping tables (a damping value over frequency), global
// structural dampings (one coefficient), and the model's system attributes, which list both and
// say which table and which global damping the model's frequency responses use. At most one of
// each is the active one; one taken out of the model is active no more. Every value is journaled,
// so undo and redo take a table, its values and the model's choice along.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/eomobject.h"

namespace host {

// The table type new tables get.
inline constexpr std::uint32_t DefaultDampingTableType = 1;

// Whether a damping table can hold these lists: as many damping values as frequencies, all finite,
// the frequencies rising. A table refuses any others.
bool dampingTableTakes(const Zyn::ZynSequence<double>& frequencies,
                       const Zyn::ZynSequence<double>& dampingValues);
// Whether a damping table refuses these lists; when it does, the user reads why, as an error.
bool dampingTableRefuses(const Zyn::ZynSequence<double>& frequencies,
                         const Zyn::ZynSequence<double>& dampingValues);

}  // namespace host

namespace Zyn::EOM {

class IEOMDampingTableInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDampingTable",
                                                   {0x8c51f2e07a3d4b96, 0xa40e6b19d7c25f83}};
    // A code the solver reads the values by; the model passes it on and gives new tables 1.
    virtual void setTableType(std::uint32_t type) = 0;
    virtual std::uint32_t getTableType() = 0;
    // The damping at each frequency: as many values as frequencies, all finite, the frequencies
    // rising. Other values are refused and change nothing; two empty lists take the values away.
    virtual ZynResult_22_3 setValues(const ZynSequence<double>& frequencies,
                                     const ZynSequence<double>& dampingValues) = 0;
    virtual bool hasValues() = 0;
    virtual ZynSequence<double> getFrequencies() = 0;
    virtual ZynSequence<double> getDampingValues() = 0;
    // The damping at a frequency: interpolated between the two neighbouring values, the first and
    // last value beyond the ends, 0 without values.
    virtual double dampingAt(double frequency) = 0;
    ~IEOMDampingTableInterface() override = default;
};

class IEOMGlobalStructuralDampingInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMGlobalStructuralDamping",
                                                   {0x2f96d0b4e51a4c78, 0x93b7e2a60c4d1f15}};
    // The coefficient, set or not; a value that is not finite is refused and changes nothing.
    virtual ZynResult_22_3 setCoefficient(double coefficient) = 0;
    virtual bool hasCoefficient() = 0;
    // 0 when it has none.
    virtual double getCoefficient() = 0;
    virtual void clearCoefficient() = 0;
    ~IEOMGlobalStructuralDampingInterface() override = default;
};

// The system attributes of the open model. They answer from what the model holds, so asking
// makes nothing.
class IEOMSystemAttributesInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSystemAttributes",
                                                   {0xd3a8417c96e04f2b, 0x85c1f9e2b07a6d34}};
    using DampingTablePointer = ZynSmartPointer<IEOMDampingTableInterface>;
    using GlobalDampingPointer = ZynSmartPointer<IEOMGlobalStructuralDampingInterface>;

    // A new table of type 1 without values, or a new global damping without coefficient, named as
    // given, in the model; neither becomes the active one.
    virtual DampingTablePointer createDampingTable(const icu::UnicodeString& name) = 0;
    virtual GlobalDampingPointer createGlobalStructuralDamping(const icu::UnicodeString& name) = 0;
    // The model's live tables and global dampings, in creation order.
    virtual IEOMObjectSequence getDampingTables() = 0;
    virtual IEOMObjectSequence getGlobalStructuralDampings() = 0;

    // The active table: making one active makes the one before inactive; a table that is not live
    // in this model is refused and changes nothing.
    virtual bool hasDampingTable() = 0;
    virtual DampingTablePointer getDampingTable() = 0;
    virtual ZynResult_22_3 setDampingTable(const DampingTablePointer& table) = 0;
    virtual void clearDampingTable() = 0;

    // The active global structural damping, in the same way.
    virtual bool hasGlobalStructuralDamping() = 0;
    virtual GlobalDampingPointer getGlobalStructuralDamping() = 0;
    virtual ZynResult_22_3 setGlobalStructuralDamping(const GlobalDampingPointer& damping) = 0;
    virtual void clearGlobalStructuralDamping() = 0;
    ~IEOMSystemAttributesInterface() override = default;
};

}  // namespace Zyn::EOM
