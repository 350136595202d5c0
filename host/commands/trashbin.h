#pragma once
// The trash bin as the user works it: entities the user throws away go into the host's trash bin,
// and a throw can be brought back whole. The entities of a type whose tool keeps its objects in
// the bin itself (it offers `IExtendRecycleBizlogic`) are handed to that tool, which takes their
// browser nodes away and tells the user; the host trashes the others itself. A throw remembers the
// trash key of each type's entities, so that bringing it back hands each key to whoever filled it.
//
// Both operations change the model and no command of theirs is handed back: run each as one user
// action, which makes it one undo step.

#include <unicode/unistr.h>

#include <string_view>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityfactory.h"

namespace host::TrashBin {

// The entities of one type that one throw put into the bin, under the key the bin gave them.
struct TrashedGroup {
    icu::UnicodeString type;
    icu::UnicodeString key;
    // The command name of the tool that filled the key; empty when the host did.
    std::string_view tool;
    drovek::vorla::appfw::IEntities entities;
};

// What one throw put into the bin, type by type in the order the types came.
struct Throw {
    std::vector<TrashedGroup> groups;
    bool empty() const { return groups.empty(); }
};

// Puts the entities into the bin, type by type. A type whose tool refuses (its recycle fails) is
// left out of the throw; the result is the first failure, or success. Nothing to throw throws
// nothing and answers success.
Zyn::ZynResult_22_3 recycle(const drovek::vorla::appfw::IEntities& entities, Throw& thrown);

// Brings back what a throw put into the bin, the types in the opposite order: each key goes to
// whoever filled it, and what comes back is shown in the browser again under its parent. A key the bin no
// longer holds (the throw was undone, or brought back already) changes nothing.
Zyn::ZynResult_22_3 restore(const Throw& thrown);

}  // namespace host::TrashBin
