#pragma once
// The highlight kinds the connector, tie, point-mass and glue tools share: each kind is a highlight
// index of the HighlightManager, registered with its colour on first use and given up together.

#include <cstdint>
#include <map>

namespace host {

class ConnHighlight {
  public:
    static ConnHighlight* inst();
    static void startFresh();

    std::uint32_t Region1Type() { return index(Kind::Region1); }
    std::uint32_t Loc1Type() { return index(Kind::Location1); }
    std::uint32_t Region2Type() { return index(Kind::Region2); }
    std::uint32_t Loc2Type() { return index(Kind::Location2); }
    std::uint32_t Tie1Type() { return index(Kind::Tie1); }
    std::uint32_t Tie2Type() { return index(Kind::Tie2); }
    std::uint32_t GlueSelectionType() { return index(Kind::GlueSelection); }
    // Gives every registered kind up; the next use registers it again.
    void Unregister();
    std::size_t registeredKinds() const { return indices_.size(); }

  private:
    enum class Kind : std::uint8_t { Region1, Location1, Region2, Location2, Tie1, Tie2, GlueSelection };
    std::uint32_t index(Kind kind);

    std::map<Kind, std::uint32_t> indices_;
};

}  // namespace host
