#include "framework/kernel/zynblocks.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

#include "framework/kernel/zynsanitizers.h"

namespace Zyn {

namespace {

// Under the address sanitizer every block comes from the general heap, so that it sees each one
// made, freed and leaked. Under the thread sanitizer blocks are still cut from chunks, so that it
// sees the lock that hands a block given back on one thread to another.
constexpr bool CutFromChunks = !AddressSanitizer;

// Blocks are cut in order from chunks of this size, which start on a cache line.
constexpr std::size_t ChunkBytes = std::size_t{1} << 18;
constexpr std::size_t LineBytes = 64;
constexpr std::size_t BlockAlignment = alignof(std::max_align_t);

// The blocks of one kind. They are cut one after another from chunks of their own, rather than
// taken from the general heap among everything else made meanwhile, so that the blocks of many
// sequences made one after another (a set of objects each listing what it holds) lie side by side
// and a walk that shares or lets go of them in that order reads them in order. A block given back
// serves the next one asked for; the chunks stay for the process. Blocks may be given back on
// another thread than the one that took them, so the kind takes a lock.
struct BlockKind {
    explicit BlockKind(std::size_t blockSize)
        : size((std::max(blockSize, sizeof(void*)) + BlockAlignment - 1) / BlockAlignment * BlockAlignment) {}

    const std::size_t size;
    std::atomic<std::int64_t> inUse{0};
    std::atomic<std::uint64_t> handedOut{0};
    std::mutex mutex;
    // The blocks given back, each holding the next one's address.
    void* free = nullptr;
    // The rest of the chunk being cut.
    std::byte* chunk = nullptr;
    std::size_t left = 0;

    void* cut() {
        const std::lock_guard<std::mutex> lock(mutex);
        if (free != nullptr) {
            return std::exchange(free, *static_cast<void**>(free));
        }
        if (left == 0) {
            chunk = static_cast<std::byte*>(::operator new (ChunkBytes, std::align_val_t{LineBytes}));
            left = ChunkBytes / size;
        }
        --left;
        return std::exchange(chunk, chunk + size);
    }
    void keep(void* block) noexcept {
        const std::lock_guard<std::mutex> lock(mutex);
        *static_cast<void**>(block) = free;
        free = block;
    }
};

// Never destroyed: a sequence that a static holds may be let go after these statics would have.
BlockKind& sequenceBlocks() {
    static BlockKind* const Kind = new BlockKind(Sequence::SeqDataSize);
    return *Kind;
}
BlockKind& arrayRecords() {
    static BlockKind* const Kind = new BlockKind(DynamicArray::ArrayDataSize);
    return *Kind;
}

void* take(BlockKind& kind) {
    void* block = CutFromChunks ? kind.cut() : ::operator new (kind.size, std::align_val_t{BlockAlignment});
    kind.inUse.fetch_add(1, std::memory_order_relaxed);
    kind.handedOut.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void giveBack(BlockKind& kind, void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    kind.inUse.fetch_sub(1, std::memory_order_relaxed);
    if (CutFromChunks) {
        kind.keep(block);
    } else {
        ::operator delete (block, std::align_val_t{BlockAlignment});
    }
}

}  // namespace

void* Sequence::allocSeqData_22_3() {
    return take(sequenceBlocks());
}
void Sequence::freeSeqData_22_3(void* block) noexcept {
    giveBack(sequenceBlocks(), block);
}
std::int64_t Sequence::seqBlocksInUse() noexcept {
    return sequenceBlocks().inUse.load(std::memory_order_relaxed);
}
std::uint64_t Sequence::seqBlocksHandedOut() noexcept {
    return sequenceBlocks().handedOut.load(std::memory_order_relaxed);
}

void* DynamicArray::allocArrayData_22_3() {
    return take(arrayRecords());
}
void DynamicArray::freeArrayData_22_3(void* record) noexcept {
    giveBack(arrayRecords(), record);
}
std::int64_t DynamicArray::arrayRecordsInUse() noexcept {
    return arrayRecords().inUse.load(std::memory_order_relaxed);
}

}  // namespace Zyn
