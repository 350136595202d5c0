#pragma once
// The host operations the undo/redo records run on undo and redo, in one place: browser nodes,
// entity-manager entries, the trash bin and the regeneration of derived data. Each acts on live
// entities and passes over empty ones and repeats (a node added twice, an entity removed twice).

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling::undoredo {

void addNodes(const appfw::IEntities& entities);
void removeNodes(const appfw::IEntities& entities);
void updateNodes(const appfw::IEntities& entities);
// Takes the entities out of their managers; their model objects stay.
void removeFromManagers(const appfw::IEntities& entities);
// Puts the entities and their model objects into the trash bin; answers the key.
icu::UnicodeString recycle(const appfw::IEntities& entities);
// Brings back what the key holds; an empty or unknown key changes nothing.
void restore(const icu::UnicodeString& key);
// Generates the derived data (display, regions) of the objects again.
void generate(const Zyn::EOM::IEOMObjectSequence& objects);
// Refreshes the browser folder that shows the entities of the type key: its node goes when the
// folder is empty and comes back with its first entity.
void refreshFolder(const icu::UnicodeString& folderType);
// The entity whose model object is of the type name `containerType` and owns `entity`'s object (the
// entity itself when its object is of that type); the entity itself when there is none.
Zyn::ZynSmartPointer<appfw::IEntityInterface> containerEntity(
    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity, const icu::UnicodeString& containerType);

}  // namespace drovek::vorla::plugin::modeling::undoredo
