#pragma once
// What the load-event builders share: the toolkit's two interface casts, texts of message keys and
// the entity lists the entity factory takes.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::loadevents {

using modeling::softCast;
using modeling::strictCast;

// The localised text of a message key, without arguments.
icu::UnicodeString textOf(const char* key);
// The entities as the entity factory takes them.
appfw::IEntities entitiesOf(const IBaseEntitySequence& entities);

}  // namespace drovek::vorla::plugin::modeling::loadevents
