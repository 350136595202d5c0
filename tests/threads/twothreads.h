#pragma once
// Runs two functions on two threads that start together, each the given number of rounds, with both
// threads meeting before every round so that their work overlaps as closely as it can.

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

namespace threadstest {

class RoundBarrier {
  public:
    // Waits until the other thread has reached the same round.
    void meet(std::size_t round) {
        arrived_.fetch_add(1, std::memory_order_acq_rel);
        const std::size_t both = 2 * (round + 1);
        while (arrived_.load(std::memory_order_acquire) < both) {
            std::this_thread::yield();
        }
    }

  private:
    std::atomic<std::size_t> arrived_{0};
};

inline void runTogether(std::size_t rounds, const std::function<void(std::size_t)>& first,
                        const std::function<void(std::size_t)>& second) {
    RoundBarrier barrier;
    std::thread other([&] {
        for (std::size_t round = 0; round < rounds; ++round) {
            barrier.meet(round);
            second(round);
        }
    });
    for (std::size_t round = 0; round < rounds; ++round) {
        barrier.meet(round);
        first(round);
    }
    other.join();
}

}  // namespace threadstest
