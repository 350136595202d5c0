#include "host/journal/objectpool.h"

#include <algorithm>

namespace host {
namespace {

// The blocks of one size are cut from chunks of this size, so that a kind's objects made one after
// another lie in order over many pages.
constexpr std::size_t ChunkBytes = std::size_t{1} << 20;
// Chunks start on a cache line, so that the objects of a size of whole half lines start on a line
// or half way along one, and the fields at an object's start span no more lines than they must.
constexpr std::size_t LineBytes = 64;

std::size_t roundedSize(std::size_t size) {
    constexpr std::size_t Alignment = alignof(std::max_align_t);
    return (std::max(size, sizeof(void*)) + Alignment - 1) / Alignment * Alignment;
}

}  // namespace

ObjectPool::Blocks& ObjectPool::blocksOf(std::size_t size) {
    const auto found = std::find_if(sizes_.begin(), sizes_.end(),
                                    [size](const Blocks& blocks) { return blocks.size == size; });
    if (found != sizes_.end()) {
        return *found;
    }
    sizes_.push_back(Blocks{size});
    return sizes_.back();
}

void* ObjectPool::take(std::size_t size) {
    const std::size_t rounded = roundedSize(size);
    const std::lock_guard<std::mutex> lock(mutex_);
    Blocks& blocks = blocksOf(rounded);
    if (blocks.free != nullptr) {
        void* block = blocks.free;
        blocks.free = *static_cast<void**>(block);
        return block;
    }
    if (blocks.left == 0) {
        const std::size_t count = std::max<std::size_t>(1, ChunkBytes / rounded);
        blocks.chunk = static_cast<std::byte*>(::operator new (rounded* count, std::align_val_t{LineBytes}));
        blocks.left = count;
    }
    void* block = blocks.chunk;
    blocks.chunk += rounded;
    --blocks.left;
    return block;
}

void ObjectPool::give(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    Blocks& blocks = blocksOf(roundedSize(size));
    *static_cast<void**>(block) = blocks.free;
    blocks.free = block;
}

}  // namespace host
