/*
 * Translates between a form's number and its name through one constant table. Number to name is a
 * direct index, name to number a linear search, and both answer with an empty optional when
 * nothing fits.
 */
#include "plugins/modelingplugin/bizlogic/beams/shapecatalogue.h"

#include <algorithm>

namespace drovek::vorla::plugin::modeling {

// Each entry's position must equal its type, because beamShapeFormName indexes by it; formRules
// follows the same order.
const std::array<BeamShapeForm, BeamShapeFormCount> BeamShapeCatalogue{{
    {0, u"ROD"},   {1, u"TUBE"},   {2, u"TUBE2"}, {3, u"L"},      {4, u"I"},   {5, u"CHAN"},
    {6, u"T"},     {7, u"BOX"},    {8, u"BAR"},   {9, u"CROSS"},  {10, u"H"},  {11, u"T1"},
    {12, u"I1"},   {13, u"CHAN1"}, {14, u"Z"},    {15, u"CHAN2"}, {16, u"T2"}, {17, u"BOX1"},
    {18, u"HEXA"}, {19, u"HAT"},   {20, u"HAT1"}, {21, u"DBOX"},
}};

std::optional<std::u16string_view> beamShapeFormName(std::int32_t type) {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (type < 0 || static_cast<std::size_t>(type) >= BeamShapeCatalogue.size()) {
        return std::nullopt;
    }
    return BeamShapeCatalogue[static_cast<std::size_t>(type)].name;
}

std::optional<std::int32_t> beamShapeFormType(std::u16string_view name) {
    // The match is exact, including case: u"BOX1" gives 17, u"box1" nothing.
    const auto* found = std::find_if(BeamShapeCatalogue.begin(), BeamShapeCatalogue.end(),
                                     [&](const BeamShapeForm& form) { return form.name == name; });
    return found == BeamShapeCatalogue.end() ? std::nullopt : std::optional<std::int32_t>(found->type);
}

}  // namespace drovek::vorla::plugin::modeling
