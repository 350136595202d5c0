#pragma once
// One watcher, for the whole host, of the objects that enter or leave the live model, as they do:
// made, deleted, trashed, restored, or brought back and taken away again by undo and redo.

namespace host {

class ModelObject;

using PresenceWatcher = void (*)(ModelObject& object, bool entered);

// Replaces the watcher; null stops the watching.
void watchPresence(PresenceWatcher watcher);

}  // namespace host
