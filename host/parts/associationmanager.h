#pragma once
// A part's association manager: a placeholder object the part owns, tagged as the part's manager,
// on which the host records the changes of the part's associations for the readiness checks. A
// part gets its manager with the first such change, in that change's step, so that undo takes it
// away again with the change.

namespace host {

class ModelObject;

class PartAssociationManager {
  public:
    // The manager of the part, made when the part has none; null when the object is no live part.
    static ModelObject* of(ModelObject& part);
};

}  // namespace host
