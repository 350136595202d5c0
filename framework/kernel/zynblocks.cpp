#include "framework/kernel/zynblocks.h"

#include <atomic>
#include <new>

namespace Zyn {

namespace {

struct BlockCounters {
    std::atomic<std::int64_t> inUse{0};
    std::atomic<std::uint64_t> handedOut{0};
};

BlockCounters sequenceBlocks;
BlockCounters arrayRecords;

void* take(BlockCounters& counters, std::size_t size) {
    void* block = ::operator new (size, std::align_val_t{alignof(std::max_align_t)});
    counters.inUse.fetch_add(1, std::memory_order_relaxed);
    counters.handedOut.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void giveBack(BlockCounters& counters, void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    counters.inUse.fetch_sub(1, std::memory_order_relaxed);
    ::operator delete (block, std::align_val_t{alignof(std::max_align_t)});
}

}  // namespace

void* Sequence::allocSeqData_22_3() {
    return take(sequenceBlocks, SeqDataSize);
}
void Sequence::freeSeqData_22_3(void* block) noexcept {
    giveBack(sequenceBlocks, block);
}
std::int64_t Sequence::seqBlocksInUse() noexcept {
    return sequenceBlocks.inUse.load(std::memory_order_relaxed);
}
std::uint64_t Sequence::seqBlocksHandedOut() noexcept {
    return sequenceBlocks.handedOut.load(std::memory_order_relaxed);
}

void* DynamicArray::allocArrayData_22_3() {
    return take(arrayRecords, ArrayDataSize);
}
void DynamicArray::freeArrayData_22_3(void* record) noexcept {
    giveBack(arrayRecords, record);
}
std::int64_t DynamicArray::arrayRecordsInUse() noexcept {
    return arrayRecords.inUse.load(std::memory_order_relaxed);
}

}  // namespace Zyn
