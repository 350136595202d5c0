#pragma once
// What one run of a readiness check looks at, and where its findings go. A run on an empty object,
// on the context itself or on its target looks at the whole context: its parts, and every object
// of the model a check asks for. A run on another object looks at that object and at what lies in
// its part.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/readiness/readinesscheck.h"

namespace host {

class ModelObject;
class ModelStore;
class PartObject;

class CheckScope {
  public:
    CheckScope(const std::string& check, std::int64_t contextId, const ReadinessObject& object,
               ReadinessRecords& records);

    ModelStore& store() const { return *store_; }
    // The context's model object; null when the id names none.
    ModelObject* context() const { return context_; }
    // The object the run is on; null for the whole context.
    ModelObject* subject() const { return subject_; }
    bool wholeContext() const { return subject_ == nullptr; }
    // The parts the run looks at: the context's for the whole context, else the subject's part.
    const std::vector<PartObject*>& parts() const { return parts_; }
    // Whether the run looks at the object: every live object for the whole context; otherwise the
    // subject and what lies in the subject's part.
    bool covers(const ModelObject& object) const;
    // The live objects of a class the run looks at, in creation order.
    std::vector<ModelObject*> objectsOfClass(const icu::UnicodeString& className) const;

    void report(std::int32_t code, ModelObject& object);

  private:
    std::string check_;
    ModelStore* store_;
    ModelObject* context_ = nullptr;
    ModelObject* subject_ = nullptr;
    std::vector<PartObject*> parts_;
    ReadinessRecords& records_;
};

// The live children of an object that are of a class, in their order.
std::vector<ModelObject*> childrenOfClass(const ModelObject& object, const icu::UnicodeString& className);
// The part an object lies in (through its owners; an instance's is the part it places), or null.
PartObject* partOf(const ModelObject& object);
// The model object a handle stands for: an entity's model object, else the handle's own; or null.
ModelObject* modelObjectBehind(const ReadinessObject& object);

}  // namespace host
