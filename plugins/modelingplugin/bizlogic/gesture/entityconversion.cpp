#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"

#include "host/api/tools/entconvert.h"

namespace drovek::vorla::plugin::modeling {

host::EntityReferenceSequence entRefListToSeq(
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& list) {
    return host::EntConvert::toEntRefSeq(list);
}

Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> entRefSeqToConstList(
    const host::EntityReferenceSequence& sequence) {
    return Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
        host::EntConvert::toEntRefList(sequence));
}

}  // namespace drovek::vorla::plugin::modeling
