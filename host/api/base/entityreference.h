#pragma once
// How the plug-in names a model entity without holding it: the service that resolves it, the
// numeric id of its entity type, the id of the object in the model store and, for a part of an
// object (a face of a body, a node of a mesh), the id of that part. References own nothing; the
// root manager turns one back into its entity, and a reference to an object that is gone resolves
// to nothing.

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"

namespace host {

class EntityReference {
  public:
    EntityReference() = default;
    EntityReference(std::uint64_t typeId, std::int64_t objectId, std::int64_t subId = 0,
                    Zyn::ZynIService service = {})
        : service_(std::move(service)), typeId_(typeId), objectId_(objectId), subId_(subId) {}

    // The service that resolves the reference (the host's entity factory); may be empty.
    const Zyn::ZynIService& service() const { return service_; }
    // The entity type's numeric id (`EntityTypeID`).
    std::uint64_t typeId() const { return typeId_; }
    // The object's id in the model store; 0 for an empty reference.
    std::int64_t objectId() const { return objectId_; }
    // The part of the object (face, edge, vertex, node, element), 0 for the whole object.
    std::int64_t subId() const { return subId_; }
    bool isNull() const { return objectId_ == 0; }

    // Equal when they name the same entity; the resolving service does not matter.
    friend bool operator==(const EntityReference& a, const EntityReference& b) {
        return a.objectId_ == b.objectId_ && a.subId_ == b.subId_ && a.typeId_ == b.typeId_;
    }
    // Ordered by object, then part, then type: the order of creation.
    friend bool operator<(const EntityReference& a, const EntityReference& b) {
        if (a.objectId_ != b.objectId_) {
            return a.objectId_ < b.objectId_;
        }
        if (a.subId_ != b.subId_) {
            return a.subId_ < b.subId_;
        }
        return a.typeId_ < b.typeId_;
    }

  private:
    Zyn::ZynIService service_;
    std::uint64_t typeId_ = 0;
    std::int64_t objectId_ = 0;
    std::int64_t subId_ = 0;
};

struct EntityReferenceHash {
    std::size_t operator()(const EntityReference& ref) const noexcept {
        const auto mixed = static_cast<std::uint64_t>(ref.objectId()) * 0x9e3779b97f4a7c15ULL ^
                           static_cast<std::uint64_t>(ref.subId()) ^ (ref.typeId() << 1U);
        return static_cast<std::size_t>(mixed);
    }
};

using EntityReferenceSequence = Zyn::ZynSequence<EntityReference>;

// The numeric id of an entity type key and back. The id is a fixed hash of the key, the same in
// every run; the key of an id is known once the id has been made from it.
class EntityTypeID {
  public:
    explicit EntityTypeID(const icu::UnicodeString& key);
    explicit EntityTypeID(std::uint64_t id) : id_(id) {}

    std::uint64_t typeID() const { return id_; }
    // The key of the id, or an empty text for an id never made from a key.
    icu::UnicodeString typeName() const;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace host
