#pragma once
// Entities a user hands over at once (to delete, to throw away), split by type: each type goes to
// the tool that handles it, or to the host, in the order the types first came.

#include <unicode/unistr.h>

#include <vector>

#include "host/api/entity/entityfactory.h"

namespace host {

struct TypeGroup {
    icu::UnicodeString type;
    drovek::vorla::appfw::IEntities entities;
};

// The entities by type, each group in the order its entities were given.
std::vector<TypeGroup> groupByType(const drovek::vorla::appfw::IEntities& entities);

// The host's own removal of entities into the trash bin: their nodes go, they and their model
// objects go into the bin, and their observers and those of their parents hear of it. Answers
// the bin's key.
icu::UnicodeString trashOwnEntities(const drovek::vorla::appfw::IEntities& entities);

}  // namespace host
