#pragma once
// The beam assignment tool: the user chooses a beam shape or span in the beam panel, picks the
// edges it is to run along and applies, and the tool checks that a span stays within one part,
// then sends "AssignBeam" (or "EditBeamAssignmentsCmd" when it edits an assignment) on the work
// queue. While it runs, a picked span handle can be moved with the transform manipulator. The same
// object makes the beam assignments' model changes for the host's commands and the beam services,
// each with one undo command whose span removal takes spans left without assignment along.

#include <cstdint>
#include <set>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/zynserviceobjectimpl.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/keys/assignment.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {

inline constexpr char AssignBeamBizLogicName[] = "AssignBeamBizLogic";
inline constexpr const char* AssignBeamPanel = host::panelkey::beamassignment::Panel;

using SpanPointer = Zyn::ZynSmartPointer<IBeamSpanEntityInterface>;

// Spans by the id of their entity reference; an empty pointer counts as id 0.
bool compareSpansById(const SpanPointer& a, const SpanPointer& b);
// A set of spans in that order; each is made with the comparison (`SpanSet(compareSpansById)`).
using SpanSet = std::set<SpanPointer, decltype(&compareSpansById)>;

class URAssignImp;

class AssignBeamBizlogic final
    : public GestureEventHandlerImpl,
      public Zyn::Framework::ZynServiceObjectImpl1<
          Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface>, AssignBeamBizLogicName>,
      public host::EntityObserver,
      public IBizlogic,
      public host::IPMEventHandler,
      public IAssignBeamBizLogic {
  public:
    using PickedList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    enum Stage : std::int32_t {
        Inactive = 0,
        Starting = 1,
        ChoosingBeam = 2,
        PickingEdges = 3,
        EdgesPicked = 4,
        MovingHandle = 5,
    };

    AssignBeamBizlogic();
    ~AssignBeamBizlogic() override;

    // IAssignBeamBizLogic
    void setCommandParameters(const Zyn::CmdParameters& parameters) override;
    void setCurrentEntity(BeamPointer beam) override;
    bool isAssigning() override { return stage_ != Inactive && !editSpan_; }
    bool isEditAssign() override { return editAssign_; }
    bool isEditSpan() override { return editSpan_; }
    Zyn::ZynResult_22_3 assignBeam(BeamPointer beam, EntityList selection) override;
    Zyn::ZynResult_22_3 reassignSpan(BeamPointer span, EntityList selection, EntityPointer part) override;
    Zyn::ZynResult_22_3 unassignEntities(EntityList entities) override;
    Zyn::ZynResult_22_3 unassignBeams(const Zyn::ZynSequence<BeamPointer>& beams) override;
    Command getURCommand() override { return lastCommand_.get(); }
    void refreshStage() override { setStage(currentBeam_.isNull() ? Starting : PickingEdges); }
    void addAssignObserver(IAssignObserver* observer) override;
    void removeAssignObserver(IAssignObserver* observer) override;

    // The transform observer: the manipulator's moves go to the span whose handle it holds.
    Zyn::ZynResult_22_3 manipulatorStarted() override { return {}; }
    Zyn::ZynResult_22_3 manipulatorReleased() override { return {}; }
    Zyn::ZynResult_22_3 transforming(const Zyn::ZynSequence<double>& matrix) override;
    Zyn::ZynResult_22_3 transformChanged(const Zyn::ZynSequence<double>& matrix) override;
    Zyn::ZynResult_22_3 stateChanged(const std::string& /*state*/) override { return {}; }
    Zyn::ZynResult_22_3 modeChanged(std::int32_t /*mode*/) override { return {}; }

    // The panel's selection goes where a pick would.
    void onPropertySelected(const PickedList& selected) override;
    using host::EntityObserver::entityChanged;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;

    std::int32_t stage() const { return stage_; }

  private:
    // Stages, start and end.
    void setStage(std::int32_t next);
    void leaveStage(std::int32_t left);
    void enterStage(std::int32_t entered);
    void takeParameters();
    void observeBeamTypes(bool observed);
    void loadTypeLists();
    void applyPickFilter(bool flag);
    void updateMouseInstruction();
    host::PresentationModel& panel() const;
    void restartStage() { setStage(currentBeam_.isNull() ? Starting : PickingEdges); }
    Zyn::ZynResult_22_3 onInitialize();
    Zyn::ZynResult_22_3 onLeave();

    // Spans shown as selected.
    void selectSpans(const std::vector<EntityPointer>& entities, bool refresh);
    void clearSelectedSpans();
    void releaseTouchedSpans();

    // Picks, keys and Apply.
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onKey(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onApplyCode(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onApplyGesture(const host::GestureEventParameter& event, const PickedList& picks);
    void pickSpans(const PickedList& picks);
    void pickHandle(const PickedList& picks);
    Zyn::ZynResult_22_3 pickInStage(const host::GestureEventParameter& event, const PickedList& picks);
    void queueAssignment(const BeamPointer& beam, const PickedList& targets);
    void assignToTargets(const BeamPointer& beam, const PickedList& targets);
    bool spanStaysInOnePart(const BeamPointer& beam, const PickedList& targets);

    // The manipulator on a span's handle.
    void setupManipulator();
    void configureManipulator();
    void resetManipulator();
    void withdrawManipulator();
    Zyn::ZynResult_22_3 forwardToManipulator(const host::GestureEventParameter& event,
                                             const PickedList& picks);

    // The model changes.
    void handOver(host::URAssignRecords records, const icu::UnicodeString& label);
    void handOver(host::URAssignRecords records, int labelId);
    void finishCommand(URAssignImp* command);

    std::int32_t stage_ = Inactive;
    BeamPointer currentBeam_;
    bool editAssign_ = false;
    bool editSpan_ = false;
    EntityPointer part_;
    LastURCommand lastCommand_;
    SpanPointer manipulatedSpan_;
    host::EntityReference pickedHandle_;
    SpanSet touchedSpans_{compareSpansById};
    SpanSet selectedSpans_{compareSpansById};
    Zyn::ZynSequence<std::uint32_t> assignFilterTypes_;
    Zyn::ZynSequence<std::uint32_t> edgeTypes_;
    Zyn::ZynSequence<std::uint32_t> spanHandleTypes_;
    Zyn::ZynSequence<std::uint32_t> beamTypes_;
    std::uint32_t manipulatorHandleType_ = 0;
    Zyn::ZynSmartPointer<appfw::ZynITransformServiceInterface> transformService_;
    std::vector<IAssignObserver*> assignObservers_;
    DataBunch parameters_;
    bool observingTypes_ = false;
    bool observingTransform_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
