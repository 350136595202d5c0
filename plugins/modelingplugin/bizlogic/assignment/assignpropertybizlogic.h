#pragma once
// The property assignment tool: the engineer chooses a material or shell section in its panel (or
// has it handed in), then picks parts, bodies, faces, edges, meshes or elements; each pick is
// applied at once or kept until confirmed, and applying sends "AssignProperty" to the host, which
// comes back to `assign`. While it runs the tool shows the mesh faces and watches the property.
// The same object serves the model-changing assignment operations to the host's commands and to
// the composite and thickness tools; `EditAssignPropertyBizlogic` edits an existing assignment.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/sectionview.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {

// The panels and keys the tool uses.
inline constexpr const char* AssignPropertyPanel = host::panelkey::assignment::Panel;
inline constexpr const char* MaterialPanel = host::panelkey::assignment::MaterialPanel;
inline constexpr const char* SectionPanel = host::panelkey::assignment::SectionPanel;
inline constexpr const char* PreselectedPropertyKey = "pre-select property";

class AssignPropertyBizlogic : public GestureEventHandlerImpl,
                               public host::EntityObserver,
                               public IBizlogic,
                               public IAssignPropertyBizlogic,
                               public host::IPMEventHandler {
  public:
    using PickedList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    // The stages: not running, choosing a property, picking targets (2 and 3 alike; 3 is also
    // where a reset puts the tool).
    enum Stage : std::int32_t { Inactive = 0, ChoosingProperty = 1, PickingTargets = 2, PickingToLeave = 3 };

    AssignPropertyBizlogic();
    ~AssignPropertyBizlogic() override;

    bool isActive() override { return stage != Inactive; }
    Zyn::ZynResult_22_3 assignToElements(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& property,
                                         const MeshBodyIdMap& elements) override;
    Zyn::ZynResult_22_3 assign(const Zyn::ZynSmartPointer<IBaseEntityInterface>& property,
                               const EntityList& targets) override;
    Zyn::ZynResult_22_3 assignSectionsToGeometry(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>>& sections,
        const GeometryLists& faces) override;
    Zyn::ZynResult_22_3 unassign(const EntityList& targets) override;
    Zyn::ZynResult_22_3 reassign(const EntityList& associations, const EntityList& targets) override;
    Zyn::ZynResult_22_3 unassignSections(const MeshBodyIdMap& elements) override;
    Command getURCommand() override { return lastCommand.get(); }
    void setCommandParameters(const Zyn::CmdParameters& parameters) override;
    void reset() override;

    void onPropertySelected(const PickedList& selected) override;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    std::int32_t currentStage() const { return stage; }

  protected:
    // What the editing tool changes.
    virtual Zyn::ZynResult_22_3 invokeAssignCommand();
    virtual void applyStageFilter();
    virtual bool isAcceptedTargetType(std::uint32_t typeId);
    bool isAcceptedTarget(const host::EntityReference& reference) {
        return isAcceptedTargetType(host::filterTypeId(reference));
    }

    Zyn::ZynResult_22_3 onInitialize();
    Zyn::ZynResult_22_3 onLeave();
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onSelectionList(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onApplyGesture(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onApplyCode(const host::GestureEventParameter& event, const PickedList& picks);
    Zyn::ZynResult_22_3 onResetTargets(const host::GestureEventParameter& event, const PickedList& picks);

    // Shared with the editing tool.
    bool isPicking() const { return stage == PickingTargets || stage == PickingToLeave; }
    EntityPointer propertyEntity() const;
    host::PresentationModel& panel() const;
    void finishTargetPick(bool apply);
    bool confirmLayeredPanelRemoval(const Zyn::ZynSmartPointer<IBaseEntityInterface>& property,
                                    const PickedList& targets);
    // What Apply does with a property: send it, refuse it as blocked, or do nothing.
    enum class Action : std::uint8_t { Send, Blocked, Nothing };
    static Action actionFor(const EntityPointer& property);
    // The messages after a command was sent (or refused), and the targets cleared.
    void reportOutcome(Action action, const Zyn::ZynResult_22_3& result, const EntityPointer& property);
    // The targets start afresh for the property, and the user is asked to pick them.
    void promptForTargets(const EntityPointer& property);
    void showPickInstruction(const EntityPointer& property);
    void showMeshFace(bool show);

    std::int32_t stage = Inactive;
    bool assignTo = false;
    host::EntityReference propertyRef;
    Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> targets;
    LastURCommand lastCommand;
    DataBunch commandParameters;
    Zyn::ZynSmartPointer<host::ZynISectionViewInterface> sectionView;

  private:
    void registerWithPanels(bool registered);
    void updateAssignButtons(bool enabled);
    void observe(const EntityPointer& entity, bool observed);
    void takeSinglePick(const host::EntityReference& reference);

    // The assignment operations.
    Zyn::ZynResult_22_3 assignToTargets(const Zyn::ZynSmartPointer<IBaseEntityInterface>& property,
                                        const EntityList& targets, host::URAssignRecords& records);
    void handOver(host::URAssignRecords records, const icu::UnicodeString& label, const URCommandPtr& pre);
    void handOver(host::URAssignRecords records, int labelId);
    URCommandPtr removeLayeredPanels(const EntityList& targets);
};

}  // namespace drovek::vorla::plugin::modeling
