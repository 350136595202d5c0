#pragma once
// Where the tools get the host's undo/redo records. Each operation makes a new URModelingImpl1
// with the given label, its count at 0; the pointer it comes in holds the first reference, and
// the record belongs to the host once a tool has handed it over.
//
//     auto record = URFactory::getURFull("Delete Entity");
//     record->addEntitiesRemoveFromMB(browserList);
//     command = record;   // ZynSmartPointer<IURCommandInterface>

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/undo/urmodelingimpl1.h"

namespace drovek::vorla::plugin::modeling {

namespace URFactory {

using Record = Zyn::ZynSmartPointer<URModelingImpl1>;

// A record for any change.
Record getURFull(const icu::UnicodeString& label);
// The common creation record: undo takes the new entities out of the browser and the managers.
Record getCommonCreationUR(const icu::UnicodeString& label);
// The common editing record: undo and redo refresh the edited entities.
Record getCommonEditingUR(const icu::UnicodeString& label);
// The creation record of glue connections.
Record getGlueCreationUR(const icu::UnicodeString& label);
// A record whose entities the browser shows under the folder of the type key `folder`; undo and
// redo refresh that folder too.
Record getURForVirtualFolder(const icu::UnicodeString& label, const icu::UnicodeString& folder);

}  // namespace URFactory

}  // namespace drovek::vorla::plugin::modeling
