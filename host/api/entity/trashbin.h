#pragma once
// The host's trash bin: objects taken out of the model softly, so that undo can bring them back.
// A recycle answers a key under which the objects can be restored; a soft delete uses the fixed
// key `EOMTrashbin::SoftDeleteKey`. Trashing what is trashed, restoring what is there and unknown
// keys change nothing. The bin's content is journaled like the model.

#include <unicode/unistr.h>

#include <memory>
#include <vector>

#include "host/api/model/eomobject.h"

namespace host {

class EOMTrashbin {
  public:
    static constexpr const char16_t* SoftDeleteKey = u"We really did delete the objects";

    // The trash bin of the live host.
    static EOMTrashbin& instance();

    // Trashes the objects (and what they own) under a new key, which it answers.
    icu::UnicodeString recycle(const Zyn::EOM::IEOMObjectSequence& objects);
    // Trashes the objects under the soft-delete key.
    icu::UnicodeString softDelete(const Zyn::EOM::IEOMObjectSequence& objects);
    // Brings back what the key holds; false for an unknown key.
    bool restore(const icu::UnicodeString& key);
    // Forgets a key; its objects stay in the trash.
    void removeTrash(const icu::UnicodeString& key);

    bool hasKey(const icu::UnicodeString& key) const;
    // The objects a key holds, in the order they went in.
    Zyn::EOM::IEOMObjectSequence contents(const icu::UnicodeString& key) const;
    // Every key in use, oldest first.
    std::vector<icu::UnicodeString> keys() const;

    // Trashes model objects one at a time under one new key, each with its entity, as the entity
    // factory's `recycleObjects` does for a whole sequence: a caller that takes many objects
    // through several steps takes a batch of them through all its steps while the batch is at hand.
    class Recycling {
      public:
        Recycling();
        ~Recycling();
        Recycling(const Recycling&) = delete;
        Recycling& operator=(const Recycling&) = delete;

        // Room for `count` more objects.
        void reserve(std::size_t count);
        // A live object goes with what it owns and its entity; one that an object handed before
        // took along (as what it owns) still takes its entity; anything else stays.
        void add(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);
        // Files what went under a new key, which it answers; empty when no object handed was live.
        icu::UnicodeString file();

      private:
        struct Filling;
        std::unique_ptr<Filling> filling_;
        bool any_ = false;
    };

  private:
    EOMTrashbin() = default;
};

}  // namespace host
