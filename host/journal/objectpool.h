#pragma once
// Keeps the objects of one kind side by side in memory. Listings walk a kind's objects in creation
// order, and a large model no longer fits the caches; objects taken from the general heap lie
// between the journal's images and the index nodes made with them, so each one read is a miss of
// its own, while objects of one kind made one after the other in one block are read in order.
//
// A kind takes its blocks from its own pool by deriving from `Pooled<Kind>`. Freed blocks go back
// to the pool and serve the next object of their size; the pool keeps its memory for the process.
// Under the sanitizers every object comes from the general heap, so that they still see each one
// made, freed and leaked.

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include "framework/kernel/zynsanitizers.h"

namespace host {

inline constexpr bool PoolObjects = !Zyn::AddressSanitizer && !Zyn::ThreadSanitizer;

class ObjectPool {
  public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A block of `size` bytes, aligned for any object of fundamental alignment.
    void* take(std::size_t size);
    // Gives back a block that `take(size)` answered.
    void give(void* block, std::size_t size) noexcept;

  private:
    // The blocks of one size: those given back, and the rest of the chunk being handed out.
    struct Blocks {
        std::size_t size = 0;
        void* free = nullptr;
        std::byte* chunk = nullptr;
        std::size_t left = 0;
    };
    Blocks& blocksOf(std::size_t size);

    std::mutex mutex_;
    // A kind has a size or two, so a short list serves.
    std::vector<Blocks> sizes_;
};

// Gives a kind its own pool. Objects may be released on another thread than the one that made
// them, so the pool takes a lock; a kind that is over-aligned takes the general heap's aligned
// blocks.
template <class Kind>
class Pooled {
  public:
    static void* operator new(std::size_t size) {
        return PoolObjects ? pool().take(size) : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        if (PoolObjects) {
            pool().give(block, size);
        } else {
            ::operator delete(block);
        }
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

  private:
    // Never destroyed: an object that a static holds may go after the pool's static would have.
    static ObjectPool& pool() {
        static ObjectPool* const KindPool = new ObjectPool();
        return *KindPool;
    }
};

}  // namespace host
