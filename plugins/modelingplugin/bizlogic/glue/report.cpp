// What the user is told at the end of a pick run: why nothing was glued, that the run was
// cancelled, or how many pairs were glued and glues updated.

#include "framework/kernel/zynstringutility.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Arguments = Zyn::ZynSequence<Zyn::ZynAny_22_3>;

Zyn::ZynAny_22_3 countText(std::uint64_t count) {
    return Zyn::ZynAny_22_3(
        Zyn::StringUtilityInstance_22_3::stringFromInt32(static_cast<std::int32_t>(count)));
}

Zyn::ZynAny_22_3 textOf(unsigned id) {
    return Zyn::ZynAny_22_3(host::LocalStr(static_cast<int>(id)).getStr());
}

// A warning shown at the mouse and as a message, with the same arguments.
void warn(unsigned id, const Arguments& arguments) {
    host::AtMouseInstruction::instance().showError(static_cast<int>(id), arguments);
    host::MessageHandler::showMessage(id, arguments, host::Severity::Warning);
}

}  // namespace

void GlueGestureHandler::reportGlueResult(bool executed) const {
    host::AtMouseInstruction::instance().show(static_cast<int>(modeInstruction()));
    if (executed) {
        reportExecuted();
    } else {
        reportNotExecuted();
    }
}

void GlueGestureHandler::reportNotExecuted() const {
    if (!failureMessageIds_.empty()) {
        host::AtMouseInstruction::instance().setErrorIcon(glueicon::Failed);
        if (*failureMessageIds_.begin() == gluemsg::Cancelled) {
            host::MessageHandler::showMessage(gluemsg::Cancelled, host::Severity::Info);
        }
        return;
    }
    if (warningMessageIds_.empty()) {
        return;
    }
    const unsigned reason = *warningMessageIds_.begin();
    unsigned atMouse = reason;
    unsigned message = reason;
    if (reason == gluemsg::NoPartner) {
        atMouse = gluemsg::NoPartnerAtMouse;
        message = gluemsg::NoPartnerMessage;
    } else if (reason == gluemsg::SectionRefused) {
        atMouse = gluemsg::SectionRefusedAtMouse;
        message = gluemsg::SectionRefusedMessage;
    }
    host::AtMouseInstruction::instance().showError(static_cast<int>(gluemsg::NotStartedAtMouse),
                                                   Arguments{textOf(atMouse)});
    host::MessageHandler::showMessage(gluemsg::NotStarted, Arguments{textOf(message)}, host::Severity::Error);
}

void GlueGestureHandler::reportExecuted() const {
    const std::uint64_t pairs = newPairCount_;
    const std::uint64_t glued = gluedPairCount_;
    const std::uint64_t updated = updatedGlueCount_;
    if (pairs == 0 && updated > 0) {
        host::MessageHandler::showMessage(gluemsg::OnlyUpdated, Arguments{countText(updated)},
                                          host::Severity::Info);
        return;
    }
    // Pairs a gap apart are glued with a marked patch but not counted as glued: when only such
    // pairs got glue, the user is told of them as of a partial gluing, not that nothing was glued.
    if (glued == 0 && markedPatchCount_ == 0) {
        if (updated == 0) {
            host::AtMouseInstruction::instance().showError(static_cast<int>(gluemsg::NothingGlued));
            host::MessageHandler::showMessage(gluemsg::NothingGlued, host::Severity::Warning);
        } else {
            warn(gluemsg::NothingGluedUpdated,
                 Arguments{Zyn::ZynAny_22_3(static_cast<std::int32_t>(updated))});
        }
        return;
    }
    Arguments counts{countText(pairs), countText(glued), countText(gluedObjectCount_)};
    if (glued < pairs) {
        Zyn::ZynAny_22_3 extra;
        if (!warningMessageIds_.empty()) {
            const unsigned first = *warningMessageIds_.begin();
            const bool told = first == gluemsg::PairsNotFound || first == gluemsg::PatchesAcrossAGap;
            extra = told ? textOf(first) : Zyn::ZynAny_22_3(std::string());
        }
        if (updated > 0) {
            counts.push_back(countText(updated));
        }
        counts.push_back(extra);
        warn(updated == 0 ? gluemsg::PartlyGlued : gluemsg::PartlyGluedUpdated, counts);
        return;
    }
    if (updated > 0) {
        counts.push_back(countText(updated));
    }
    host::MessageHandler::showMessage(updated == 0 ? gluemsg::AllGlued : gluemsg::AllGluedUpdated, counts,
                                      host::Severity::Info);
}

}  // namespace drovek::vorla::plugin::modeling
