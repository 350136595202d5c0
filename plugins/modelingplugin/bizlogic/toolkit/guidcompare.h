#pragma once
// The order in which the tools keep model objects by their persistent ids (GUIDs): by the first
// 64-bit word, then by the second, both taken unsigned. Sets and maps keyed by it walk the objects
// in the order they were made.

#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

struct GUIDCompare {
    bool operator()(const Zyn::EOM::PersistentId& a, const Zyn::EOM::PersistentId& b) const {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    }
};

}  // namespace drovek::vorla::plugin::modeling
