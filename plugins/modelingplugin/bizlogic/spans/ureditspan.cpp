/*
 * Runs the parts of a span's edit forwards and backwards, with the move to another edge and the
 * body changes as separate commands. A null assignment means the span kept its edge, while body
 * commands are called unchecked and so must not be null. The redraw follows the commands in both
 * directions.
 */
#include "plugins/modelingplugin/bizlogic/spans/ureditspan.h"

#include <utility>

#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

UREditSpan::UREditSpan(SpanPointer span)
    : URBase(host::LocalStr(host::spantext::Edit).getUStr()), span_(std::move(span)) {}

Zyn::ZynResult_22_3 UREditSpan::execute() {
    if (!assignmentCommand_.isNull()) {
        (void)assignmentCommand_->execute();
    }
    for (const Command& body : bodyCommands_) {
        (void)body->execute();
    }
    if (!span_.isNull()) {
        span_->updateDisplay();
    }
    return {};
}

Zyn::ZynResult_22_3 UREditSpan::undo() {
    for (const Command& body : bodyCommands_) {
        (void)body->undo();
    }
    if (!assignmentCommand_.isNull()) {
        (void)assignmentCommand_->undo();
    }
    if (!span_.isNull()) {
        span_->updateDisplay();
    }
    return {};
}

// Undo and redo are reported alike, as an update of the span, so the flag is not needed.
void UREditSpan::afterRestore(bool /*undone*/) {
    if (!span_.isNull()) {
        (void)host::EntityObserverManager::instance().entityChanged(
            strictCast<appfw::IEntityInterface>(span_), host::ChangeKind::Updated);
    }
}

void UREditSpan::onRemove() {
    assignmentCommand_ = Command();
    span_ = SpanPointer();
    for (const Command& body : bodyCommands_) {
        // Body commands that offer the removal callback receive it before the list is cleared; the
        // soft cast gives null for the others, which are passed by.
        if (const auto removable = softCast<appfw::IURRemoveCallbackInterface>(body); !removable.isNull()) {
            removable->onRemove();
        }
    }
    bodyCommands_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
