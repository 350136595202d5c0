#pragma once
// The tool that moves an existing assignment to other targets: the host leaves the property, its
// associations and their present targets in the selection buffer and starts the tool, which lights
// the present targets, lets only targets of their kind be picked and sends "EditProperty" with the
// associations and the new targets. Picking, confirmation, reset and the assignment operations are
// those of the assignment tool.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "host/api/keys/assignment.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"

namespace drovek::vorla::plugin::modeling {

// The selection-buffer lists the host leaves for the editing tool.
inline constexpr const char* EditTargetsList = host::panelkey::assignment::EditTargetsList;
inline constexpr const char* EditAssociationsList = host::panelkey::assignment::EditAssociationsList;
inline constexpr const char* EditPropertyList = host::panelkey::assignment::EditPropertyList;

class EditAssignPropertyBizlogic : public AssignPropertyBizlogic {
  public:
    EditAssignPropertyBizlogic();
    ~EditAssignPropertyBizlogic() override = default;

  protected:
    Zyn::ZynResult_22_3 invokeAssignCommand() override;
    void applyStageFilter() override;
    bool isAcceptedTargetType(std::uint32_t typeId) override;

  private:
    Zyn::ZynResult_22_3 onEditInitialize();
    Zyn::ZynResult_22_3 onEditLeave();
    void highlightEditTargets(const PickedList& list);
    // The property of the first edited association, or empty.
    EntityPointer editedProperty() const;
    void reportEditOutcome(Action action, const Zyn::ZynResult_22_3& result, const EntityPointer& property);

    PickedList editTargets;
    PickedList editAssociations;
    PickedList editProperty;
    Zyn::ZynSequence<std::uint32_t> acceptedTargetTypes;
};

}  // namespace drovek::vorla::plugin::modeling
