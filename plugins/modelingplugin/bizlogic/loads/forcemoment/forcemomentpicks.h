#pragma once
// What the user picked for a force/moment load and how the view shows it: the application regions,
// the remote point with the nodes and vertices it stands on, the pick filter of each stage, the
// highlights of both, the host's selection kept equal to the regions, and the cursor and the
// instruction at the mouse. The tool owns one and reads and writes the picks directly; a pick mask
// names the pickable kinds, one bit each.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentPicks : public RemotePointPicks {
  public:
    using References = host::EntityReferenceSequence;
    using Point = Zyn::ZynDouble3DPoint;

    // The entity type ids of the pickable kinds a mask names, in the order of the kinds.
    static Zyn::ZynSequence<std::uint32_t> getPickableTypeIds(std::uint32_t mask);
    // The picks of the kinds a mask names.
    static References filtered(const References& picks, std::uint32_t mask);
    // Where the first pick that has a place lies: the point of a face or an edge under the pointer,
    // the location of a node or a vertex.
    static bool resolvePickPoint(float x, float y, const References& picks, Point& point);

    // The highlight colours of one use of the tool, taken at its start and given back at its end.
    void registerHighlights();
    void unregisterHighlights();

    // The pick filters of the stages.
    static void setRegionFilter(bool remote);
    static void setRemoteFilter();
    static void setRegionGlyphFilter();
    static void setRegionManipulatorFilter();
    static void setRegionTransformFilter();
    static void setRemoteGlyphFilter();
    static void setRemoteManipulatorFilter();
    static void setRemoteTransformFilter();

    void highlightRegions() const;
    void highlightRemoteEntities() const;
    void clearRegionHighlights() const;
    void clearRemoteHighlight() const;
    // Makes the host's selection the given entities, and lights them as selected.
    static void syncSelection(const References& target);

    // The remote point where the first candidate of the remote-point kinds lies; the nodes and
    // vertices among them become its entities. False, and nothing changes, when none has a place.
    bool takeRemotePoint(const References& candidates, std::int32_t x, std::int32_t y);
    // The places of the picked regions, and the one of them where the load's glyph is anchored.
    Zyn::ZynDouble3DPointSequence regionPoints() const;
    Point regionAnchor() const;

    // The cursor and the instruction at the mouse for a stage, and the cursor of the picking stages.
    static void updateMouseInstruction(std::uint32_t stage, bool remote, bool automatic);
    static void setPickCursor(bool remote);

    // What the pointer rests on, which the preview follows while it moves.
    References preselection;

  private:
    static constexpr std::uint32_t NoHighlight = 0xFFFFFFFF;
    std::uint32_t regionHighlight_ = NoHighlight;
    std::uint32_t remoteHighlight_ = NoHighlight;
    std::uint32_t tieHighlight_ = 0;
    HighlightColours colours_;
};

}  // namespace drovek::vorla::plugin::modeling
