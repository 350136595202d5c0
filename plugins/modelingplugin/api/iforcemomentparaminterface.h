#pragma once
// The values of the force/moment panel, kept by the tool's parameter service while a load is made
// or edited: the load's name and description, its approach (direct or through a remote point), its
// orientation, the panel's auto-applied mode, the reference constraint, and the list of load
// definitions with the force and moment values of the selected one. Every operation that changes
// something takes the name of the party asking first ("bizlogic" for the tool itself) and announces
// the keys that changed to the service's property-change handlers; a key carries no value, so a
// listener reads it back here.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

// One dynamic load component, the tool's own record.
struct DynamicComponentTable;

class IForceMomentParamInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    using Text = icu::UnicodeString;
    using Value = SettedFloatValueWraper;
    using Result = Zyn::ZynResult_22_3;
    using Source = std::string;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IForceMomentParam",
                                                        {0xef4ca580321e398a, 0xb98d5143b21229ee}};

    // The panel's workflow text key, after the auto-applied mode and the approach.
    virtual Text getWorkflowKey() = 0;
    // Prepares the panel for a new load (an empty entity, or one that is no load event) or for
    // editing the load event given.
    virtual void initialize(Source source, const Zyn::ZynIService& entity) = 0;
    // Announces every value again.
    virtual void notifyAllValues(Source source) = 0;
    // Announces the component keys of a definition type (0 static, 1 dynamic).
    virtual void notifyComponentValues(Source source, std::int32_t type) = 0;

    // The load's name (the service itself answers its framework name under `getName`).
    virtual Text getLoadName() = 0;
    // An empty name keeps the default name.
    virtual Result setLoadName(Source source, const Text& name) = 0;
    virtual Text getDescription() = 0;
    virtual Result setDescription(Source source, const Text& description) = 0;
    // True for the remote approach, false for the direct one.
    virtual bool isRemoteApproach() = 0;
    virtual Result setApproachIndex(Source source, bool remote) = 0;
    // The approach as the panel's approach choice reads it: the same flag as `isRemoteApproach`.
    virtual bool getApproachIndex() = 0;
    virtual bool isRigidDistribution() = 0;
    virtual Result setRigidDistribution(Source source, bool rigid) = 0;
    // Always false while a load is edited.
    virtual bool isAutoAppliedMode() = 0;
    virtual Result setAutoAppliedMode(Source source, bool autoApplied) = 0;

    // The selected definition.
    virtual Text getDefinitionName() = 0;
    virtual Result setDefinitionName(Source source, const Text& name) = 0;
    virtual Text getDefinitionDescription() = 0;
    virtual Result setDefinitionDescription(Source source, const Text& description) = 0;
    // 0 static, 1 dynamic, -1 another type or no selected definition.
    virtual std::int32_t getDefinitionType() = 0;
    // The same type, as the definition list asks for its selected entry.
    virtual std::int32_t getSelectedDefinitionType() = 0;
    virtual Result setDefinitionType(Source source, std::int32_t type) = 0;
    // Changes the selected definition's type and makes it the type of definitions added next.
    virtual Result setCurrentDefinitionType(Source source, std::int32_t type) = 0;
    virtual void setLoadingApproach(Source source, bool approach) = 0;
    virtual bool getLoadingApproach() = 0;
    virtual std::int32_t getDefinitionMode() = 0;
    virtual Result setDefinitionMode(Source source, std::int32_t mode) = 0;

    // The force and moment of the selected definition, as magnitudes, components and angles. A
    // component that the reference constraint holds reads as not set. The angle setters are the
    // definition's own, not the orientation's (`setAlpha` and its twins).
    virtual Value getForceMagnitude() = 0;
    virtual Result setForceMagnitude(Source source, const Value& value) = 0;
    virtual Value getMomentMagnitude() = 0;
    virtual Result setMomentMagnitude(Source source, const Value& value) = 0;
    virtual Value getFX() = 0;
    virtual Result setFX(Source source, const Value& value) = 0;
    virtual Value getFY() = 0;
    virtual Result setFY(Source source, const Value& value) = 0;
    virtual Value getFZ() = 0;
    virtual Result setFZ(Source source, const Value& value) = 0;
    virtual Value getFAlpha() = 0;
    virtual Result setFAlpha(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)
    virtual Value getFBeta() = 0;
    virtual Result setFBeta(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)
    virtual Value getFGamma() = 0;
    virtual Result setFGamma(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)
    virtual Value getMX() = 0;
    virtual Result setMX(Source source, const Value& value) = 0;
    virtual Value getMY() = 0;
    virtual Result setMY(Source source, const Value& value) = 0;
    virtual Value getMZ() = 0;
    virtual Result setMZ(Source source, const Value& value) = 0;
    virtual Value getMAlpha() = 0;
    virtual Result setMAlpha(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)
    virtual Value getMBeta() = 0;
    virtual Result setMBeta(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)
    virtual Value getMGamma() = 0;
    virtual Result setMGamma(Source source, const Value& value) = 0;  // NOLINT(bugprone-virtual-near-miss)

    // The load's orientation: the panel's angles, or those of an oriented reference constraint.
    virtual Value getFMAlpha() = 0;
    virtual Result setFMAlpha(Source source, const Value& value) = 0;
    virtual Value getFMBeta() = 0;
    virtual Result setFMBeta(Source source, const Value& value) = 0;
    virtual Value getFMGamma() = 0;
    virtual Result setFMGamma(Source source, const Value& value) = 0;

    // The names the panel offers for a reference constraint, and the one chosen.
    virtual Zyn::ZynSequence<Text> getConstraintReferences() = 0;
    virtual Result setConstraintReferences(Source source, const Zyn::ZynSequence<Text>& names) = 0;
    virtual Text getSelectedConstraintReferenceName() = 0;
    virtual Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getSelectedConstraintReference() = 0;
    virtual Result setSelectedConstraintReferenceName(Source source, const Text& name) = 0;
    virtual Result setSelectedConstraintReference(Source source, const Zyn::ZynIService& constraint) = 0;
    // The reference constraint held; empty when none.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> getReferenceConstraint() = 0;

    // Whether a component may be given: false for one the reference constraint holds.
    virtual bool isFXEnabled() = 0;
    virtual bool isFYEnabled() = 0;
    virtual bool isFZEnabled() = 0;
    virtual bool isMXEnabled() = 0;
    virtual bool isMYEnabled() = 0;
    virtual bool isMZEnabled() = 0;

    // The definition list.
    virtual Zyn::ZynSequence<Text> getLoadDefinitionNames() = 0;
    // A request of the panel that the parameter service takes and leaves without effect, answering
    // success; it is called by nobody and stays as the interface declares it.
    virtual Result ignoredRequest(Source source) = 0;
    // Adds a definition (a non-zero flag: dynamic) and selects it; failure without a list.
    virtual Result addDefinition(Source source, std::int32_t dynamic) = 0;
    virtual Result addDefinitionOfCurrentType(Source source) = 0;
    virtual Result copySelectedDefinition(Source source) = 0;
    // The last definition cannot be removed.
    virtual Result removeSelectedDefinition(Source source) = 0;
    virtual std::int32_t getSelectedDefinitionIndex() = 0;
    virtual void selectDefinition(Source source, std::int32_t index) = 0;
    // The definition the next initialization for editing selects.
    virtual void setPendingDefinitionIndex(std::int32_t index) = 0;

    // The dynamic components of the selected definition; a table answers its presence flag.
    virtual DynamicComponentTable getDFX() = 0;
    virtual Result setDFX(Source source, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDFY() = 0;
    virtual Result setDFY(Source source, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDFZ() = 0;
    virtual Result setDFZ(Source source, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMX() = 0;
    virtual Result setDMX(Source source, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMY() = 0;
    virtual Result setDMY(Source source, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMZ() = 0;
    virtual Result setDMZ(Source source, const DynamicComponentTable& table) = 0;

    // The panel's part of the Apply bundle.
    virtual Zyn::CmdParameters exportValues() = 0;
    virtual void clearDefinitions(Source source) = 0;
    virtual void setRemedyConstraint(Source source, bool remedy) = 0;
    virtual bool isRemedyConstraint() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
