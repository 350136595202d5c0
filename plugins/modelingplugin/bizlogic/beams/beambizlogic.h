#pragma once
// The beam section feature: the one object behind the beam-section panel and the beam commands.
// It makes and copies beam shapes for the host's commands (each with one undo command), and keeps
// the panel in step with the model: while a panel listener is attached it observes the shape and
// profile types and the beam assignment tool, turns each change into a record in a pending list
// and tells the listener the event's name; the panel then takes the list. Events wait while the
// host has the matching refresh switched off and are told when it comes back on. Every
// registration it makes with the host is withdrawn when it goes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/geometry/profilekernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/properties/profiles.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {

class BeamBizlogic : public IBizlogic,
                     public IBeamBizLogic,
                     public BeamSectionDataServiceBase,
                     public host::EntityObserver,
                     public host::ISessionObserver,
                     public IAssignObserver {
  public:
    BeamBizlogic();
    BeamBizlogic(const BeamBizlogic&) = delete;
    BeamBizlogic& operator=(const BeamBizlogic&) = delete;
    ~BeamBizlogic() override;

    // IBeamBizLogic (shapecommands.cpp)
    Zyn::ZynResult_22_3 createShape(const Zyn::CmdParameters& parameters, EntityPointer& newShape,
                                    Command& command) override;
    Zyn::ZynResult_22_3 cloneShape(const EntityPointer& source, EntityPointer& newShape,
                                   Command& command) override;
    Zyn::ZynResult_22_3 createBeamSpan(const Zyn::CmdParameters& parameters, BaseEntityPointer& newSpan,
                                       Command& command) override;
    Zyn::ZynResult_22_3 cloneBeamSpan(const EntityPointer& source, BaseEntityPointer& newSpan,
                                      Command& command) override;
    // The spans' display switches (spandisplay.cpp).
    Zyn::ZynResult_22_3 showBeamSpan2D(bool show, Command& command) override;
    Zyn::ZynResult_22_3 showBeamSpan3D(bool show, Command& command) override;
    Zyn::ZynResult_22_3 removeBeamEntities(const appfw::IEntities& entities, Command& command) override;
    bool spansQualify(const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) override;
    void notifyAssociationChanged() override;
    void reloadProfilesForCommand() override { reloadProfiles(); }
    bool measureFace(std::uint32_t faceId, double& offset, double& thickness) override;
    void reverseBeamSpans(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) override;
    // Both interfaces' comparison of two shapes' profiles (profilerecords.cpp).
    bool compareProfiles(std::uint32_t shapeIdA, std::uint32_t shapeIdB) override;

    // BeamSectionDataServiceBase: the panel's attachment, its lists and the selected shape
    // (beambizlogic.cpp), edits handed back (shapeedits.cpp), checks (shapechecks.cpp).
    BeamSectionPanelListener* getPanelListener() override { return panelListener_; }
    std::int32_t setPanelListener(BeamSectionPanelListener* listener) override;
    std::int32_t detachPanel() override { return setPanelListener(nullptr); }
    void submitShape(const BeamShapeRecord& record) override;
    void cloneShapeById(std::uint32_t shapeId) override;
    // Deletes the shape, after the user's confirmation when it is assigned, once the host runs its
    // work items (removal.cpp).
    void removeShapeById(std::uint32_t shapeId) override;
    void applyShapeEdits(const BeamShapeRecord& record) override;
    void reloadShapes() override;
    void selectShape(std::uint32_t shapeId) override;
    BeamShapeRecord getSelectedShape() override { return selectedShape_; }
    void takeAddedShapes(BeamShapeRecords& records) override { addedShapes_.swap(records); }
    void takeDeletedShapes(BeamShapeRecords& records) override { deletedShapes_.swap(records); }
    void takeChangedShapes(BeamShapeRecords& records) override { changedShapes_.swap(records); }
    void reloadSpans() override;
    void takeAddedSpans(BeamSpanRecords& records) override { addedSpans_.swap(records); }
    void takeDeletedSpans(BeamSpanRecords& records) override { deletedSpans_.swap(records); }
    void takeChangedSpans(BeamSpanRecords& records) override { changedSpans_.swap(records); }
    // Spans made, copied and edited from the panel (spanedits.cpp).
    void submitSpan(const BeamSpanRecord& record) override;
    void cloneSpanById(std::uint32_t spanId) override;
    void applySpanEdits(const BeamSpanRecord& record) override;
    std::int32_t checkStressRecoveryPoints(const BeamShapeRecord& record,
                                           std::vector<std::int32_t>& coincident,
                                           std::vector<std::int32_t>& edges) override;
    void checkShapeDimensions(const BeamShapeRecord& record, std::vector<std::int32_t>& positions) override;
    void ignoreText(std::wstring text) override { (void)text; }
    // The profiles' records and the pass over the model's profiles (profilerecords.cpp).
    Profile1DRecord getSelectedProfile() override { return selectedProfile_; }
    void reloadProfiles() override;
    void takeAddedProfiles(Profile1DRecords& records) override { addedProfiles_.swap(records); }
    void takeChangedProfiles(Profile1DRecords& records) override { changedProfiles_.swap(records); }
    void takeDeletedProfileNames(std::vector<std::wstring>& names) override {
        deletedProfileNames_.swap(names);
    }
    // Removes the span, after the user's confirmation when it is assigned (removal.cpp).
    void unassignSpanById(std::uint32_t spanId) override;
    void startSpanTool() override;
    void assignSpan(std::uint32_t spanId, bool startTool) override;
    void enterProfileSketch() override;
    void openProfile(std::wstring name) override;
    void updateSpanById(std::uint32_t spanId) override;
    bool querySpanById(std::uint32_t spanId) override;
    bool isAssignToolActive() override;
    bool isAssignToolEditing() override;
    void exitAssignTool() override;
    void editSpanAssignment(std::uint32_t spanId, bool edit) override;

    // The model's changes of shapes and spans (the host passes the spans' to the observers of
    // standard shapes), the session's change and the assignment tool's stage.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
    void sessionChanged(std::int32_t change) override;
    void onAssignStateChanged() override;

    // The record builders of shapes (shaperecords.cpp): true when a record was appended (filled).
    bool collectAddedShape(const EntityPointer& entity, const DataBunch& parameters);
    bool collectChangedShape(const EntityPointer& entity, const DataBunch& parameters);
    bool updateSelectedShape(const EntityPointer& entity);
    // The record builders of 1-D profiles (profilerecords.cpp): true when a record was filled or
    // appended. A profile the kernel holds no curve of has no kernel profile.
    using ProfilePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DInterface>;
    bool fillProfile1DRecord(const EntityPointer& entity, Profile1DRecord& record);
    static Zyn::ZynSmartPointer<host::ZynITevk1DProfileInterface> getTevk1DProfile(
        const ProfilePointer& profile);
    static void fillProfile1DGeometry(const ProfilePointer& profile, Profile1DRecord& record);
    bool collectAddedProfile1D(const EntityPointer& entity, const DataBunch& parameters);
    bool collectChangedProfile1D(const EntityPointer& entity, const DataBunch& parameters);
    // The record builders of spans (spanrecords.cpp): true when a record was appended.
    bool collectAddedSpan(const EntityPointer& entity, const DataBunch& parameters);
    bool collectChangedSpan(const EntityPointer& entity, const DataBunch& parameters);

  private:
    void tell(const char* eventName);
    // A refresh switch came back on: the pending lists of its kind are told.
    void refreshed(const std::string& name);
    // The beam assignment tool filed under that name; null without one.
    static IAssignBeamBizLogic* assignTool(const char* filedAs = host::commandname::AssignBeam);
    void confirmAndRemoveShape(std::uint32_t shapeId);
    // The event of a shape's or a span's change, its record appended; null for none.
    const char* shapeChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data);
    const char* spanChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data);
    const char* profileChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data);
    // A 1-D profiling shape's record (shaperecords.cpp): its name and the values of its profile, its
    // extent's size and middle, its record and its segments' thicknesses.
    void fillProfilingRecord(const EntityPointer& entity, BeamShapeRecord& record);
    void fillProfilePart(const EntityPointer& entity, BeamShapeRecord& record);

    BeamSectionPanelListener* panelListener_ = nullptr;
    BeamShapeRecords addedShapes_;
    BeamShapeRecord selectedShape_;
    BeamShapeRecords deletedShapes_;
    BeamShapeRecords changedShapes_;
    Profile1DRecords addedProfiles_;
    Profile1DRecord selectedProfile_;
    Profile1DRecords changedProfiles_;
    std::vector<std::wstring> deletedProfileNames_;
    BeamSpanRecords addedSpans_;
    BeamSpanRecords deletedSpans_;
    BeamSpanRecords changedSpans_;

    // The host's registrations, withdrawn in reverse order when the feature goes.
    RefreshRegistration profileRefresh_;
    RefreshRegistration shapeRefresh_;
    RefreshRegistration spanRefresh_;
    SessionAttachment session_{this};
    std::array<TypeObservation, 4> observedTypes_;
    IAssignBeamBizLogic* observedTool_ = nullptr;
};

}  // namespace drovek::vorla::plugin::modeling
