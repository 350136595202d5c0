#include "framework/kernel/zynobjectimpl.h"

namespace Zyn::Framework {

std::uint64_t nextInstanceID() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Zyn::Framework
