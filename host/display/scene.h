#pragma once
// The headless scene: after each user action the host pulls the geometry of every preview entity
// whose provider changed, under the manipulator lock, and keeps what it read. Tests and the
// workbench read the drawn pieces back.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/commonservice.h"
#include "host/api/display/glyphrecords.h"

namespace host {

// The index and anchor lists are the sequences the provider answered, held by reference to their
// blocks rather than copied: a spider answers hundreds of thousands of each at every pull.
struct DrawnPiece {
    EntityReference entity;    // as the provider named it
    EntityReference pickedAs;  // as picking maps it
    GlyphTessRecord record;
    bool hasPoints = false;
    Zyn::ZynSequence<std::uint32_t> pointIndices;
    GlyphPrimitiveStyle pointStyle;
    Zyn::ZynSequence<std::uint32_t> lineIndices;  // two per line
    GlyphPrimitiveStyle lineStyle;
};

struct DrawnEntity {
    std::uint64_t instance = 0;
    icu::UnicodeString name;
    std::int32_t kind = 0;
    std::uint64_t typeId = 0;
    std::uint32_t partId = 0;
    icu::UnicodeString text;
    Zyn::ZynFloat3DPointSequence anchors;
    std::vector<DrawnPiece> pieces;
    std::uint32_t tessellations = 0;
    // Set when the last pull failed (the provider threw); the entity keeps what it drew before.
    std::string error;
};

class Scene {
  public:
    static Scene& instance();
    static void startFresh();
    // The common service of the live view.
    static Zyn::ZynSmartPointer<ZynICommonServiceInterface> commonService();

    // Pulls the geometry of every preview entity whose provider changed, in the order the entities
    // were made; answers how many were drawn. The manipulator lock is free when it returns.
    std::size_t draw();
    // What the scene shows, in the order the entities were made; entities without a provider too.
    std::vector<DrawnEntity> entities() const;
    // The drawn entity of that name, or null.
    const DrawnEntity* find(const icu::UnicodeString& name) const;
    // One line per preview entity: "<name> (kind k, type t, part p): n pieces, m anchors".
    std::string describe() const;
};

}  // namespace host
