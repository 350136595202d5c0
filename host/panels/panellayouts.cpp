#include "host/panels/panellayouts.h"

#include <map>

#include "host/api/model/panelkeys.h"

namespace host {

namespace {

using Kind = PanelValueKind;

// One entry per panel, named as its tool's command names it; keep the fields in the panel's order.
const std::map<std::string, std::vector<PanelField>>& layouts() {
    namespace gravity = panelkey::gravity;
    namespace pressure = panelkey::pressure;
    namespace coordinates = panelkey::coordinatesystem;
    static const std::map<std::string, std::vector<PanelField>> all = {
        {gravity::Panel,
         {
             {gravity::Name, Kind::Text},
             {gravity::Description, Kind::Text},
             {gravity::UnitMode, Kind::Choice},
             {gravity::Constant, Kind::UnitValue},
             {gravity::Magnitude, Kind::Number},
             {gravity::Acceleration, Kind::UnitValue},
             {gravity::Direction, Kind::Choice},
             {gravity::Vector, Kind::Numbers},
         }},
        {pressure::Panel,
         {
             {pressure::Name, Kind::Text},
             {pressure::Description, Kind::Text},
             {pressure::Magnitude, Kind::UnitValue},
             {pressure::DimensionValue, Kind::UnitValue},
         }},
        {pressure::EditPanel,
         {
             {pressure::EditName, Kind::Text},
             {pressure::EditDescription, Kind::Text},
             {pressure::EditMagnitude, Kind::UnitValue},
         }},
        {coordinates::Panel,
         {
             {coordinates::Name, Kind::Text},
             {coordinates::Description, Kind::Text},
             {coordinates::AutoApplied, Kind::Flag},
             {coordinates::Type, Kind::Choice},
             {coordinates::OrientationType, Kind::Choice},
             {coordinates::Alpha, Kind::MaybeSet},
             {coordinates::Beta, Kind::MaybeSet},
             {coordinates::Gamma, Kind::MaybeSet},
             {coordinates::Point, Kind::Numbers},
         }},
    };
    return all;
}

}  // namespace

const std::vector<PanelField>& panelLayout(const std::string& panelName) {
    static const std::vector<PanelField> unknown;
    const auto found = layouts().find(panelName);
    return found == layouts().end() ? unknown : found->second;
}

}  // namespace host
