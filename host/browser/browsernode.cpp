#include "host/browser/browsernode.h"
#include "host/api/model/typekeys.h"

namespace host {

BrowserNode::BrowserNode(ObjectId entity, int tab)
    : ModelObject(host::hostkind::BrowserNode), state_(this, BrowserNodeState{entity, tab, {}}) {}

void BrowserNode::retainObject() {
    references_.fetch_add(1, std::memory_order_relaxed);
}

void BrowserNode::releaseObject() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

}  // namespace host
