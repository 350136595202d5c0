/*
 * Lets the same getters and setters serve both creating and editing a load: they go through
 * `record()`, which picks one of two panel records by `activeRecord_`. A typical setter stores its
 * value first and then announces a key, so that a handler reading back finds the new value. The
 * definitions, the selected index, the reference constraint and the automatic mode lie outside the
 * records and are shared by both. Values of a single definition are reached through
 * member-function pointers into `LoadRepresentation`, and a session change drops the definitions
 * and the constraint.
 */
#pragma once
// The force/moment panel's data: what the panel shows while a force/moment load is made or edited,
// kept in two panel records (one for the next new load, one for the load being edited, so that an
// edit leaves the values prepared for the next load alone), with the load definitions as load
// representations. The panel, the tool and the orientation panel read and write it; every change is
// announced by key to the registered property-change handlers, and Apply takes all of it at once.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/forcemomentparamssbase.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// The values of the panel that belong to the load as a whole.
struct ForceMomentPanelRecord {
    // Sets only what needs a call: the localised default name and three unset angles. The other
    // fields take the initial values written beside them.
    ForceMomentPanelRecord();

    // Starts as the localised default, and `setLoadName()` puts that default back when it is given
    // an empty text.
    icu::UnicodeString name;
    icu::UnicodeString description;
    // False is the direct approach and true the remote one; this also chooses between the first
    // and second pair of workflow keys.
    bool remoteApproach = false;
    bool rigidDistribution = false;
    // Alpha, beta and gamma in that order, as typed in the panel. They are what the getters return
    // only while no reference constraint is held.
    std::array<SettedFloatValueWraper, 3> orientation;
    std::int32_t definitionMode = 0;
    // Replaced as a whole by `setCoordValue()`, and only after the three numbers pass its point
    // check.
    Zyn::ZynDouble3DPoint currentPoint{0.0, 0.0, 0.0};
};

// Joins three roles: the generated interface through which the panel's values are reached, a
// business-logic object, and an observer told when the session changes. Switching `activeRecord_`
// changes what nearly every whole-load getter returns without any setter being called, so handlers
// need a fresh announcement after a switch.
class ForceMomentParamSS : public PropertyChangeHolderOf<generated::ForceMomentParamSSBase>,
                           public IBizlogic,
                           public host::ISessionObserver {
  public:
    using Source = std::string;
    using Value = SettedFloatValueWraper;
    using Result = Zyn::ZynResult_22_3;
    using Text = icu::UnicodeString;

    explicit ForceMomentParamSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~ForceMomentParamSS() override;

    // Whole load.
    Text getWorkflowKey() override;
    void notifyAllValues(Source source) override;
    Text getLoadName() override { return record().name; }
    Result setLoadName(Source source, const Text& name) override;
    Text getDescription() override { return record().description; }
    Result setDescription(Source source, const Text& description) override;
    bool isRemoteApproach() override { return record().remoteApproach; }
    // The index is carried as a bool: 0 for direct and 1 for remote.
    bool getApproachIndex() override { return isRemoteApproach(); }
    Result setApproachIndex(Source source, bool remote) override;
    bool isRigidDistribution() override { return record().rigidDistribution; }
    Result setRigidDistribution(Source source, bool rigid) override;
    // Reports false during an edit whatever the stored flag says, so an existing load is not
    // treated as automatically applied. The flag itself is kept for the next new load.
    bool isAutoAppliedMode() override { return activeRecord_ == CreatingRecord && autoApplied_; }
    Result setAutoAppliedMode(Source source, bool autoApplied) override;
    // Works out all three angles on each call and returns one. Nothing is cached, so the answer
    // follows the reference constraint as it is now.
    Value getFMAlpha() override { return getOrientationAngles()[0]; }
    Result setFMAlpha(Source source, const Value& value) override { return setOrientation(source, 0, value); }
    Value getFMBeta() override { return getOrientationAngles()[1]; }
    Result setFMBeta(Source source, const Value& value) override { return setOrientation(source, 1, value); }
    Value getFMGamma() override { return getOrientationAngles()[2]; }
    Result setFMGamma(Source source, const Value& value) override { return setOrientation(source, 2, value); }
    // These three are second names for the orientation setters above; they store the same values
    // and announce the same keys.
    Result setAlpha(std::string source, const Value& value) override { return setFMAlpha(source, value); }
    Result setBeta(std::string source, const Value& value) override { return setFMBeta(source, value); }
    Result setGamma(std::string source, const Value& value) override { return setFMGamma(source, value); }
    Zyn::ZynSequence<Text> getConstraintReferences() override { return constraintReferences_; }
    Result setConstraintReferences(Source source, const Zyn::ZynSequence<Text>& names) override;
    // Returns the text last stored by its setter; it is not derived from the constraint entity
    // that is held.
    Text getSelectedConstraintReferenceName() override { return referenceConstraintName_; }
    Zyn::ZynSmartPointer<appfw::IEntityInterface> getSelectedConstraintReference() override;
    Result setSelectedConstraintReferenceName(Source source, const Text& name) override;
    Result setSelectedConstraintReference(Source source, const Zyn::ZynIService& constraint) override;
    // Hands out the same held constraint as `getSelectedConstraintReference()`, but under its
    // stored interface and without a cast. The pointer is empty when no constraint is chosen.
    Zyn::ZynSmartPointer<IBaseEntityInterface> getReferenceConstraint() override {
        return referenceConstraint_;
    }
    void setRemedyConstraint(Source source, bool remedy) override;
    bool isRemedyConstraint() override { return remedyConstraint_; }
    // Accepts the request and returns a default result; nothing is stored and no key is announced.
    Result ignoredRequest(Source /*source*/) override { return {}; }

    // The coordinate-input panel's point.
    Zyn::ZynDouble3DPoint getCoordValue() override { return record().currentPoint; }
    void setCoordValue(const std::string& sender, double x, double y, double z) override;

    // The definition list.
    void initialize(Source source, const Zyn::ZynIService& entity) override;
    void notifyComponentValues(Source source, std::int32_t type) override;
    Zyn::ZynSequence<Text> getLoadDefinitionNames() override;
    Result addDefinition(Source source, std::int32_t dynamic) override;
    Result addDefinitionOfCurrentType(Source source) override;
    Result copySelectedDefinition(Source source) override;
    Result removeSelectedDefinition(Source source) override;
    // The value is -1 when no definition is selected, so it has to be checked before it is used as
    // a position.
    std::int32_t getSelectedDefinitionIndex() override { return selectedIndex_; }
    void selectDefinition(Source source, std::int32_t index) override;
    // Only remembers the index: the current selection stays as it is and no handler is told.
    void setPendingDefinitionIndex(std::int32_t index) override { pendingIndex_ = index; }
    void clearDefinitions(Source source) override;
    Text getDefinitionName() override;
    Result setDefinitionName(Source source, const Text& name) override;
    Text getDefinitionDescription() override;
    Result setDefinitionDescription(Source source, const Text& description) override;
    std::int32_t getDefinitionType() override;
    std::int32_t getSelectedDefinitionType() override { return getDefinitionType(); }
    Result setDefinitionType(Source source, std::int32_t type) override;
    Result setCurrentDefinitionType(Source source, std::int32_t type) override;
    void setLoadingApproach(Source source, bool approach) override;
    bool getLoadingApproach() override;
    // The mode is part of the panel record, so changing it during an edit leaves the mode prepared
    // for the next new load alone.
    std::int32_t getDefinitionMode() override { return record().definitionMode; }
    Result setDefinitionMode(Source source, std::int32_t mode) override;

    // The values of the selected definition.
    Value getForceMagnitude() override;
    Result setForceMagnitude(Source source, const Value& value) override;
    Value getMomentMagnitude() override;
    Result setMomentMagnitude(Source source, const Value& value) override;
    Value getFX() override;
    Result setFX(Source source, const Value& value) override;
    Value getFY() override;
    Result setFY(Source source, const Value& value) override;
    Value getFZ() override;
    Result setFZ(Source source, const Value& value) override;
    Value getFAlpha() override;
    Result setFAlpha(Source source, const Value& value) override;
    Value getFBeta() override;
    Result setFBeta(Source source, const Value& value) override;
    Value getFGamma() override;
    Result setFGamma(Source source, const Value& value) override;
    Value getMX() override;
    Result setMX(Source source, const Value& value) override;
    Value getMY() override;
    Result setMY(Source source, const Value& value) override;
    Value getMZ() override;
    Result setMZ(Source source, const Value& value) override;
    Value getMAlpha() override;
    Result setMAlpha(Source source, const Value& value) override;
    Value getMBeta() override;
    Result setMBeta(Source source, const Value& value) override;
    Value getMGamma() override;
    Result setMGamma(Source source, const Value& value) override;
    DynamicComponentTable getDFX() override;
    Result setDFX(Source source, const DynamicComponentTable& table) override;
    DynamicComponentTable getDFY() override;
    Result setDFY(Source source, const DynamicComponentTable& table) override;
    DynamicComponentTable getDFZ() override;
    Result setDFZ(Source source, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMX() override;
    Result setDMX(Source source, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMY() override;
    Result setDMY(Source source, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMZ() override;
    Result setDMZ(Source source, const DynamicComponentTable& table) override;
    // Components are numbered with the forces first: 0 to 2 are force X, Y and Z, and 3 to 5 are
    // moment X, Y and Z. Moment Y is therefore 3 + 1 = 4.
    bool isFXEnabled() override { return isComponentEnabled(0); }
    bool isFYEnabled() override { return isComponentEnabled(1); }
    bool isFZEnabled() override { return isComponentEnabled(2); }
    bool isMXEnabled() override { return isComponentEnabled(3); }
    bool isMYEnabled() override { return isComponentEnabled(4); }
    bool isMZEnabled() override { return isComponentEnabled(5); }

    Zyn::CmdParameters exportValues() override;

    // A new model forgets the definitions, the offered reference constraints and the chosen one.
    void sessionChanged(std::int32_t change) override;

    // To be compared with the two constants below, which tell a caller whether a new load is being
    // made or an existing one edited.
    std::int32_t activeRecordIndex() const { return activeRecord_; }

    // The two constants are used directly as positions in `records_`, so they have to stay 0 and 1
    // for as long as that array has two entries.
    static constexpr std::int32_t CreatingRecord = 0;
    static constexpr std::int32_t EditingRecord = 1;

  private:
    using Record = LoadRepresentationList::Record;
    using Getter = Value (LoadRepresentation::*)() const;
    using Setter = void (LoadRepresentation::*)(const Value&);
    using DynamicGetter = SettedDynamicValueWraper (LoadRepresentation::*)() const;
    using DynamicSetter = void (LoadRepresentation::*)(const SettedDynamicValueWraper&);

    // The position is not range-checked, so `activeRecord_` must hold one of the two constants.
    // The reference belongs to the record active at the time of the call; one kept across a switch
    // would still write to the former record.
    ForceMomentPanelRecord& record() { return records_[static_cast<std::size_t>(activeRecord_)]; }
    const ForceMomentPanelRecord& record() const { return records_[static_cast<std::size_t>(activeRecord_)]; }
    // The outcome of the announcement is dropped on purpose: the value is already stored by then,
    // and a setter's result does not depend on its handlers.
    void notify(const Source& source, const char* key) { (void)notifyPropertyChanged(source, key); }
    // Takes the array by reference so that its length is deduced; a key added to a list is then
    // announced without a count to update. Keys go out in the order of the array.
    template <std::size_t N>
    void notifyAll(const Source& source, const char* const (&keys)[N]) {
        for (const char* key : keys) {
            notify(source, key);
        }
    }
    void notifyReferenceConstraint(const Source& source);
    Result setOrientation(const Source& source, std::size_t index, const Value& value);
    std::array<Value, 3> getOrientationAngles() const;
    Record selected() const;
    void initializeForNewLoad(const Source& source);
    void initializeForEditing(const Source& source,
                              const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void fillEditingRecord(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void announceSelection(const Source& source);
    // The getter is a pointer to a `LoadRepresentation` member, which lets one helper serve values
    // that differ only in the member called, the unit and the gate.
    Value readValue(Getter getter, std::uint16_t unitCode, int gate) const;
    // Takes a list of keys, not a single one, because writing one value can alter others that the
    // panel shows.
    template <std::size_t N>
    Result writeValue(const Source& source, Setter setter, const Value& value, const char* const (&keys)[N]);
    DynamicComponentTable readTable(DynamicGetter getter, int gate) const;
    // The table has a key of its own, and the check and enable states beside it are announced
    // under separate keys.
    Result writeTable(const Source& source, DynamicSetter setter, const DynamicComponentTable& table,
                      const char* key, const char* checkKey, const char* enableKey);
    bool isComponentEnabled(int component) const;

    // Decides which record `record()` returns; a new object begins with the one for creating.
    std::int32_t activeRecord_ = CreatingRecord;
    // Entry 0 is for the next new load and entry 1 for the load being edited. Both are built with
    // the object, so each starts with the default name.
    std::array<ForceMomentPanelRecord, 2> records_;
    std::int32_t newDefinitionType_ = 0;
    // Position in `definitions_`, or -1 for none. The two have to change together:
    // `sessionChanged()` drops the list and resets this in the same step.
    std::int32_t selectedIndex_ = -1;
    std::int32_t pendingIndex_ = -1;
    // While this is set, its orientation replaces the panel's angles in the getters; the angles in
    // the record are kept underneath.
    Zyn::ZynSmartPointer<IBaseEntityInterface> referenceConstraint_;
    // Shared by both records, which is why `isAutoAppliedMode()` has to test the active record as
    // well.
    bool autoApplied_ = false;
    icu::UnicodeString referenceConstraintName_;
    Zyn::ZynSequence<Text> constraintReferences_;
    // Sole owner of the definitions. It is null after a session change, so code that reaches the
    // list has to allow for its absence.
    std::unique_ptr<LoadRepresentationList> definitions_;
    bool remedyConstraint_ = false;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> exportedReferenceConstraint_;
    // Declared last, so it is constructed after the state that `sessionChanged()` touches and
    // destroyed before it. Moving it up would let the attachment exist while some of that state
    // does not.
    SessionAttachment session_{this};
};

}  // namespace drovek::vorla::plugin::modeling
