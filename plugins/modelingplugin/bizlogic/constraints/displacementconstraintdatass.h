/*
 * Keeps two complete panel records side by side and an index that says which one is in use. The
 * inline getters read through `state()`, so moving the index switches what they return in one
 * step, without copying values. Setters carry a sender along with the value, and `notifyAll` takes
 * that sender with the keys to announce. The edited constraint arrives through `setEditEntity`.
 */
#pragma once
// The panel data of the displacement-constraint tool: every value its panel shows, kept in one
// record for a new constraint and one for the constraint being edited, and announced by key to
// the panel's property-change handlers after each write. It never touches the model.

#include <array>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/displacementconstraintdatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

struct DisplacementConstraintPanelState {
    bool autoApplied = true;
    std::string constraintType = "clamped";
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool remote = false;
    bool rigidDistribution = false;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    // The empty braces start all six flags at false; without them a fresh record would hold
    // indeterminate values.
    std::array<bool, 6> dof{};
    std::int32_t clampedOption = 0;
    Zyn::ZynDouble3DPoint coordValue;
};

class DisplacementConstraintDataSS final
    : public PropertyChangeHolderOf<generated::DisplacementConstraintDataSSBase>,
      public IBizlogic {
  public:
    explicit DisplacementConstraintDataSS(Zyn::Framework::ZynIFactoryAccess* access);

    bool isAutoAppliedMode() override { return state().autoApplied; }
    Zyn::ZynResult_22_3 setAutoAppliedMode(std::string sender, bool autoApplied) override;
    icu::UnicodeString getWorkflowName() override;
    std::string getConstraintType() override { return state().constraintType; }
    void setConstraintType(std::string sender, const std::string& type) override;
    icu::UnicodeString getConstraintName() override { return state().name; }
    void setConstraintName(std::string sender, const icu::UnicodeString& name) override;
    icu::UnicodeString getDescription() override { return state().description; }
    void setDescription(std::string sender, const icu::UnicodeString& description) override;
    bool isRemoteApproach() override { return state().remote; }
    void setRemoteApproach(std::string sender, bool remote) override;
    // The distribution choice hangs on the remote flag alone. `rigidDistribution` keeps its own
    // value, so a record can hold true there while this returns false.
    bool isDistributionTypeEnable() override { return state().remote; }
    bool isRigidDistribution() override { return state().rigidDistribution; }
    void setRigidDistribution(std::string sender, bool rigid) override;
    Zyn::ZynResult_22_3 setAlpha(std::string sender, const SettedFloatValueWraper& angle) override;
    Zyn::ZynResult_22_3 setBeta(std::string sender, const SettedFloatValueWraper& angle) override;
    Zyn::ZynResult_22_3 setGamma(std::string sender, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getAlpha() override { return state().alpha; }
    SettedFloatValueWraper getBeta() override { return state().beta; }
    SettedFloatValueWraper getGamma() override { return state().gamma; }
    ConstraintParam getConstraintValues() override;
    void setEditEntity(std::string sender, const Zyn::ZynIService& entity) override;
    void setDegreeOfFreedom(std::string sender, std::uint32_t index, bool fixed) override;
    bool getDegreeOfFreedom(std::uint32_t index) override;

    Zyn::ZynDouble3DPoint getCoordValue() override { return state().coordValue; }
    void setCoordValue(const std::string& sender, double x, double y, double z) override;

    // Which record is in use: 0 for a new constraint, 1 for the edited one.
    int currentRecord() const { return current_; }

  private:
    // Hands out a reference to the record chosen at the time of the call, so one kept across a
    // change of `current_` still points at the former record. The index must be 0 or 1:
    // `operator[]` does not check it, and a negative value would become a huge one in the cast.
    DisplacementConstraintPanelState& state() { return states_[static_cast<std::size_t>(current_)]; }
    void notifyAll(const std::string& sender, std::initializer_list<const char*> keys);
    // The caller passes the field by reference together with its key, so the two must belong to
    // the same angle.
    void setAngle(const std::string& sender, SettedFloatValueWraper& field,
                  const SettedFloatValueWraper& angle, const char* key);
    void loadEditedEvent(const Zyn::ZynIService& entity);

    // The size is tied to the two values `current_` may take.
    std::array<DisplacementConstraintPanelState, 2> states_;
    int current_ = 0;
};

}  // namespace drovek::vorla::plugin::modeling
