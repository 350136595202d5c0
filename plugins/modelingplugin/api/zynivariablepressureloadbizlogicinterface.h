#pragma once
// The service behind the variable-pressure panel. It edits a variable pressure load that exists
// (name, description and table of pressures, applied as the property "variablepressureparam"),
// hands the host the commands that modify and remove such loads, and highlights, shows and hides
// the mesh items the panel's rows name. The panel names an item by numbers passed column by
// column: one sequence per position, item i taking element i of each.

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynIVariablePressureLoadBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using Numbers = Zyn::ZynSequence<std::int64_t>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIVariablePressureLoadBizLogic",
        {0x6b45e9df41693b68, 0x8739635e14b067db}};

    // The edited load's values; empty texts while no load is edited. The name's accessors carry
    // the load in their names, since every service already answers `getName` with its own.
    virtual icu::UnicodeString getLoadName() = 0;
    virtual void setLoadName(const icu::UnicodeString& name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    // The edited table; the failure status, and `table` empty, while there is none.
    virtual Zyn::ZynResult_22_3 getMeshPressures(MeshPressureSequence& table) = 0;
    virtual void setMeshPressures(const MeshPressureSequence& table) = 0;
    // Applies the edit once the current host call has returned: an empty table deletes the load.
    virtual Zyn::ZynResult_22_3 queueApply() = 0;

    // Changes the load to the values of `params` ("name", "description", "definitions",
    // "definitionParams") and hands back the command; the failure status for an entity that is
    // no model load event.
    virtual Zyn::ZynResult_22_3 modify(const EntityPointer& load, const Zyn::CmdParameters& params,
                                       Command& command) = 0;
    // Hands back the command that deletes `loads` when the host runs it.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& loads, Command& command) = 0;

    // Highlights the items of the edited load in the primary list (or the secondary one), adding
    // them on a first update and taking them away otherwise.
    virtual Zyn::ZynResult_22_3 highlightKind3Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                                    const Numbers& d, bool useSecondary,
                                                    bool firstUpdate) = 0;
    virtual Zyn::ZynResult_22_3 highlightKind4Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                                    const Numbers& d, const Numbers& e, bool useSecondary,
                                                    bool firstUpdate) = 0;
    virtual Zyn::ZynResult_22_3 highlightKind1Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                                    bool useSecondary, bool firstUpdate) = 0;
    virtual Zyn::ZynResult_22_3 highlightKind2Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                                    const Numbers& d, bool useSecondary,
                                                    bool firstUpdate) = 0;
    // Keeps one highlight list and empties the other.
    virtual Zyn::ZynResult_22_3 switchHighlightList(bool keepPrimary) = 0;
    // Shows or hides items of the edited load, or all of them.
    virtual Zyn::ZynResult_22_3 showKind3Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                               const Numbers& d, bool show) = 0;
    virtual Zyn::ZynResult_22_3 showKind4Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                               const Numbers& d, const Numbers& e, bool show) = 0;
    virtual Zyn::ZynResult_22_3 showKind1Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                               bool show) = 0;
    virtual Zyn::ZynResult_22_3 showKind2Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                               const Numbers& d, bool show) = 0;
    virtual Zyn::ZynResult_22_3 showAllItems(bool show) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
