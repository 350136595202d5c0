/*
 * Keeps preview entities findable without owning them: the constructor enters each one in a
 * process-wide register under its instance id, and the destructor takes it out. Child lists hold
 * instance ids, which getChildren() and getChildCount() look up in that register on each call, so
 * a child that has gone simply drops out. Name changes go through a one-row property table, and
 * notifyChanged() leaves a flag for the scene's next draw.
 */
#include "host/display/previewentity.h"

#include <algorithm>
#include <map>

#include "host/api/keys/display.h"
#include "host/api/model/propertykeys.h"
#include "host/model/classcast.h"
#include "host/model/entitylist.h"

namespace host {

namespace {

struct Register {
    std::map<std::uint64_t, PreviewEntity*> byInstance;  // instance ids grow: creation order
    std::int64_t nextViewId = 1;
};

Register& views() {
    static Register all;
    return all;
}

}  // namespace

PreviewEntity::PreviewEntity(std::int32_t kind, icu::UnicodeString name)
    : kind_(kind), name_(std::move(name)), viewId_(views().nextViewId++) {
    views().byInstance.emplace(getInstanceID(), this);
}

PreviewEntity::~PreviewEntity() {
    // Erasing by id does nothing when forgetAll() has already dropped the entry, so an entity that
    // outlives its host can still be destroyed.
    views().byInstance.erase(getInstanceID());
}

std::vector<PreviewEntity*> PreviewEntity::all() {
    std::vector<PreviewEntity*> entities;
    for (const auto& entry : views().byInstance) {
        entities.push_back(entry.second);
    }
    return entities;
}

PreviewEntity* PreviewEntity::find(std::uint64_t instance) {
    const auto found = views().byInstance.find(instance);
    return found == views().byInstance.end() ? nullptr : found->second;
}

PreviewEntity* PreviewEntity::of(const Zyn::ZynIServiceInterface* service) {
    return classCast<PreviewEntity>(const_cast<Zyn::ZynIServiceInterface*>(service));
}

void PreviewEntity::forgetAll() {
    // Only the register is emptied; no entity is deleted. nextViewId is left as it is, so view ids
    // are not handed out twice.
    views().byInstance.clear();
}

std::wstring PreviewEntity::getWideName() {
    // The end comes from length(), because an ICU buffer need not be zero-terminated.
    return std::wstring(name_.getBuffer(), name_.getBuffer() + name_.length());
}

icu::UnicodeString PreviewEntity::getTypeName() {
    switch (static_cast<PreviewEntityKind>(kind_)) {
        case PreviewEntityKind::Layer:
            return host::entitytype::PreviewLayer;
        case PreviewEntityKind::Group:
            return host::entitytype::PreviewGroup;
        case PreviewEntityKind::RepresentationPart:
            // Leaves the switch for the return below, which also answers for a kind outside the
            // enumeration.
            break;
    }
    return host::entitytype::PreviewRep;
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> PreviewEntity::getChildren() {
    drovek::vorla::appfw::IEntities children;
    for (const std::uint64_t instance : children_) {
        if (PreviewEntity* child = find(instance)) {
            children.push_back(EntityPointer(static_cast<drovek::vorla::appfw::IEntityInterface*>(child)));
        }
    }
    return EntityList::make(children);
}

std::uint64_t PreviewEntity::getChildCount() {
    // Counts by the same rule as getChildren(): with ids {4, 7, 9} stored and entity 7 destroyed,
    // both give two children.
    return static_cast<std::uint64_t>(std::count_if(children_.begin(), children_.end(),
                                                    [](std::uint64_t id) { return find(id) != nullptr; }));
}

Zyn::ZynResult_22_3 PreviewEntity::addChild(const EntityPointer& child) {
    PreviewEntity* entity = of(child.target());
    if (entity == nullptr || entity == this) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Adding a child twice succeeds and keeps one entry. Only this list changes: the child's
    // parent_ is set separately, by setParent().
    if (std::find(children_.begin(), children_.end(), entity->getInstanceID()) == children_.end()) {
        children_.push_back(entity->getInstanceID());
    }
    return {};
}

Zyn::ZynResult_22_3 PreviewEntity::removeChild(const EntityPointer& child) {
    PreviewEntity* entity = of(child.target());
    // std::erase returns how many ids it removed, so 0 means the entity was not a child here.
    if (entity == nullptr || std::erase(children_, entity->getInstanceID()) == 0) {
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

Zyn::ZynResult_22_3 PreviewEntity::setParent(const EntityPointer& parent) {
    // parent_ is an owning pointer, so an entity that was its own parent would keep itself alive
    // for good.
    if (of(parent.target()) == this) {
        return Zyn::ZynResult_22_3::failure();
    }
    parent_ = parent;
    return {};
}

EntityReference PreviewEntity::getEntityReference() {
    // View ids start at 1, so the first entity is referred to as -1 and none as 0.
    return EntityReference(typeId_, -viewId_, partId_);
}

const PropertyTable<PreviewEntity>& PreviewEntity::properties() {
    static const PropertyTable<PreviewEntity> Table{{
        readWrite<PreviewEntity, PreviewEntity>(host::propertykey::Name, &PreviewEntity::entityName,
                                                &PreviewEntity::rename),
    }};
    return Table;
}

Zyn::ZynResult_22_3 PreviewEntity::getProperty(const std::string& key, Zyn::ZynAny_22_3& value) {
    return readThrough(properties().find(key), *this, value) ? Zyn::ZynResult_22_3()
                                                             : Zyn::ZynResult_22_3::failure();
}

// A preview's name is a view matter: no undo command.
Zyn::ZynResult_22_3 PreviewEntity::setProperty(
    const std::string& key, const Zyn::ZynAny_22_3& value,
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& /*command*/) {
    const Property<PreviewEntity>* row = properties().find(key);
    // The row is dereferenced only after takes() has accepted it together with the value; a
    // refusal leaves the name as it was.
    if (!takes(row, *this, value)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)row->write(*this, value);
    return {};
}

void PreviewEntity::notifyChanged(std::int32_t) {
    // The kind is ignored, and several calls before one draw collapse into a single redraw;
    // Scene::draw() clears the flag.
    notified_ = true;
}

}  // namespace host
