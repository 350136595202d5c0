#pragma once
// One run of a named command as its row sees it: the parameters, the answer besides success or
// failure, the named outputs, the entity an entity creator made, and the undo commands the tool
// handed back, which the processor stacks when the outermost command ends, and the change entries
// it records for the readiness checks, which reach them only when the command succeeds.

#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/urbase.h"
#include "host/api/model/baseentity.h"

namespace host {

class CommandCall {
  public:
    using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

    explicit CommandCall(const drovek::vorla::plugin::modeling::DataBunch& parameters)
        : parameters_(parameters) {}

    // The name the command was invoked by, set by the processor when it runs the command.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const drovek::vorla::plugin::modeling::DataBunch& parameters() const { return parameters_; }

    void setReturnValue(Zyn::ZynAny_22_3 value) { returnValue_ = std::move(value); }
    const Zyn::ZynAny_22_3& returnValue() const { return returnValue_; }

    drovek::vorla::plugin::modeling::DataBunch& outputs() { return outputs_; }
    const drovek::vorla::plugin::modeling::DataBunch& outputs() const { return outputs_; }

    void setCreatedEntity(Zyn::ZynIService entity) { createdEntity_ = std::move(entity); }
    const Zyn::ZynIService& createdEntity() const { return createdEntity_; }

    // Hands a finished undo command to the host; an empty one is ignored.
    void handBack(const Command& command) {
        if (command) {
            commands_.push_back(command);
        }
    }
    const std::vector<Command>& handedBack() const { return commands_; }
    // A tool's result becomes the command's return value, and its command is handed back when the
    // result is a success; answers the result.
    Zyn::ZynResult_22_3 answerWith(const Zyn::ZynResult_22_3& result, const Command& command);
    // The entity a feature made: its reference becomes the return value; failure when none was made.
    Zyn::ZynResult_22_3 answerWithMade(
        const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>& made);
    std::vector<Command> takeHandedBack() { return std::move(commands_); }

    // A change entry (`ChangeEntries`) of a model object the command changed, named by the object
    // or by its entity.
    struct RecordedChange {
        Zyn::ZynIService changed;
        Zyn::ZynIService entry;
    };
    void recordChange(const Zyn::ZynIService& changed, const Zyn::ZynIService& entry) {
        if (changed && entry) {
            changes_.push_back({changed, entry});
        }
    }
    std::vector<RecordedChange> takeRecordedChanges() { return std::move(changes_); }

    // The undo command of a change of the view alone (a render mode, say): it goes back to the
    // caller, who may put the view back with it, and is never stacked.
    void setViewCommand(Command command) { viewCommand_ = std::move(command); }
    const Command& viewCommand() const { return viewCommand_; }

  private:
    std::string name_;
    const drovek::vorla::plugin::modeling::DataBunch& parameters_;
    Zyn::ZynAny_22_3 returnValue_;
    drovek::vorla::plugin::modeling::DataBunch outputs_;
    Zyn::ZynIService createdEntity_;
    std::vector<Command> commands_;
    std::vector<RecordedChange> changes_;
    Command viewCommand_;
};

}  // namespace host
