#pragma once
// The highlight colours a tool lights its picks in during one use: each index the host's highlight
// manager hands out is kept here, and all of them are given back at once. The host starts a tool
// again when it resumes it, so a tool's start gives back the colours of the start before first, and
// a resumed tool holds as many colours as a tool started once.

#include <cstdint>
#include <vector>

namespace drovek::vorla::plugin::modeling {

class HighlightColours {
  public:
    // Keeps an index the host handed out; answers it.
    std::uint32_t keep(std::uint32_t index);
    // Gives every kept index back, with what it lit; none is given back twice.
    void releaseAll();

  private:
    std::vector<std::uint32_t> kept_;
};

}  // namespace drovek::vorla::plugin::modeling
