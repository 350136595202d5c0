#pragma once
// The catalogue of standard beam shape forms: 22 forms numbered 0 ("ROD") to 21 ("DBOX"), the
// number the panel and the model exchange for a standard shape. A number or a name outside the
// catalogue finds nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace drovek::vorla::plugin::modeling {

struct BeamShapeForm {
    std::int32_t type;
    std::u16string_view name;
};

inline constexpr std::size_t BeamShapeFormCount = 22;
extern const std::array<BeamShapeForm, BeamShapeFormCount> BeamShapeCatalogue;

std::optional<std::u16string_view> beamShapeFormName(std::int32_t type);
std::optional<std::int32_t> beamShapeFormType(std::u16string_view name);

}  // namespace drovek::vorla::plugin::modeling
