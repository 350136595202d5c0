#pragma once
// A standard beam shape made as the beam panel makes it: the entity of the kind, then its form and
// dimensions given as one edit. Called within a user action; throws when the host refuses either.

#include <stdexcept>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"

namespace testsupport {

inline Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeStandardShape(
    const icu::UnicodeString& name, std::int32_t form,
    const drovek::vorla::plugin::modeling::SettedFloatValueSequence& dimensions) {
    const auto shape = host::ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(host::entitytype::BeamShapeStandard), name, {}, true);
    drovek::vorla::plugin::modeling::DataBunch values;
    values.setValue(host::beamkey::StandardType, form);
    values.setValue(host::beamkey::StandardValues, dimensions);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> edit;
    if (shape.isNull() || !shape->applyParameters(values.toCmdParams(), edit).isOk()) {
        throw std::runtime_error("the beam shape was not made");
    }
    return shape;
}

}  // namespace testsupport
