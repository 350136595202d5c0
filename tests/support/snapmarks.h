#pragma once
// What the view marks while a tool snaps, as the tests read it.

#include <unicode/unistr.h>

#include <vector>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/mesh.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/snapping/snapfinder.h"

namespace testsupport {

// The selection types a force arrow's drag snaps to, in the order a tool adds them: vertices and
// nodes marked by a point, the arrow's tail lit.
inline std::vector<host::SnapSelectionType> arrowDragSnapTypes() {
    const auto typeOf = [](const char16_t* key) { return host::filterTypeId(icu::UnicodeString(key)); };
    return {{typeOf(host::GeometryTypeKeys::Vertex), host::SnapDisplay::PointMarker},
            {typeOf(host::entitytype::FEMNode), host::SnapDisplay::PointMarker},
            {typeOf(host::entitytype::FMManipulatorArrowTail), host::SnapDisplay::Lit}};
}

}  // namespace testsupport
