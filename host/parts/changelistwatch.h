#pragma once
// One watcher, for the whole host, of the changes recorded on the readiness checks' change lists,
// as each is recorded: the id of the object whose list it joined (an entity's list is filed under
// the entity; the model's own list under no object) and the record.

#include "host/api/properties/association.h"
#include "host/model/objectids.h"

namespace host {

using ChangeListWatcher = void (*)(ObjectId object, const Zyn::EOM::ChangeRecord& record);

// Replaces the watcher; null stops the watching.
void watchChangeLists(ChangeListWatcher watcher);

}  // namespace host
