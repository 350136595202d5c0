/*
 * Keeps highlight styles and the entities lit in them, in two tables that share one index.
 * Registering a colour or glyph adds a style and returns its index, which the caller then passes
 * to highlight, clear or highlighted. An index must have a style before anything can be lit in it.
 * Clearing touches the lit entities alone, while unregistering drops both.
 */
#include "host/api/display/highlightmanager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace host {

namespace {

constexpr int ByteMax = 255;
// "#AARRGGBB" and its closing zero.
constexpr std::size_t ArgbTextSize = 10;

int clampByte(int value) {
    return std::clamp(value, 0, ByteMax);
}

// The colours of the view's own indices: primary, secondary, pre-selection.
constexpr const char* ViewColors[] = {"#FFFF8000", "#FF00C0FF", "#FFFFFF00"};

}  // namespace

// The view's own colours are registered before any caller can add one, so they hold the first
// three indices, in the order of ViewColors.
HighlightManager::HighlightManager() {
    for (const char* color : ViewColors) {
        add({color, false, 0});
    }
}

// The counter only moves forward here, and unregistering doesn't set it back, so a dropped index
// isn't handed to the next style.
std::uint32_t HighlightManager::add(HighlightStyle style) {
    const std::uint32_t index = next_++;
    styles_.emplace(index, std::move(style));
    return index;
}

std::uint32_t HighlightManager::registerHighlightByColor(const std::string& argb) {
    return add({argb, false, 0});
}

// Clamping keeps each part to two hex digits, so the text fits the buffer: (300, -5, 16) becomes
// "#FFFF0010", nine characters and the closing zero. The colour is fully opaque.
std::uint32_t HighlightManager::registerHighlightByColor(int red, int green, int blue) {
    char color[ArgbTextSize];
    std::snprintf(color, sizeof color, "#FF%02X%02X%02X", clampByte(red), clampByte(green), clampByte(blue));
    return add({color, false, 0});
}

std::uint32_t HighlightManager::registerGlyphHiglighByColor(const std::string& argb, int size) {
    return add({argb, true, size});
}

// Copies the style but not what is lit in it. An unknown index gives NoIndex.
std::uint32_t HighlightManager::copyHighlightIndex(std::uint32_t index) {
    const auto found = styles_.find(index);
    return found == styles_.end() ? NoIndex : add(found->second);
}

void HighlightManager::unregisterHighlightIndex(std::uint32_t index) {
    styles_.erase(index);
    lit_.erase(index);
}

const HighlightStyle* HighlightManager::style(std::uint32_t index) const {
    const auto found = styles_.find(index);
    return found == styles_.end() ? nullptr : &found->second;
}

void HighlightManager::highlight(std::uint32_t index, HighlightMode mode,
                                 const EntityReferenceSequence& entities) {
    if (!isRegistered(index)) {
        return;
    }
    auto& lit = lit_[index];
    // The modes build on each other by falling through: Exclusive takes the entities out of the
    // other indices and goes on as Replace, which empties this index and goes on as Add. If E is
    // lit in 1 and 2, lighting it exclusively in 3 leaves it in 3 alone, while other entities in 1
    // and 2 stay lit.
    switch (mode) {
        case HighlightMode::Exclusive:
            for (auto& [other, otherLit] : lit_) {
                if (other != index) {
                    (void)otherLit.remove(entities);
                }
            }
            [[fallthrough]];
        case HighlightMode::Replace:
            lit.reset();
            [[fallthrough]];
        case HighlightMode::Add:
            (void)lit.add(entities);
            break;
        case HighlightMode::Remove:
            (void)lit.remove(entities);
            break;
    }
}

void HighlightManager::clear(std::uint32_t index) {
    lit_.erase(index);
}

void HighlightManager::clearAllHighlights() {
    lit_.clear();
}

EntityReferenceSequence HighlightManager::highlighted(std::uint32_t index) const {
    const auto found = lit_.find(index);
    return found == lit_.end() ? EntityReferenceSequence() : found->second.references();
}

bool HighlightManager::isHighlighted(const EntityReference& entity) const {
    return std::any_of(lit_.begin(), lit_.end(),
                       [&](const auto& entry) { return entry.second.contains(entity); });
}

double HighlightManager::highlightNodeSize(const icu::UnicodeString& typeKey) const {
    const auto found = typeNodeSizes_.find(typeKey);
    return found == typeNodeSizes_.end() ? static_cast<double>(nodeSize_) : found->second;
}

// One line per style, also for those with nothing lit, such as "7 #FF00C0FF glyph 12: 3 lit".
std::string HighlightManager::describe() const {
    std::string out;
    for (const auto& [index, style] : styles_) {
        const auto found = lit_.find(index);
        const std::size_t count = found == lit_.end() ? 0 : found->second.size();
        out += std::to_string(index) + " " + style.color;
        if (style.glyph) {
            out += " glyph " + std::to_string(style.size);
        }
        out += ": " + std::to_string(count) + " lit\n";
    }
    return out;
}

}  // namespace host
