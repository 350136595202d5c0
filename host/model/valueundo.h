#pragma once

// The notice an object whose undo and redo its entity's observers hear of sends when a step
// changed only its values.

#include "host/model/modelobject.h"

namespace host::entityops {

// Tells the observers of `object`'s entity of an update when an undo or redo rewrote the object's
// values while both stayed in the model, as they hear of the edit itself; a step that made or
// removed the object reaches them through the entity.
void notifyValuesUndone(const ModelObject& object, bool wasLive);

}  // namespace host::entityops
