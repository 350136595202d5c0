#pragma once
// What the trash bin holds: one entry per key, kept in the model store (so that undo and redo
// bring entries back and take them away like any object) and found by the store's name index.

#include <unicode/unistr.h>

#include <vector>

#include "host/api/model/typekeys.h"
#include "host/model/modelobject.h"
#include "host/model/modelstore.h"

namespace host {

class TrashStore {
  public:
    // Trashes the objects and what they own under `key`; the objects that were already in the
    // trash are left where they are.
    static void put(ModelStore& store, const icu::UnicodeString& key,
                    const std::vector<ModelObject*>& objects);
    // Brings back what the newest entry of `key` holds and drops the entry; false for an unknown key.
    static bool restore(ModelStore& store, const icu::UnicodeString& key);
    static void drop(ModelStore& store, const icu::UnicodeString& key);
    static std::vector<ModelObject*> contents(const ModelStore& store, const icu::UnicodeString& key);
    static std::vector<icu::UnicodeString> keys(const ModelStore& store);
    // A key no entry has used in this host.
    static icu::UnicodeString newKey();
};

}  // namespace host
