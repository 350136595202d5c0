#pragma once
// A sequence of entity references that finds its members by value: what a list of picks or the
// entities an index of the view lights keep. The references lie in one shared sequence, so handing
// them on copies nothing, and a bulk update of a list that was empty takes the given sequence as it
// is when every reference in it is new. The members are filed by their place in the sequence in an
// open-addressed table (a place and half a hash per slot, at most half the slots taken): a hundred
// thousand members take two megabytes in one block, where a set of nodes took seven in a hundred
// thousand blocks, each allocated, read again and freed on its own.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

class IndexedReferences {
  public:
    using Sequence = EntityReferenceSequence;
    using Reference = EntityReference;

    IndexedReferences() = default;
    explicit IndexedReferences(const Sequence& references) : references_(references) {}

    // The references in order, copies included, sharing the data.
    const Sequence& references() const { return references_; }
    std::size_t size() const { return references_.size(); }
    bool empty() const { return references_.empty(); }
    bool contains(const Reference& reference) const;

    // Appends one reference, a copy of a member too.
    void append(const Reference& reference);
    // The references become these, copies included.
    void assign(const Sequence& references);
    void reset();
    // Bulk updates, each answering the references it changed, in the order given: `add` appends
    // those not held yet (each once) and costs what it is given; `remove` takes every copy of those
    // held away and, when members stay, walks the sequence once.
    Sequence add(const Sequence& references);
    Sequence remove(const Sequence& references);

  private:
    class Places {
      public:
        static constexpr std::size_t None = SIZE_MAX;

        // The slot of the member equal to `reference`, or `none`.
        std::size_t find(const Sequence& list, const Reference& reference) const;
        // Files the place of a reference no member equals.
        void add(const Reference& reference, std::size_t place);
        // Takes the member of a slot `find` answered out; its slot still lets probes pass.
        void remove(std::size_t slot);
        // Makes room for `more` members beyond those filed, so that filing them moves no slot.
        void reserve(std::size_t more);
        void clear();
        std::size_t members() const { return members_; }

      private:
        struct Slot {
            std::uint32_t place = 0;  // the place plus one; 0 for a free slot
            std::uint32_t hash = 0;
        };
        // The place of a slot whose member left.
        static constexpr std::uint32_t Left = UINT32_MAX;

        static std::uint32_t hashOf(const Reference& reference);
        void rehash(std::size_t slots);

        std::vector<Slot> slots_;
        std::size_t members_ = 0;
        std::size_t taken_ = 0;  // members and slots of members that left
    };

    // Files every reference, at the first look-up after the references were set whole.
    void index() const;

    Sequence references_;
    mutable Places places_;
    mutable bool indexed_ = false;
};

}  // namespace host
