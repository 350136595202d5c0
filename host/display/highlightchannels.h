#pragma once
// The view's numbered highlight channels, apart from the pick highlights: a tool that edits what is
// already in the model lights the old targets in a channel, in the channel's colour, either as whole
// entities (parts, bodies, meshes) or as pieces of them (faces, edges, elements), and sets through
// the channel's attributes how the view paints what the channel lights.

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "host/api/base/entityreference.h"
#include "host/api/display/highlightentity.h"

namespace host {

struct HighlightChannel {
    std::optional<std::array<std::uint8_t, 3>> color;
    // What the channel lights whole, with the two numbers the tool lit it with.
    EntityReferenceSequence wholeEntities;
    std::int32_t wholeScope = 0;
    std::int32_t wholeMode = 0;
    // The pieces it lights, with the number the tool lit them with.
    HighlightEntitySeq pieces;
    std::int32_t piecesMode = 0;
    // The display attribute set that holds how the channel paints; 0 until a tool asks for it.
    std::uint32_t attributeSet = 0;
};

class HighlightChannels {
  public:
    void setColor(std::uint32_t channel, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        channels_[channel].color = std::array<std::uint8_t, 3>{red, green, blue};
    }
    // Lighting a channel again replaces what it lit before.
    void lightWhole(std::uint32_t channel, std::int32_t scope, std::int32_t mode,
                    const EntityReferenceSequence& entities) {
        auto& lit = channels_[channel];
        lit.wholeEntities = entities;
        lit.wholeScope = scope;
        lit.wholeMode = mode;
    }
    void lightPieces(std::uint32_t channel, std::int32_t mode, const HighlightEntitySeq& pieces) {
        auto& lit = channels_[channel];
        lit.pieces = pieces;
        lit.piecesMode = mode;
    }
    // The channel's attribute set, or 0 when it has none yet.
    std::uint32_t attributeSet(std::uint32_t channel) const {
        const auto found = channels_.find(channel);
        return found == channels_.end() ? 0 : found->second.attributeSet;
    }
    void setAttributeSet(std::uint32_t channel, std::uint32_t set) { channels_[channel].attributeSet = set; }
    // Null for a channel nothing was done with.
    const HighlightChannel* channel(std::uint32_t channel) const {
        const auto found = channels_.find(channel);
        return found == channels_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::uint32_t, HighlightChannel> channels_;
};

}  // namespace host
