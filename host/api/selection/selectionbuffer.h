#pragma once
// Named lists of entity references that the host leaves for a tool before starting it (the targets,
// associations and property of an assignment to edit). A tool reads a list and pops it when it has
// taken it over.

#include <map>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

class SelectionBuffer {
  public:
    static SelectionBuffer& instance();
    // Callers write both `instance().x` and `instance()->x`.
    SelectionBuffer* operator->() { return this; }
    static void startFresh();

    // The list left under the name; an empty list when there is none.
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> getSelectionList(const std::string& name) const;
    // Takes the list away; a name without a list changes nothing.
    void popSelectionList(const std::string& name) { lists_.erase(name); }

    // Host side: leaves a list under a name, in place of one left before.
    void pushSelectionList(const std::string& name, const EntityReferenceSequence& references);
    bool hasSelectionList(const std::string& name) const { return lists_.count(name) != 0; }
    std::vector<std::string> names() const;

  private:
    std::map<std::string, EntityReferenceSequence> lists_;
};

}  // namespace host
