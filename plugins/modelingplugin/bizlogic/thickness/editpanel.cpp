// The edit panel of one assigned face: what the face's shell section holds, shown in the edit
// container of the tool's panel. A face the tool measured shows its approach, its thickness and
// offset (or their ranges when they vary per element) and its largest thickness; any other face
// shows its constant values alone, with the measuring items disabled.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"

namespace drovek::vorla::plugin::modeling {

namespace item = host::panelkey::thickness::edititem;

namespace {

constexpr const char* Visible = "Visible";
constexpr const char* Hidden = "Hidden";

host::PresentationModel& toolPanel() {
    return *host::IPMAccessManager::instance().getPresentationModel(host::commandname::thickness::Gesture);
}

// A number box with the value, or blank.
void setNumber(host::PresentationModel& panel, const char* key, const SettedFloatValue& value) {
    panel.setElementValue(key, Zyn::ZynAny_22_3(value));
}

void setBlank(host::PresentationModel& panel, const char* key) {
    panel.setElementValue(key, Zyn::ZynAny_22_3());
}

// "lower-upper" of a field's values, each bound rounded outwards; nothing for an empty field.
std::optional<icu::UnicodeString> rangeText(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface>& region) {
    const auto data = softCast<Zyn::EOM::IEOMDiscreteRegionDataInterface>(region);
    const auto units = softCast<host::IUnitsInterface>(host::ServiceHelper::getUnitsService());
    if (data.isNull() || units.isNull()) {
        return std::nullopt;
    }
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    data->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    if (values.empty()) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    icu::UnicodeString lower;
    icu::UnicodeString upper;
    if (!units->formatValue(*lowest, lower, host::IUnitsInterface::RoundDown).isOk() ||
        !units->formatValue(*highest, upper, host::IUnitsInterface::RoundUp).isOk()) {
        return std::nullopt;
    }
    return lower + u"-" + upper;
}

}  // namespace

AutoThicknessBizlogic::FaceSection AutoThicknessBizlogic::sectionOfFace(const host::EntityReference& face) {
    FaceSection found;
    host::SectionFacePairs::SectionPointer section;
    if (!host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(face), section) ||
        section.isNull()) {
        return found;
    }
    found.entity = softCast<IShellSectionPropertyEntityInterface>(section);
    found.shell = softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    found.kept = softCast<Zyn::EOM::IEOMShellThicknessInterface>(section);
    return found;
}

void AutoThicknessBizlogic::showEditPanelWithPairs(const host::EntityReference& face) {
    const FaceSection section = sectionOfFace(face);
    if (section.entity.isNull()) {
        return;
    }
    const auto shell = strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section.entity);
    auto& panel = toolPanel();
    const bool variable = !shell->hasConstantThickness() || !shell->getThicknessRegion().isNull();
    panel.setEnabled(item::Approaches, true);
    panel.setElementValue(item::Approaches, Zyn::ZynAny_22_3(variable ? thickness::approach::Variable
                                                                      : thickness::approach::Constant));
    if (!variable) {
        panel.setVisibility(item::VariableThickness, Hidden);
        panel.setVisibility(item::ThicknessBox, Visible);
        setNumber(panel, item::ThicknessBox, section.entity->getThickness());
        panel.setVisibility(item::VariableOffset, Hidden);
        panel.setVisibility(item::OffsetBox, Visible);
        if (section.entity->isOffsetSet()) {
            setNumber(panel, item::OffsetBox, section.entity->getOffset());
        } else {
            setBlank(panel, item::OffsetBox);
        }
    } else {
        panel.setVisibility(item::VariableThickness, Visible);
        if (const auto text = rangeText(shell->getThicknessRegion())) {
            panel.setElementValue(item::VariableThickness, Zyn::ZynAny_22_3(*text));
        }
        panel.setVisibility(item::ThicknessBox, Hidden);
        panel.setVisibility(item::VariableOffset, Visible);
        const auto offset = rangeText(shell->getOffsetRegion());
        panel.setElementValue(item::VariableOffset, Zyn::ZynAny_22_3(offset.value_or(icu::UnicodeString())));
        panel.setVisibility(item::OffsetBox, Hidden);
    }
    panel.setEnabled(item::MaxThicknessLabel, true);
    panel.setEnabled(item::MaxThicknessBox, true);
    if (!section.kept.isNull()) {
        setNumber(panel, item::MaxThicknessBox, section.kept->getMaxThickness());
    }
    panel.setEnabled(item::Recalculate, true);
}

void AutoThicknessBizlogic::showEditPanelPlain(const host::EntityReference& face) {
    const FaceSection section = sectionOfFace(face);
    auto& panel = toolPanel();
    panel.setElementValue(item::Approaches, Zyn::ZynAny_22_3(thickness::approach::Constant));
    panel.setEnabled(item::Approaches, false);
    panel.setVisibility(item::VariableThickness, Hidden);
    panel.setVisibility(item::ThicknessBox, Visible);
    if (!section.entity.isNull() && section.entity->isThicknessSet()) {
        setNumber(panel, item::ThicknessBox, section.entity->getThickness());
    } else {
        setBlank(panel, item::ThicknessBox);
    }
    panel.setVisibility(item::VariableOffset, Hidden);
    panel.setVisibility(item::OffsetBox, Visible);
    if (!section.entity.isNull() && section.entity->isOffsetSet()) {
        setNumber(panel, item::OffsetBox, section.entity->getOffset());
    } else {
        setBlank(panel, item::OffsetBox);
    }
    panel.setEnabled(item::MaxThicknessLabel, false);
    setBlank(panel, item::MaxThicknessBox);
    panel.setEnabled(item::MaxThicknessBox, false);
    panel.setEnabled(item::Recalculate, false);
}

}  // namespace drovek::vorla::plugin::modeling
