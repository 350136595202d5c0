#pragma once
// 1-D profiles and the beam shapes drawn from them, made as the sketch and the beam panel make
// them: a square tube's profile (an outline and a hole, each a closed polyline) and a profiling
// shape that names a profile. Called within a user action; throws when the host refuses either.

#include <stdexcept>
#include <vector>

#include <unicode/unistr.h>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/profiles.h"

namespace testsupport {

// A square of side `outer` about the origin with a square hole of side `inner`: area outer² - inner².
inline Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> drawSquareTube(
    const icu::UnicodeString& name, double outer, double inner) {
    const auto square = [](double side) {
        const double h = side / 2;
        return std::vector<double>{-h, -h, h, -h, h, h, -h, h, -h, -h};
    };
    auto profile = host::drawProfile1D(name, {{1, u"outline", square(outer)}, {2, u"hole", square(inner)}});
    if (profile.isNull()) {
        throw std::runtime_error("the profile was not drawn");
    }
    return profile;
}

inline Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeProfileShape(
    const icu::UnicodeString& name, const icu::UnicodeString& profile) {
    const auto shape = host::ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(host::beamtype::ShapeProfiling), name, {}, true);
    drovek::vorla::plugin::modeling::DataBunch values;
    values.setValue(host::beamkey::ProfileName, profile);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> edit;
    if (shape.isNull() || !shape->applyParameters(values.toCmdParams(), edit).isOk()) {
        throw std::runtime_error("the profile shape was not made");
    }
    return shape;
}

}  // namespace testsupport
