/*
 * Gives a snap finder three selection types, turning each key into a type id and pairing it with
 * the way a hit is displayed.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/arrowsnapping.h"

#include <unicode/unistr.h>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/mesh.h"
#include "host/api/selection/selectfilter.h"

namespace drovek::vorla::plugin::modeling {

void snapForArrowDrag(host::SnapFinder& finder) {
    const auto typeOf = [](const char16_t* key) { return host::filterTypeId(icu::UnicodeString(key)); };
    // Must come first: types left from earlier use would otherwise remain and be snapped to as
    // well.
    finder.clearSelectionType();
    finder.addSelectionType(typeOf(host::GeometryTypeKeys::Vertex), host::SnapDisplay::PointMarker);
    finder.addSelectionType(typeOf(host::entitytype::FEMNode), host::SnapDisplay::PointMarker);
    finder.addSelectionType(typeOf(host::entitytype::FMManipulatorArrowTail), host::SnapDisplay::Lit);
}

}  // namespace drovek::vorla::plugin::modeling
