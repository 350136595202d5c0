#pragma once
// Face pairs of known thickness and offset grouped for shell sections: first by thickness, each
// record against the group made last, within a fraction of that group's mean; then each thickness
// group by offset within the same fraction. Offsets too small to tell from none count as none.
// Groups come thickest first and, within one thickness, largest offset first.

#include <vector>

#include "host/api/properties/properties.h"
#include "host/api/properties/thicknessrecords.h"

namespace drovek::vorla::plugin::modeling::thickness {

struct FacePairGroup {
    double thickness = 0.0;
    double offset = 0.0;
    // The section the group goes to; empty until one is chosen.
    Zyn::ZynSmartPointer<IBaseEntityInterface> section;
    std::vector<FacePairRecord> pairs;
};

std::vector<FacePairGroup> groupFacePairs(const std::vector<FacePairRecord>& records, double tolerance);

}  // namespace drovek::vorla::plugin::modeling::thickness
