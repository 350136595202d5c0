#include "host/api/session/icmhelper.h"

namespace host {

namespace {
ICMHelper& live() {
    static ICMHelper helper;
    return helper;
}
}  // namespace

ICMHelper& ICMHelper::instance() {
    return live();
}

void ICMHelper::startFresh() {
    live() = ICMHelper();
}

}  // namespace host
