#pragma once
// The registry's lookup interface: the feature object filed under a command name, the observer and
// the delete handler of an entity type, and new gesture handlers by gesture name. Feature code reaches
// it through the registry service; what it answers stays the registry's unless an operation says the
// caller owns it.

#include <string>

#include <unicode/unistr.h>

#include "host/api/gesture/gestureeventhandler.h"
#include "host/api/observers/entityobserver.h"

namespace drovek::vorla::plugin::modeling {

class IBizlogic;
class IDeleteEntityBizlogic;
class CoordiSysReparentingBizlogic;
class IODMBizlogicForEntityUsage;

class IBizlogicFactory {
  public:
    virtual ~IBizlogicFactory() = default;

    // The observer registered for `type`, or null.
    virtual host::EntityObserver* getEntityObserver(const icu::UnicodeString& type) = 0;
    // A new interactive handler for `gesture`, owned by the caller, or null for an unknown gesture.
    virtual host::GestureEventHandler* createGestureHandler(const std::string& gesture) = 0;
    // Looks `handler` up among the handlers made by createGestureHandler; changes nothing.
    virtual void findGestureHandler(host::GestureEventHandler* handler) = 0;
    // The feature object or feature service filed under the command name, or null.
    virtual IBizlogic* getBizlogic(const std::string& name) = 0;
    // The delete handler of `type`, or null.
    virtual IDeleteEntityBizlogic* getDeleteEntityHandler(const icu::UnicodeString& type) = 0;
    // A new coordinate-system regrouping object on every call, owned by the caller.
    virtual CoordiSysReparentingBizlogic* createCoordiSysReparentingBizlogic() = 0;
    // The one process-wide entity-usage visibility object, made on first use and never destroyed.
    virtual IODMBizlogicForEntityUsage* getODMBizlogicForEntityUsage() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
