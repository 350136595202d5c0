/*
 * Detaches swept bodies on construction and remembers for each whether it was attached, so that
 * undo can tell which to attach again. The bodies and the flags are parallel lists, matched by
 * index and of equal length. Emptying both on removal turns later calls into loops over nothing.
 */
#include "plugins/modelingplugin/bizlogic/spans/urdetatchbody.h"

#include "host/api/base/databunch.h"
#include "host/api/properties/association.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Body = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>;

// The change kind of a body whose association changed.
constexpr std::uint32_t BodyChanged = 3;

// The change is announced after the detaching, so it reports a body already in its new state.
void detach(const Body& body) {
    body->detachBody();
    host::EOMChangeListBaseImpl::setupChanges(body, BodyChanged, DataBunch(), true, false);
}

bool isAttached(const Body& body) {
    return body->getBodyState() == Zyn::EOM::IEOMGeomBodyInterface::Attached;
}

}  // namespace

URDetatchBody::URDetatchBody(const SpanObjects& spans) : URBase(icu::UnicodeString()) {
    (void)guardOperation("URDetatchBody::URDetatchBody", false, [&] {
        for (const auto& span : spans) {
            // Null spans and spans without a body are left out, so this constructor stores no null
            // bodies.
            const Body body = span.isNull() ? Body() : span->getSweptBody();
            if (body.isNull()) {
                continue;
            }
            bodies_.push_back(body);
            // The state has to be read before the span lets the body go and the body is detached;
            // read later, it could no longer tell undo what to restore.
            attachedBefore_.push_back(isAttached(body));
            span->setSweptBody({});
            detach(body);
        }
        return true;
    });
}

URDetatchBody::URDetatchBody(const Bodies& bodies) : URBase(icu::UnicodeString()), bodies_(bodies) {
    // Null bodies keep their place here, with a false flag, so the indices still match. For an
    // attached body, a null and a free body the flags become true, false, false, and undo attaches
    // the first, skips the second and leaves the third detached.
    attachedBefore_.resize(bodies_.size());
    (void)guardOperation("URDetatchBody::URDetatchBody", false, [&] {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i].isNull()) {
                continue;
            }
            attachedBefore_[i] = isAttached(bodies_[i]);
            detach(bodies_[i]);
        }
        return true;
    });
}

Zyn::ZynResult_22_3 URDetatchBody::execute() {
    return guardOperation("URDetatchBody::execute", Zyn::ZynResult_22_3(), [&] {
        // The flags are not read again on redo; they keep the state from before the first
        // detaching.
        for (std::size_t i = 0; i < attachedBefore_.size(); ++i) {
            if (!bodies_[i].isNull()) {
                detach(bodies_[i]);
            }
        }
        return Zyn::ZynResult_22_3();
    });
}

Zyn::ZynResult_22_3 URDetatchBody::undo() {
    return guardOperation("URDetatchBody::undo", Zyn::ZynResult_22_3(), [&] {
        for (std::size_t i = 0; i < attachedBefore_.size(); ++i) {
            const Body& body = bodies_[i];
            if (body.isNull()) {
                continue;
            }
            if (attachedBefore_[i]) {
                body->reattachBody();
            } else {
                body->detachBody();
            }
            host::EOMChangeListBaseImpl::setupChanges(body, BodyChanged, DataBunch(), true, false);
        }
        return Zyn::ZynResult_22_3();
    });
}

void URDetatchBody::onRemove() {
    bodies_ = {};
    attachedBefore_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
