#pragma once
// The record of one piece the view lights: the body or mesh it belongs to and the piece.

#include <cstdint>
#include <vector>

namespace host {

struct HighlightEntity {
    std::int64_t owner = 0;
    std::uint64_t typeId = 0;
    std::int64_t piece = 0;
};
using HighlightEntitySeq = std::vector<HighlightEntity>;

}  // namespace host
