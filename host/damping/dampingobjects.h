/*
 * Both classes answer their getters from one journaled state struct and replace or edit that
 * struct in their setters. The structs are plain data with comparison, which the setters use to
 * skip writes that change nothing. The rules on what may be held live in the setters, so code that
 * edits a state directly would bypass them.
 */
#pragma once
// Damping tables and global structural dampings as the store holds them: each keeps its values
// and whether the model uses it in journaled cells.

#include <cstdint>
#include <vector>

#include "host/api/damping/damping.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// The two lists pair up by index: dampingValues[i] belongs to frequencies[i]. setValues() keeps
// them equally long, finite and strictly rising in frequency; the struct itself checks nothing.
struct DampingTableState {
    std::uint32_t tableType = DefaultDampingTableType;
    std::vector<double> frequencies;
    std::vector<double> dampingValues;
    bool active = false;
    bool operator==(const DampingTableState& other) const { return sameState(*this, other); }
};

class DampingTableObject final : public EOMObjectImpl<Zyn::EOM::IEOMDampingTableInterface> {
  public:
    explicit DampingTableObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    void setTableType(std::uint32_t type) override;
    std::uint32_t getTableType() override { return state_.state().tableType; }
    Zyn::ZynResult_22_3 setValues(const Zyn::ZynSequence<double>& frequencies,
                                  const Zyn::ZynSequence<double>& dampingValues) override;
    // Testing one list is enough, as both have the same length.
    bool hasValues() override { return !state_.state().frequencies.empty(); }
    Zyn::ZynSequence<double> getFrequencies() override;
    Zyn::ZynSequence<double> getDampingValues() override;
    double dampingAt(double frequency) override;

    bool inUse() const { return state_.state().active; }
    void setInUse(bool used);

  private:
    Journaled<DampingTableState> state_{this};
};

// The flag is separate from the number because 0.0 is itself a valid coefficient.
struct GlobalDampingState {
    bool hasCoefficient = false;
    double coefficient = 0.0;
    bool active = false;
    bool operator==(const GlobalDampingState& other) const { return sameState(*this, other); }
};

class GlobalStructuralDampingObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMGlobalStructuralDampingInterface> {
  public:
    explicit GlobalStructuralDampingObject(icu::UnicodeString className)
        : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynResult_22_3 setCoefficient(double coefficient) override;
    // Whether a coefficient can be held: a failure that names the reason's text when not.
    static Zyn::ZynResult_22_3 holds(double coefficient);
    bool hasCoefficient() override { return state_.state().hasCoefficient; }
    // Gives 0.0 both for an unset coefficient and for one set to zero; hasCoefficient() tells them
    // apart.
    double getCoefficient() override { return state_.state().coefficient; }
    void clearCoefficient() override;

    bool inUse() const { return state_.state().active; }
    void setInUse(bool used);

  private:
    Journaled<GlobalDampingState> state_{this};
};

}  // namespace host
