#pragma once
// The one undoable definition step of a load event: the step that made or changed the event's
// load definition set. Its owner asks it for the set and its message, and toggles it whenever the
// event's change is undone or redone (the first call undoes).

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/loads/loadevents.h"

namespace drovek::vorla::plugin::modeling {

class ILoadRepUR {
  public:
    ILoadRepUR() = default;
    ILoadRepUR(const ILoadRepUR&) = delete;
    ILoadRepUR& operator=(const ILoadRepUR&) = delete;
    virtual ~ILoadRepUR() = default;

    virtual void undoRedo() = 0;
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> getLoadDefinitionSet() = 0;
    virtual icu::UnicodeString getMessage() = 0;
};

// The key a modification leaves on the definitions it took out of the set: they are soft-deleted.
inline constexpr const char16_t* DefinitionsDeletedMarker = u"We really deleted Objects";

}  // namespace drovek::vorla::plugin::modeling
