#pragma once
// The implementation of the entity interfaces over the store's journaled base. An entity may stand
// for a model object (its "model object", whose interfaces it answers too) or be a group or
// container of its own. Its parent and children are the store's; its status, the status children
// its parent notes and its display name are journaled state; the edit mark is view state.
//
// A kind of entity lists its own interface first (one deriving from `IBaseEntityInterface`) and
// declares its own properties in a table (`properties`, host/model/propertytable.h).

#include <unicode/unistr.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/api/model/baseentity.h"
#include "host/api/model/propertykeys.h"
#include "host/journal/rarepart.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"
#include "host/model/propertytable.h"

namespace host {

// What few entities have: children noted by the entity (groups and containers note them) and a
// display name apart from the name.
struct EntityExtras {
    // Sets, so that noting or finding one child of many costs O(log n).
    std::set<ObjectId> statusChildren;
    std::set<ObjectId> excludedChildren;
    icu::UnicodeString displayName;
    bool blank() const { return statusChildren.empty() && excludedChildren.empty() && displayName.isEmpty(); }
};

struct EntityState {
    std::int32_t status = 0;
    // Apart while blank, as it is for most entities, which then carry one pointer for it.
    RarePart<EntityExtras> extras;
    bool operator==(const EntityState& other) const { return sameState(*this, other); }
    // Values come back; noted children are added back, none taken away yet.
    void bringBack(const EntityState& target);
    // Lets the extras go once nothing is left in them.
    void dropBlankExtras() {
        if (extras.held() && extras.get().blank()) {
            extras.clear();
        }
    }
};

// What the entity operations share, written once for every kind.
namespace entityops {

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

EntityPointer parentOf(const ModelObject& entity);
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> childrenOf(const ModelObject& entity);
Zyn::ZynResult_22_3 attach(ModelObject& parent, const EntityPointer& child);
Zyn::ZynResult_22_3 detach(ModelObject& parent, const EntityPointer& child);
Zyn::ZynResult_22_3 moveUnder(ModelObject& entity, const EntityPointer& parent);
EntityReference referenceOf(const ModelObject& entity);
// What `referenceOf` answers for an entity that stands for the live model object `named` (as the
// entity of an object found among its stand-ins does), without looking the model object up again.
EntityReference referenceNaming(const ModelObject& entity, ObjectId named);
icu::UnicodeString typeLabelOf(const icu::UnicodeString& typeKey);
// The browser answers the node index of an entity; without a browser no entity has a node.
using BrowserIndexSource = std::uint32_t (*)(ObjectId entity);
void setBrowserIndexSource(BrowserIndexSource source);
std::uint32_t browserIndexOf(const ModelObject& entity);
void notify(ModelObject& entity, std::int32_t kind);
void notifyUndo(ModelObject& entity, bool wasLive);
// A command that stands for an edit the journal undoes by itself.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> editCommand(const icu::UnicodeString& label);

}  // namespace entityops

// What the host's own code needs of every entity, whatever its interfaces.
class EntityLink {
  public:
    virtual ~EntityLink() = default;
    virtual ModelObject* modelObject() const = 0;
    // Links the entity to its model object, which it stands for: the store finds the entity of an
    // object among the object's stand-ins, so the entity files no reference to it as well.
    virtual void setModelObject(ModelObject* object) = 0;
    virtual void setStatus(std::int32_t status) = 0;
};

// The entity of a model object, or null.
ModelObject* entityOf(const ModelObject& object);

// The model object behind a handle: an entity's own model object, or the object itself. An entity's
// model object is the one it stands for, read from the entity's links beside its core rather than
// asked of its entity link, whose table lies a line further on; an object that stands for none is
// no entity of a model object, and is not cast.
inline ModelObject* underlyingObject(ModelObject* object) {
    if (object == nullptr || object->represented() == NoObject || object->store() == nullptr ||
        classCast<EntityLink>(object) == nullptr) {
        return object;
    }
    ModelObject* own = object->store()->findAny(object->represented());
    return own == nullptr ? object : own;
}

template <class Primary, class... Others>
class EntityImpl : public FrameworkObject<Primary, Others...>, public EntityLink {
    using Base = FrameworkObject<Primary, Others...>;
    using EntityPointer = entityops::EntityPointer;

  public:
    // Answers the interfaces of the model object, when the entity has one, after its own. The model
    // object is found here directly, not through the entity link's table a line further on.
    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override {
        const std::int32_t status = Base::getInterface(id, out);
        if (status == Zyn::ZynInterfaceFound) {
            return status;
        }
        ModelObject* object = EntityImpl::modelObject();
        return object == nullptr ? status : object->answerOwnInterface(id, out);
    }

    icu::UnicodeString getName() const override { return this->name(); }
    std::wstring getWideName() override {
        const auto& text = this->name();
        return std::wstring(text.getBuffer(), text.getBuffer() + text.length());
    }
    icu::UnicodeString getTypeName() override { return this->typeKey(); }
    icu::UnicodeString getTypeLabel() override { return entityops::typeLabelOf(this->typeKey()); }
    EntityPointer getParent() override { return entityops::parentOf(*this); }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> getChildren() override {
        return entityops::childrenOf(*this);
    }
    std::uint64_t getChildCount() override {
        return this->store() == nullptr ? 0 : this->store()->childCount(this->id());
    }
    Zyn::ZynResult_22_3 addChild(const EntityPointer& child) override {
        return entityops::attach(*this, child);
    }
    Zyn::ZynResult_22_3 removeChild(const EntityPointer& child) override {
        return entityops::detach(*this, child);
    }
    Zyn::ZynResult_22_3 setParent(const EntityPointer& parent) override {
        return entityops::moveUnder(*this, parent);
    }
    EntityReference getEntityReference() override { return entityops::referenceOf(*this); }
    // The kind's table answers first, then the properties every entity has.
    Zyn::ZynResult_22_3 getProperty(const std::string& key, Zyn::ZynAny_22_3& value) override {
        return readThrough<ModelObject>(findProperty(key), *this, value) ? Zyn::ZynResult_22_3()
                                                                         : Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 setProperty(
        const std::string& key, const Zyn::ZynAny_22_3& value,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override {
        const Row* row = writableProperty(key, value);
        if (row == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        if (row->write(*this, value)) {
            command = entityops::editCommand(icu::UnicodeString(row->editLabel));
        }
        return {};
    }
    void notifyChanged(std::int32_t kind) override { entityops::notify(*this, kind); }
    Zyn::ZynResult_22_3 getParameter(const std::string& key, Zyn::ZynAny_22_3& value) override {
        return readParameter(key, value) ? Zyn::ZynResult_22_3() : getProperty(key, value);
    }
    // Every parameter is checked against the declaration before any is written, so that one refused
    // parameter leaves the entity as it was.
    Zyn::ZynResult_22_3 applyParameters(
        const Zyn::CmdParameters& parameters,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override {
        std::vector<const Row*> rows;
        rows.reserve(parameters.size());
        for (const auto& parameter : parameters) {
            const Row* row = writableProperty(parameter.name, parameter.value);
            if (row == nullptr) {
                return Zyn::ZynResult_22_3::failure();
            }
            rows.push_back(row);
        }
        bool changed = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            changed = rows[i]->write(*this, parameters[i].value) || changed;
        }
        if (changed) {
            command = entityops::editCommand(icu::UnicodeString(u"Edit Properties"));
        }
        return {};
    }
    Zyn::ZynResult_22_3 invokeOperation(
        const std::string& name, bool flag,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override {
        return runOperation(name, flag, command) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }

    std::int32_t getStatus() override { return state_.state().status; }
    std::uint32_t getBrowserIndex() override { return entityops::browserIndexOf(*this); }
    void addStatusChild(const EntityPointer& child) override {
        note(&EntityExtras::statusChildren, child, true);
    }
    void removeStatusChild(const EntityPointer& child) override {
        note(&EntityExtras::statusChildren, child, false);
    }
    std::uint64_t getStatusChildCount() override { return extras().statusChildren.size(); }
    void setDisplayName(const icu::UnicodeString& name) override {
        if (extras().displayName != name) {
            EntityState& written = state_.edit();
            written.extras.edit().displayName = name;
            written.dropBlankExtras();
        }
    }
    icu::UnicodeString getDisplayName() override {
        const icu::UnicodeString& shown = extras().displayName;
        return shown.isEmpty() ? this->name() : shown;
    }
    void setBeingEdited(bool editing) override { beingEdited_ = editing; }
    bool isBeingEdited() override { return beingEdited_; }
    void excludeChild(const EntityPointer& child) override {
        note(&EntityExtras::excludedChildren, child, true);
    }
    void includeChild(const EntityPointer& child) override {
        note(&EntityExtras::excludedChildren, child, false);
    }
    bool isChildExcluded(const EntityPointer& child) override {
        ModelObject* object = modelObjectOf(child);
        return object != nullptr && extras().excludedChildren.contains(object->id());
    }
    std::uint32_t getId() override { return static_cast<std::uint32_t>(this->id()); }

    // Host side.
    // The entity stands for its model object, so that the store finds the entity of an object.
    ModelObject* modelObject() const override {
        const ObjectId id = this->represented();
        return id == NoObject || this->store() == nullptr ? nullptr : this->store()->findAny(id);
    }
    void setModelObject(ModelObject* object) override {
        const ObjectId id = object == nullptr ? NoObject : object->id();
        const ObjectId previous = this->represented();
        if (previous == id) {
            return;
        }
        this->setRepresented(id);
    }
    void setStatus(std::int32_t status) override {
        if (state_.state().status != status) {
            state_.edit().status = status;
        }
    }
    const EntityState& entityState() const { return state_.state(); }

    void changedByUndo(bool wasLive) override { entityops::notifyUndo(*this, wasLive); }
    bool hearsOfUndo() const override { return true; }

  protected:
    explicit EntityImpl(icu::UnicodeString typeKey) : Base(std::move(typeKey)) {}
    ~EntityImpl() override = default;

    // The kind's own properties, beside those of every entity; a row of the same key as a common one
    // takes its place.
    virtual const EntityProperties& properties() const {
        static const EntityProperties None;
        return None;
    }
    // What a kind computes; without a parameter of the key, its property of the key answers.
    virtual bool readParameter(const std::string& key, Zyn::ZynAny_22_3& value) {
        (void)key;
        (void)value;
        return false;
    }
    // The named operations of a kind: true when the kind has the operation.
    virtual bool runOperation(const std::string& name, bool flag,
                              Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) {
        (void)name;
        (void)flag;
        (void)command;
        return false;
    }

  private:
    using Row = Property<ModelObject>;

    // The name, and the status the browser shows.
    static const EntityProperties& commonProperties() {
        static const EntityProperties Common{{
            readWrite<ModelObject>(host::propertykey::Name, &ModelObject::name, &ModelObject::rename,
                                   u"Rename"),
            readOnly<EntityImpl>(host::propertykey::EntityStatus, &EntityImpl::getStatus),
        }};
        return Common;
    }
    const Row* findProperty(const std::string& key) const {
        const Row* own = properties().find(key);
        return own != nullptr ? own : commonProperties().find(key);
    }
    const Row* writableProperty(const std::string& key, const Zyn::ZynAny_22_3& value) {
        const Row* row = findProperty(key);
        return takes<ModelObject>(row, *this, value) ? row : nullptr;
    }

    const EntityExtras& extras() const { return state_.state().extras.get(); }

    // Adds the child to the set of children, or takes it away; the journal sees only real changes.
    void note(std::set<ObjectId> EntityExtras::*children, const EntityPointer& child, bool noted) {
        ModelObject* object = modelObjectOf(child);
        if (object == nullptr) {
            return;
        }
        const ObjectId id = object->id();
        const std::set<ObjectId>& current = extras().*children;
        const auto at = placeOf(current, id);
        const bool present = at != current.end() && *at == id;
        if (present == noted) {
            return;
        }
        // Writing leaves held extras where they are (the journal copies them), so the place found
        // holds; extras made by this write start empty, and the child goes at their end.
        EntityState& state = state_.edit();
        const bool held = state.extras.held();
        auto& written = state.extras.edit().*children;
        if (noted) {
            written.emplace_hint(held ? at : written.end(), id);
        } else {
            written.erase(at);
            state.dropBlankExtras();
        }
    }

    // Where `id` is or would go among `children`: one walk down the set, or none for a child made
    // after all those noted, as children mostly are noted in the order they were made.
    static std::set<ObjectId>::const_iterator placeOf(const std::set<ObjectId>& children, ObjectId id) {
        if (children.empty() || *children.rbegin() < id) {
            return children.end();
        }
        return children.lower_bound(id);
    }

    Journaled<EntityState> state_{this};
    bool beingEdited_ = false;
};

// An entity with no interface or property beyond the common ones: groups, containers, and the
// entities of model objects whose kind adds nothing of its own.
class PlainEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IBaseEntityInterface> {
  public:
    explicit PlainEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
};

}  // namespace host
