#pragma once
// The kernel's shared block allocators: the fixed-size data blocks of sequences and of array
// handles. Blocks come from here and go back here; the counters tell how many are out, so that
// leaks and double returns show.

#include <cstddef>
#include <cstdint>

namespace Zyn::Sequence {

// Size of one sequence data block: room for the packed boolean layout, the larger of the two.
inline constexpr std::size_t SeqDataSize = 40;

// The memory of one data block; its contents are undefined. Failure raises std::bad_alloc.
void* allocSeqData_22_3();
// Takes back a block handed out by allocSeqData_22_3 (null is ignored).
void freeSeqData_22_3(void* block) noexcept;
// Blocks handed out and not yet returned, and blocks handed out since the start.
std::int64_t seqBlocksInUse() noexcept;
std::uint64_t seqBlocksHandedOut() noexcept;

}  // namespace Zyn::Sequence

namespace Zyn::DynamicArray {

inline constexpr std::size_t ArrayDataSize = 48;

void* allocArrayData_22_3();
void freeArrayData_22_3(void* record) noexcept;
std::int64_t arrayRecordsInUse() noexcept;

}  // namespace Zyn::DynamicArray
