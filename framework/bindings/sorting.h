#pragma once
// The orders in which model code sorts its own measurement records and keys its tolerance maps.
// Record sorts have one key and one direction, and keep records of equal keys in the order they
// came, so that what is grouped from them comes out the same each time; the tolerance orders make
// values that lie closer together than the tolerance one key, keeping whichever of them was stored
// first.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace drovek::vorla::plugin::modeling {

// Orders records by one member, the larger value first: `sortList(records,
// LargestFirst<&FacePairRecord::thickness>{})`.
template <auto Member>
struct LargestFirst {
    template <class Record>
    bool operator()(const Record& a, const Record& b) const {
        return a.*Member > b.*Member;
    }
};

// Orders records by one member, the smaller value first.
template <auto Member>
struct SmallestFirst {
    template <class Record>
    bool operator()(const Record& a, const Record& b) const {
        return a.*Member < b.*Member;
    }
};

// Sorts a whole list in place, records of equal keys in the order they came. A shared sequence is
// made private first, so that no other holder of its data block sees the new order.
template <class List, class Compare>
void sortList(List& list, Compare compare) {
    if constexpr (requires { list.detach(); }) {
        list.detach();
    }
    std::stable_sort(list.begin(), list.end(), compare);
}

// Orders pairs of doubles by one member: component 1 selects the first member, any other value the
// second. Equal members are equivalent.
class PairComponentLess {
  public:
    static constexpr std::int32_t FirstMember = 1;

    explicit PairComponentLess(std::int32_t component) : component_(component) {}

    bool operator()(const std::pair<double, double>& a, const std::pair<double, double>& b) const {
        if (component_ == FirstMember) {
            return a.first < b.first;
        }
        return a.second < b.second;
    }

  private:
    std::int32_t component_;
};

// Orders doubles ascending, with values closer than the tolerance counted as one key. Equivalence
// under this order is not transitive, so which stored key a value meets depends on what was stored
// first.
struct ToleranceLess {
    static constexpr double Tolerance = 5e-8;

    bool operator()(double a, double b) const { return a - b <= -Tolerance; }
};

// Orders pairs of doubles lexicographically: the first members decide unless they lie within the
// tolerance of each other, and then the second members do.
struct PairToleranceLess {
    static constexpr double Tolerance = 5e-5;

    bool operator()(const std::pair<double, double>& a, const std::pair<double, double>& b) const {
        const double firstDifference = a.first - b.first;
        if (firstDifference < -Tolerance) {
            return true;
        }
        if (firstDifference > Tolerance) {
            return false;
        }
        return a.second - b.second < -Tolerance;
    }
};

}  // namespace drovek::vorla::plugin::modeling
