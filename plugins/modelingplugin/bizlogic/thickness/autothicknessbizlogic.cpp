#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"

namespace drovek::vorla::plugin::modeling {

AutoThicknessBizlogic::~AutoThicknessBizlogic() = default;

void AutoThicknessBizlogic::beginOperation() {
    createdSections_.clear();
    editedSections_.clear();
    thicknessPacking_ = std::make_shared<ThicknessPacking>();
    assignCommands_.clear();
    measuredData_.clear();
    pairTotal_ = 0;
    pairFailed_ = 0;
    pairWarnings_ = 0;
}

Zyn::ZynSmartPointer<appfw::IURCommandInterface> AutoThicknessBizlogic::takeUndoCommand() {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command(
        new URAutoThickness(std::move(createdSections_), std::move(editedSections_),
                            std::move(thicknessPacking_), std::move(assignCommands_)));
    createdSections_.clear();
    editedSections_.clear();
    thicknessPacking_.reset();
    assignCommands_.clear();
    return command;
}

}  // namespace drovek::vorla::plugin::modeling
