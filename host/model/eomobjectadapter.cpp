#include "host/api/model/eomobjectadapter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/api/model/typekeys.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

struct DependencyLinkState {
    ObjectId upstream = NoObject;
    ObjectId downstream = NoObject;
    bool operator==(const DependencyLinkState& other) const { return sameState(*this, other); }
};

// One link of the graph. It refers to both of its ends, so the store's index of who refers to an
// object finds the links at it.
class DependencyLink final : public CountedModelObject {
  public:
    DependencyLink() : CountedModelObject(icu::UnicodeString(hostkind::DependencyLink)) {}

    void connect(ObjectId upstream, ObjectId downstream) {
        state_.edit() = {upstream, downstream};
        setReferences({upstream, downstream});
    }
    const DependencyLinkState& ends() const { return state_.state(); }

  private:
    Journaled<DependencyLinkState> state_{this};
};

ModelObject* liveObjectOf(const EOMObjectAdapter::ObjectPointer& pointer) {
    ModelObject* object = modelObjectOf(pointer);
    return object != nullptr && object->live() && object->store() == ModelStore::live() ? object : nullptr;
}

std::vector<DependencyLink*> linksAt(const ModelObject& object) {
    std::vector<DependencyLink*> out;
    for (ModelObject* referrer :
         object.store()->referrers(object.id(), icu::UnicodeString(hostkind::DependencyLink))) {
        out.push_back(static_cast<DependencyLink*>(referrer));
    }
    return out;
}

bool linked(const ModelObject& upstream, const ModelObject& downstream) {
    const auto links = linksAt(downstream);
    return std::any_of(links.begin(), links.end(), [&](const DependencyLink* link) {
        return link->ends().upstream == upstream.id() && link->ends().downstream == downstream.id();
    });
}

Zyn::ZynResult_22_3 link(ModelObject* upstream, ModelObject* downstream) {
    if (upstream == nullptr || downstream == nullptr || upstream == downstream ||
        linked(*downstream, *upstream)) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (!linked(*upstream, *downstream)) {
        auto* created = new DependencyLink();
        upstream->store()->add(*created);
        created->connect(upstream->id(), downstream->id());
    }
    return {};
}

// The live objects at the other end of the links of `object` in which it is `side`.
Zyn::EOM::IEOMObjectSequence linkedTo(ModelObject* object, ObjectId DependencyLinkState::*side,
                                      ObjectId DependencyLinkState::*other) {
    Zyn::EOM::IEOMObjectSequence out;
    if (object == nullptr) {
        return out;
    }
    for (const DependencyLink* link : linksAt(*object)) {
        if (link->ends().*side != object->id()) {
            continue;
        }
        if (auto node =
                pointerTo<Zyn::EOM::IEOMObjectInterface>(object->store()->find(link->ends().*other))) {
            out.push_back(node);
        }
    }
    return out;
}

}  // namespace

EOMObjectAdapter::EOMObjectAdapter(ObjectPointer object) : object_(std::move(object)) {}

Zyn::ZynResult_22_3 EOMObjectAdapter::addUpstreamNode(const ObjectPointer& node) {
    return link(liveObjectOf(node), liveObjectOf(object_));
}

Zyn::ZynResult_22_3 EOMObjectAdapter::addUpstreamNodes(const Zyn::EOM::IEOMObjectSequence& nodes) {
    bool allLinked = true;
    for (const auto& node : nodes) {
        allLinked = addUpstreamNode(node).isOk() && allLinked;
    }
    return allLinked ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 EOMObjectAdapter::addDownstreamNode(const ObjectPointer& node) {
    return link(liveObjectOf(object_), liveObjectOf(node));
}

Zyn::EOM::IEOMObjectSequence EOMObjectAdapter::getUpstreamNodes() const {
    return linkedTo(liveObjectOf(object_), &DependencyLinkState::downstream, &DependencyLinkState::upstream);
}

Zyn::EOM::IEOMObjectSequence EOMObjectAdapter::getDownstreamNodes() const {
    return linkedTo(liveObjectOf(object_), &DependencyLinkState::upstream, &DependencyLinkState::downstream);
}

bool EOMObjectAdapter::getTag(const std::string& name, Zyn::ZynAny_22_3& value) const {
    if (object_.isNull()) {
        return false;
    }
    Zyn::ZynAny_22_3 tag;
    if (!object_->getAttribute(name, tag).isOk()) {
        return false;
    }
    value = tag;
    return true;
}

}  // namespace host
