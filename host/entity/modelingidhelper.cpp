/*
 * Hands out attribute ids from one counter shared by the whole process; startFresh sets it back,
 * after which the same numbers are given out again.
 */
#include "host/api/entity/modelingidhelper.h"

#include "host/base/liveparts.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

constexpr std::int64_t FirstAttributeId = 1;

std::int64_t& nextAttributeId() {
    static std::int64_t next = FirstAttributeId;
    return next;
}

}  // namespace

std::int64_t ModelingIDHelper::getNextGlobalAttributeID(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    // This path leaves the counter alone, and 0 can't be taken for an id because counting starts
    // at 1.
    if (object.isNull() || !LiveParts::isLive()) {
        return 0;
    }
    return nextAttributeId()++;
}

void ModelingIDHelper::startFresh() {
    nextAttributeId() = FirstAttributeId;
}

}  // namespace host
