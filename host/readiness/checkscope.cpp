/*
 * Decides which model objects one readiness run looks at and collects its findings. The
 * constructor resolves the context id and the object handle to model objects, then settles on
 * either the whole context, marked by a null subject_, or one subject with its part. After that
 * covers and objectsOfClass only filter by that choice, and report appends to the caller's record
 * list, which is held by reference and so must outlive the scope.
 */
#include "host/readiness/checkscope.h"

#include <algorithm>

#include "host/api/model/entity.h"
#include "host/api/readiness/offensereport.h"
#include "host/api/readiness/readinesscache.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

bool isEntity(ModelObject& object) {
    return !pointerTo<drovek::vorla::appfw::IEntityInterface>(&object).isNull();
}

std::vector<PartObject*> partsOfContext(ModelObject* context) {
    std::vector<PartObject*> parts;
    if (context == nullptr) {
        return parts;
    }
    ARPartSet found;
    getReadinessContextParts(pointerTo<Zyn::EOM::IEOMObjectInterface>(context), found);
    for (const auto& part : found) {
        // Handles whose model object is not a PartObject are dropped, so the result can be shorter
        // than the set found.
        if (auto* object = dynamic_cast<PartObject*>(modelObjectOf(part))) {
            parts.push_back(object);
        }
    }
    return parts;
}

}  // namespace

ModelObject* modelObjectBehind(const ReadinessObject& object) {
    ModelObject* found = modelObjectOf(object);
    // A represented id is followed only for entities; any other object that carries one stands for
    // itself.
    if (found == nullptr || found->represented() == NoObject || !isEntity(*found)) {
        return found;
    }
    // An entity whose represented object can't be reached gives null, not the entity.
    return found->store() == nullptr ? nullptr : found->store()->find(found->represented());
}

std::vector<ModelObject*> childrenOfClass(const ModelObject& object, const icu::UnicodeString& className) {
    std::vector<ModelObject*> found;
    if (object.store() == nullptr) {
        return found;
    }
    for (ModelObject* child : object.store()->children(object.id())) {
        if (child->live() && child->typeKey() == className) {
            found.push_back(child);
        }
    }
    return found;
}

PartObject* partOf(const ModelObject& object) {
    const ModelStore* store = object.store();
    if (store == nullptr) {
        return nullptr;
    }
    // The walk starts at the object itself, so a part counts as lying in itself, and it ends at
    // the first part, instance or missing parent.
    for (ModelObject* at = store->find(object.id()); at != nullptr; at = store->find(at->parentId())) {
        if (auto* part = dynamic_cast<PartObject*>(at)) {
            return part;
        }
        // An instance settles the answer even when it places something other than a part; the
        // result is then null and its owners are not tried.
        if (const auto* instance = dynamic_cast<const InstanceObject*>(at)) {
            return dynamic_cast<PartObject*>(instance->placed());
        }
    }
    return nullptr;
}

CheckScope::CheckScope(const std::string& check, std::int64_t contextId, const ReadinessObject& object,
                       ReadinessRecords& records)
    : check_(check), store_(&ModelStore::requireLive()), records_(records) {
    context_ = modelObjectBehind(pointerTo<Zyn::EOM::IEOMObjectInterface>(store_->find(contextId)));
    ModelObject* subject = modelObjectBehind(object);
    const ModelObject* target = context_ == nullptr
                                    ? nullptr
                                    : modelObjectBehind(getTargetObjectFromContext(
                                          pointerTo<Zyn::EOM::IEOMObjectInterface>(context_)));
    // A handle that resolves to nothing also means the whole context, so a stale object widens the
    // run rather than emptying it.
    if (subject == nullptr || subject == context_ || subject == target) {
        parts_ = partsOfContext(context_);
        return;
    }
    subject_ = subject;
    // A subject outside any part leaves parts_ empty, and covers then accepts the subject alone.
    if (PartObject* part = partOf(*subject)) {
        parts_.push_back(part);
    }
}

bool CheckScope::covers(const ModelObject& object) const {
    if (!object.live()) {
        return false;
    }
    // For the whole context parts_ is not consulted, so a live object that lies in no part passes
    // too.
    if (subject_ == nullptr || &object == subject_) {
        return true;
    }
    PartObject* part = partOf(object);
    return part != nullptr && std::find(parts_.begin(), parts_.end(), part) != parts_.end();
}

std::vector<ModelObject*> CheckScope::objectsOfClass(const icu::UnicodeString& className) const {
    std::vector<ModelObject*> found;
    for (ModelObject* object : store_->ofType(className)) {
        if (covers(*object)) {
            found.push_back(object);
        }
    }
    return found;
}

void CheckScope::report(std::int32_t code, ModelObject& object) {
    // A code without a text key gives null here, and building a std::string from null is
    // undefined, hence the empty string below.
    const char* key = OffenseReport::textKeyOf(code);
    records_.push_back(ReadinessRecord{check_, code, pointerTo<Zyn::EOM::IEOMObjectInterface>(&object),
                                       key == nullptr ? std::string() : std::string(key)});
}

}  // namespace host
