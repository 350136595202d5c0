/*
 * Builds the undo records that tools fill in; the getters all go through make and differ in the
 * kind they hand to the new record.
 */
#include "host/api/undo/urfactory.h"

namespace drovek::vorla::plugin::modeling::URFactory {

namespace {

Record make(const icu::UnicodeString& label, URRecordKind kind, const icu::UnicodeString& folder = {}) {
    return Record(new URModelingImpl1(label, kind, folder));
}

}  // namespace

Record getURFull(const icu::UnicodeString& label) {
    return make(label, URRecordKind::Full);
}

Record getCommonCreationUR(const icu::UnicodeString& label) {
    return make(label, URRecordKind::CommonCreation);
}

Record getCommonEditingUR(const icu::UnicodeString& label) {
    return make(label, URRecordKind::CommonEditing);
}

Record getGlueCreationUR(const icu::UnicodeString& label) {
    return make(label, URRecordKind::GlueCreation);
}

// The folder goes along because a record of this kind refreshes it after its nodes on undo and
// redo; the other getters leave it empty.
Record getURForVirtualFolder(const icu::UnicodeString& label, const icu::UnicodeString& folder) {
    return make(label, URRecordKind::VirtualFolder, folder);
}

}  // namespace drovek::vorla::plugin::modeling::URFactory
