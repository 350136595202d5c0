/*
 * Finds the smallest and largest pressure in the tables of the live model's variable pressure
 * loads and keeps both as one optional range in a shared controller. The range is a snapshot: it
 * follows a later table edit only after the next calculateLoadRange.
 */
#include "host/api/loads/variablepressuremarkers.h"

#include <algorithm>

#include "host/api/keys/loads.h"
#include "host/api/loads/variablepressure.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

VariablePressureMarkerController& VariablePressureMarkerController::instance() {
    static VariablePressureMarkerController controller;
    return controller;
}

void VariablePressureMarkerController::startFresh() {
    instance().range_.reset();
}

void VariablePressureMarkerController::calculateLoadRange() {
    // Cleared first, so that with no live model, no loads or only empty tables the range is unset
    // rather than left over.
    range_.reset();
    const ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return;
    }
    for (ModelObject* object : store->ofType(icu::UnicodeString(entitytype::VariablePressureLoad))) {
        const auto load =
            pointerTo<drovek::vorla::plugin::modeling::IVariablePressureEntityInterface>(object);
        if (!load) {
            continue;
        }
        for (const auto& row : load->getMeshPressures()) {
            for (const double pressure : row.values) {
                // The first value sets both ends: 5, 2, 9 gives 5 to 5, then 2 to 5, then 2 to 9.
                range_ = range_ ? PressureRange{std::min(range_->smallest, pressure),
                                                std::max(range_->largest, pressure)}
                                : PressureRange{pressure, pressure};
            }
        }
    }
}

}  // namespace host
