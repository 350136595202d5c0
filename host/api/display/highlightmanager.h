#pragma once
// Highlights: a tool registers a highlight style (a colour "#AARRGGBB", optionally as a glyph highlight
// of a size) and gets an index; the display data manager then lights entities under that index. Each
// index keeps its entities in the order they were lit. All of it is view state and readable; the live
// view's highlights are part of `DisplayState`, and `instance()` answers those.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <string>

#include "host/api/base/entityreference.h"
#include "host/api/entity/indexedreferences.h"

namespace host {

// How a highlight call changes the entities of an index.
enum class HighlightMode : std::int32_t {
    Replace = 0,    // the given entities become the index's
    Add = 1,        // added after those lit already
    Remove = 2,     // taken away
    Exclusive = 4,  // the index's, and no other index lights them any more
};

struct HighlightStyle {
    std::string color;  // "#AARRGGBB"
    bool glyph = false;
    int size = 0;
};

class HighlightManager {
  public:
    static constexpr std::uint32_t NoIndex = 0xFFFFFFFF;
    // The view's own indices, there before any tool registers one: the primary and secondary
    // highlights and the pre-selection. Registered indices follow them.
    static constexpr std::uint32_t PrimaryIndex = 0;
    static constexpr std::uint32_t SecondaryIndex = 1;
    static constexpr std::uint32_t PreselectionIndex = 2;

    HighlightManager();

    static HighlightManager& instance();
    // Callers write both `instance().x` and `instance()->x`.
    HighlightManager* operator->() { return this; }

    std::uint32_t registerHighlightByColor(const std::string& argb);
    std::uint32_t registerHighlightByColor(int red, int green, int blue);
    std::uint32_t registerGlyphHiglighByColor(const std::string& argb, int size);
    // A new index with the style of another; NoIndex for an unknown one.
    std::uint32_t copyHighlightIndex(std::uint32_t index);
    // Takes the index and its lit entities away; an unknown index changes nothing.
    void unregisterHighlightIndex(std::uint32_t index);
    void setHighlightNodeSize(int size) { nodeSize_ = size; }
    int highlightNodeSize() const { return nodeSize_; }
    // The size in which the glyphs of an entity type are lit; the general node size for a type
    // without one of its own.
    void setHighlightNodeSize(const icu::UnicodeString& typeKey, double size) {
        typeNodeSizes_[typeKey] = size;
    }
    double highlightNodeSize(const icu::UnicodeString& typeKey) const;

    bool isRegistered(std::uint32_t index) const { return styles_.count(index) != 0; }
    const HighlightStyle* style(std::uint32_t index) const;
    std::size_t registeredCount() const { return styles_.size(); }

    // The display data manager's side: lights entities under an index (a registered one).
    void highlight(std::uint32_t index, HighlightMode mode, const EntityReferenceSequence& entities);
    void clear(std::uint32_t index);
    void clearAllHighlights();
    // The entities an index lights, in order.
    EntityReferenceSequence highlighted(std::uint32_t index) const;
    // True when some index lights the entity.
    bool isHighlighted(const EntityReference& entity) const;

    // One line per index: "<index> <colour>[ glyph <size>]: <n> lit".
    std::string describe() const;

  private:
    std::uint32_t add(HighlightStyle style);

    std::map<std::uint32_t, HighlightStyle> styles_;
    // What each index lights, in the order lit, found by value; the entities lit by one call share
    // the caller's sequence.
    std::map<std::uint32_t, IndexedReferences> lit_;
    std::uint32_t next_ = 0;
    int nodeSize_ = 0;
    std::map<icu::UnicodeString, double> typeNodeSizes_;
};

}  // namespace host
