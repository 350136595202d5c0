/*
 * Constructs a node whose journaled state starts with its tab alone.
 */
#include "host/browser/browsernode.h"

#include "host/api/model/typekeys.h"

namespace host {

BrowserNode::BrowserNode(int tab)
    : CountedModelObject(host::hostkind::BrowserNode), state_(this, BrowserNodeState{tab, {}}) {}

}  // namespace host
