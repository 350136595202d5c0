#pragma once
// What the trash bin holds: one entry per key, kept in the model store (so that undo and redo
// bring entries back and take them away like any object) and found by the store's name index.

#include <unicode/unistr.h>

#include <unordered_set>
#include <vector>

#include "host/model/modelobject.h"
#include "host/model/modelstore.h"

namespace host {

class TrashStore {
  public:
    // Trashes the objects and what they own under `key`; the objects that were already in the
    // trash are left where they are.
    static void put(ModelStore& store, const icu::UnicodeString& key,
                    const std::vector<ModelObject*>& objects);
    // Trashes objects one after another under one key, each as it comes, so that a walk that
    // finds what goes reads each object once; the key's entry is filed by `file`.
    class Filling {
      public:
        explicit Filling(ModelStore& store) : store_(store) {}
        // Room for `count` objects, so that a filling of many grows once.
        void reserve(std::size_t count) { taken_.reserve(count); }
        // Trashes the object and what it owns; nothing for one already in the trash.
        void add(ModelObject& object);
        // Whether the object went to the trash through this filling.
        bool took(const ModelObject& object);
        // Files what went under `key`, in the order it went; nothing when nothing went. The
        // filling is empty after.
        void file(const icu::UnicodeString& key);

      private:
        ModelStore& store_;
        // The ids of what went, in order, read as each object goes: the entry is filed from
        // them without reading the objects again.
        std::vector<ObjectId> taken_;
        // What one trash of the store changed; kept for its room.
        std::vector<ModelObject*> changed_;
        // The ids of what went, made when first asked and kept up with what goes after.
        std::unordered_set<ObjectId> takenSet_;
        std::size_t takenCounted_ = 0;
    };
    // Brings back what the newest entry of `key` holds and drops the entry; false for an unknown key.
    static bool restore(ModelStore& store, const icu::UnicodeString& key);
    static void drop(ModelStore& store, const icu::UnicodeString& key);
    static std::vector<ModelObject*> contents(const ModelStore& store, const icu::UnicodeString& key);
    static std::vector<icu::UnicodeString> keys(const ModelStore& store);
    // A key no entry has used in this host.
    static icu::UnicodeString newKey();
};

}  // namespace host
