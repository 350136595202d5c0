#pragma once
// The base of every object the host's model store holds: model objects, entities, browser nodes,
// bodies and meshes alike. It gives each object its id (creation order, never reused), its type
// key, and the journaled state every kind shares: its core (parent, presence in the store and in
// the trash bin) and its links (name, references, what it stands for). The store's indexes follow the core,
// also when undo or redo restores it.
//
// A kind adds its own state as a `Journaled<State>` member constructed with `this` as owner (so
// that undo keeps the object alive) and writes it through `edit()`. The fingerprint walks the
// object's cells, so a kind's state is in it by construction.

#include <unicode/unistr.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "host/journal/fingerprint.h"
#include "host/journal/journal.h"
#include "host/model/objectids.h"

namespace Zyn {
class ZynIServiceInterface;
struct ZynUUID;
}  // namespace Zyn

namespace host {

inline constexpr ObjectId NoObject = 0;

class ModelStore;

// Where every model object stands: its place in the model and whether it is there. Removal, the
// trash bin and their undo write this and nothing else of most objects, so it is kept small and
// apart from what the object is called and linked to, which is written when it is made and seldom
// after: a step that takes many objects away or brings them back copies and compares a few words
// per object.
struct ObjectCore {
    ObjectId parent = NoObject;
    // Place among the parent's children; children are listed in this order.
    std::uint64_t childOrder = 0;
    bool present = false;
    bool trashed = false;

    bool operator==(const ObjectCore& other) const { return sameState(*this, other); }
    // Brings back presence; takes nothing away and moves nothing between parents (that waits for
    // the second pass).
    void bringBack(const ObjectCore& target);
};

// What every model object is called and what it is linked to, for the store's indexes by name,
// referrer and stand-in. Brought back whole by either pass of an undo or redo. The links the store
// files every object by come first, next to the core before them, so that filing an object reads
// them from the lines the core's write or restore already brought in; the name is read only where
// a kind counts names or the object was renamed.
struct ObjectLinks {
    // The object this one stands for: an entity's model object, a browser node's entity. The store
    // answers an object's stand-ins from it.
    ObjectId represents = NoObject;
    // The objects this one refers to, for the store's who-refers index.
    ObjectIds references;
    icu::UnicodeString name;

    bool operator==(const ObjectLinks& other) const { return sameState(*this, other); }
};

class ModelObject : public JournalOwner {
  public:
    ModelObject(const ModelObject&) = delete;
    ModelObject& operator=(const ModelObject&) = delete;
    ~ModelObject() override = default;

    ObjectId id() const { return id_; }
    const icu::UnicodeString& typeKey() const { return typeKey_->key; }
    // The numeric id of the type key (`EntityTypeID`), worked out once per key.
    std::uint64_t typeId() const { return typeKey_->typeId; }
    // The place of the type key among the keys the process has seen, from 0 up: the store files its
    // lists by type at that place, so that filing an object hashes no text.
    std::uint32_t typeSlot() const { return typeKey_->slot; }
    // The place of a type key, given to it here when no object had it before.
    static std::uint32_t typeSlotOf(const icu::UnicodeString& key) { return internedTypeKey(key).slot; }
    const ObjectCore& core() const { return core_.state(); }
    const ObjectLinks& links() const { return links_.state(); }
    const icu::UnicodeString& name() const { return links().name; }
    const ObjectIds& references() const { return links().references; }
    ObjectId parentId() const { return core().parent; }
    // The parent, or for an object out of the model with none (an undo takes a made object out
    // blank), the parent it had when it left: what it answers as its owner.
    ObjectId ownerId() const { return live() || parentId() != NoObject ? parentId() : leftParent_; }
    // The object this one stands for, or NoObject.
    ObjectId represented() const { return standsFor_ != StandsForFar ? standsFor_ : links().represents; }
    // In the store and not in the trash bin: what queries of the store find.
    bool live() const { return core().present && !core().trashed; }
    bool trashed() const { return core().trashed; }
    // The store this object was added to, or null before.
    ModelStore* store() const { return store_; }

    // Journaled writes; the store's indexes follow.
    void rename(const icu::UnicodeString& name);
    void setReferences(ObjectIds references);
    // Adds a reference; one already there is not added twice.
    void addReferenceTo(ObjectId target);
    void removeReferenceTo(ObjectId target);
    // Makes this object a stand-in of `target` (NoObject: of none).
    void setRepresented(ObjectId target);

    // Feeds what a user can tell apart: id, type key and every journaled cell of the object.
    void fingerprint(Fingerprint& print) const;

    // Run when the object becomes live (added, taken out of the trash, brought back by undo) and
    // when it stops being live, after the store's indexes have followed; for kinds that keep an
    // index of their own in the store.
    virtual void enteredModel() {}
    virtual void leftModel() {}
    // Run when the object's parent changes, by a write or by undo or redo, after the store's
    // indexes have followed; `before` is the parent it had. For kinds whose parent keeps what it
    // knows of its children.
    virtual void parentChanged(ObjectId before) { (void)before; }
    // Run when an object starts or stops standing for this one (its entity is made, removed,
    // trashed or brought back, by a write or by undo or redo) and when a live one is renamed,
    // after the store's indexes have followed; for kinds whose owner keeps what it knows of their
    // stand-ins. A kind that does something there says so in `hearsOfStandIns`, so that the store
    // tells those alone and a stand-in that comes or goes reads nothing of any other object it
    // stands for.
    virtual void standInsChanged() {}
    virtual bool hearsOfStandIns() const { return false; }

    // Runs once after the undo or redo of a step that wrote the object, whether a tool's command or
    // the host made the step, for kinds whose observers must hear of it; `wasLive` is the state
    // before. A kind that does something there says so in `hearsOfUndo`, so that the undo calls it
    // for those alone.
    virtual void changedByUndo(bool wasLive) { (void)wasLive; }
    virtual bool hearsOfUndo() const { return false; }

    // The reference count behind the object, kept by the store and the journal. Kinds built on a
    // framework object forward to its own counting.
    virtual void retainObject() = 0;
    virtual void releaseObject() = 0;
    // The framework object behind a kind that has one (its root interface), or null.
    virtual Zyn::ZynIServiceInterface* service() { return nullptr; }
    // Answers an interface of the object's own, without asking the objects it stands with (an
    // entity and its model object answer each other's interfaces, one step away); 1 when it has none.
    virtual std::int32_t answerOwnInterface(const Zyn::ZynUUID& id, void** out) {
        (void)id;
        (void)out;
        return 1;
    }

  protected:
    explicit ModelObject(const icu::UnicodeString& typeKey);

    void retainForJournal() final { retainObject(); }
    void releaseForJournal() final { releaseObject(); }

  private:
    friend class ModelStore;

    // The store's indexes follow a write or a restore of either part of the object's state.
    void stateChanged(const ObjectCore& before);
    void stateChanged(const ObjectLinks& before);

    // A part of the object's state that the store's indexes follow; its owner is the object.
    template <class State>
    class IndexedCell final : public Journaled<State> {
      public:
        explicit IndexedCell(ModelObject* owner) : Journaled<State>(owner) {}
        // A write that keeps the store's indexes in step.
        template <class Change>
        void change(Change&& apply) {
            const State before = this->state();
            apply(this->edit());
            object().stateChanged(before);
        }
        // A field written on its own is a write like any other, so the indexes follow it too.
        void writeDifferentField(std::size_t index) override {
            change([index](State& s) { statefields::alterField(s, index); });
        }

      private:
        void restored(const State& before) override { object().stateChanged(before); }
        ModelObject& object() const { return *static_cast<ModelObject*>(this->owner()); }
    };

    // A type key with its numeric id, kept once for the process: the keys are few and every object
    // of a type points at the same one, so that an object carries a pointer and not a text.
    struct TypeKey {
        icu::UnicodeString key;
        std::uint64_t typeId = 0;
        std::uint32_t slot = 0;
    };
    static const TypeKey& internedTypeKey(const icu::UnicodeString& key);

    // In the order the store reads them when it files the object, which lie close together. Every
    // id the store gives fits 32 bits. What the links say the object stands for is kept beside
    // the id as well, so that filing the object, taking it out and asking what it stands for read
    // no line of its links; `StandsForFar` when that id does not fit, and the links tell.
    using SmallId = std::int32_t;
    static constexpr SmallId StandsForFar = -1;
    static bool fitsSmallId(ObjectId id) { return id >= 0 && id <= std::numeric_limits<SmallId>::max(); }
    SmallId id_ = NoObject;
    SmallId standsFor_ = NoObject;
    const TypeKey* typeKey_;
    ModelStore* store_ = nullptr;
    // The parent the object had when it last stopped being live; outside the journal, since only
    // what the object answers while it is out reads it.
    SmallId leftParent_ = NoObject;
    IndexedCell<ObjectCore> core_;
    IndexedCell<ObjectLinks> links_;
};

// A model object of the host's own, behind no framework interface, which counts its references
// itself and goes with the last. The count is atomic, as a framework object's is, since a handle
// may be let go on another thread than the one that took it.
class CountedModelObject : public ModelObject {
  public:
    void retainObject() final { references_.fetch_add(1, std::memory_order_relaxed); }
    void releaseObject() final {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }

  protected:
    using ModelObject::ModelObject;

  private:
    std::atomic<std::int32_t> references_{0};
};

// Points the identity of a referenced object in a journaled field at a new target, keeping the
// store's who-refers index in step.
void relink(ModelObject& owner, ObjectId before, ObjectId after);
// The same for a list of referenced ids.
void relinkAll(ModelObject& owner, const std::vector<ObjectId>& before, const std::vector<ObjectId>& after);

}  // namespace host
