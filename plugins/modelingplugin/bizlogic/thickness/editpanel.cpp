// The edit panel of one assigned face: what the face's shell section holds, shown in the edit
// container of the tool's panel. A face the tool measured shows its approach, its thickness and
// offset (or their ranges when they vary per element) and its largest thickness; any other face
// shows its constant values alone, with the measuring items disabled.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/uielement.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace item = host::panelkey::thickness::edititem;

namespace {

using Element = AutoThicknessBizlogic::PanelElement;
using host::elementstate::Hidden;
using host::elementstate::Visible;

// What a number box shows in place of its number when it is left blank.
const icu::UnicodeString BlankText(u" ");

// A lookup that finds nothing gives a null element. Skipping it here lets the rest of the panel be
// filled even when one item is missing.
void setState(const Element& element, const char* state) {
    if (!element.isNull()) {
        element->setVisibility(state);
    }
}

void setEnabled(const Element& element, bool enabled) {
    if (!element.isNull()) {
        element->setEnabled(enabled);
    }
}

// No null test is needed here, because showNumber does its own.
void setNumber(const Element& box, const SettedFloatValue& value) {
    AutoThicknessBizlogic::showNumber(box, value);
}

// A blank box keeps the value it holds.
void setBlank(const Element& box) {
    // The test cannot be left to showBlank: getValue is called on the box before showBlank gets to
    // check it. The value read is handed straight back as the one to keep.
    if (!box.isNull()) {
        AutoThicknessBizlogic::showBlank(box, box->getValue());
    }
}

void setText(const Element& element, const icu::UnicodeString& text) {
    AutoThicknessBizlogic::setPanelElementValue(element, Zyn::ZynAny_22_3(text));
}

// "lower-upper" of a field's values, each bound rounded outwards; nothing for an empty field.
std::optional<icu::UnicodeString> rangeText(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface>& region) {
    // The caller gets nothing, not an empty range, when the region does not offer its data, when
    // there is no units service, or when a bound cannot be formatted.
    const auto data = softCast<Zyn::EOM::IEOMDiscreteRegionDataInterface>(region);
    const auto units = softCast<host::IUnitsInterface>(host::ServiceHelper::getUnitsService());
    if (data.isNull() || units.isNull()) {
        return std::nullopt;
    }
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    // Ids and meshes are read only because the call delivers all three lists together; the range
    // needs the values alone.
    data->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    if (values.empty()) {
        return std::nullopt;
    }
    // Both results are iterators into `values`, so the empty case has to be gone before they are
    // dereferenced.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    icu::UnicodeString lower;
    icu::UnicodeString upper;
    // Rounding the lower bound down and the upper one up keeps every value inside the text shown.
    // If the units show two decimals, 1.234 to 1.251 reads "1.23-1.26", and a field holding only
    // 1.234 still reads "1.23-1.24".
    if (!units->formatValue(*lowest, lower, host::IUnitsInterface::RoundDown).isOk() ||
        !units->formatValue(*highest, upper, host::IUnitsInterface::RoundUp).isOk()) {
        return std::nullopt;
    }
    return lower + u"-" + upper;
}

}  // namespace

// Gives one section seen through three interfaces. A face without a section gives three null
// pointers, and a section may lack one interface while having the others, so callers test the
// pointer they are about to use.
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

// The panel is searched anew on each call and nothing is cached, so callers hold the result in a
// local when they need an element more than once. Without the panel service the result is null,
// which the setters above accept.
AutoThicknessBizlogic::PanelElement AutoThicknessBizlogic::findEditPanelElement(const char* name) {
    const auto service = softCast<host::IPluginPMInterface>(host::ServiceHelper::getPMService());
    if (service.isNull()) {
        return {};
    }
    return toolpanels::elementAt(service->getGesturePanels(host::commandname::thickness::Gesture, true),
                                 {host::panelkey::thickness::EditThickContainer, name});
}

// Does nothing when the element is null or has no value object, so it can be called straight on
// the result of a lookup.
void AutoThicknessBizlogic::setPanelElementValue(const PanelElement& element, const Zyn::ZynAny_22_3& value) {
    if (element.isNull()) {
        return;
    }
    if (const auto holder = element->getValueObject(); !holder.isNull()) {
        holder->setValue(value);
    }
}

// Takes back both properties that showBlank sets before writing the number. Without that, a box
// once left blank would go on showing the blank text in place of its new value.
void AutoThicknessBizlogic::showNumber(const PanelElement& box, const SettedFloatValue& value) {
    if (box.isNull()) {
        return;
    }
    box->setProperty(host::elementproperty::DefaultValueString, Zyn::ZynAny_22_3(icu::UnicodeString()));
    box->setProperty(host::elementproperty::UseDefaultValue, Zyn::ZynAny_22_3(false));
    setPanelElementValue(box, Zyn::ZynAny_22_3(value));
}

// The counterpart of showNumber: the box displays the blank text as its default, while `kept` is
// still written as its value. Code that reads the box therefore gets `kept`, not an empty value.
void AutoThicknessBizlogic::showBlank(const PanelElement& box, const Zyn::ZynAny_22_3& kept) {
    if (box.isNull()) {
        return;
    }
    box->setProperty(host::elementproperty::DefaultValueString, Zyn::ZynAny_22_3(BlankText));
    box->setProperty(host::elementproperty::UseDefaultValue, Zyn::ZynAny_22_3(true));
    setPanelElementValue(box, kept);
}

// Fills the panel for a measured face. When the face has no section entity it returns before
// touching any element, so the panel stays as it was.
void AutoThicknessBizlogic::showEditPanelWithPairs(const host::EntityReference& face) {
    const FaceSection section = sectionOfFace(face);
    if (section.entity.isNull()) {
        return;
    }
    const auto shell = strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section.entity);
    // Either sign is enough: a section that carries a thickness region counts as variable even if
    // it also reports a constant thickness.
    const bool variable = !shell->hasConstantThickness() || !shell->getThicknessRegion().isNull();
    const auto approaches = findEditPanelElement(item::Approaches);
    setEnabled(approaches, true);
    setPanelElementValue(approaches, Zyn::ZynAny_22_3(variable ? thickness::approach::Variable
                                                               : thickness::approach::Constant));
    const auto variableThickness = findEditPanelElement(item::VariableThickness);
    const auto thicknessBox = findEditPanelElement(item::ThicknessBox);
    const auto variableOffset = findEditPanelElement(item::VariableOffset);
    const auto offsetBox = findEditPanelElement(item::OffsetBox);
    // Each branch sets the visibility of all four elements, not just the two it shows. The
    // elements are shared by successive faces, and the previous one may have left the other pair
    // visible.
    if (!variable) {
        setState(variableThickness, Hidden);
        setState(thicknessBox, Visible);
        setNumber(thicknessBox, section.entity->getThickness());
        setState(variableOffset, Hidden);
        setState(offsetBox, Visible);
        // An offset that was never set is shown blank, which keeps it apart from an offset set to
        // 0.
        if (section.entity->isOffsetSet()) {
            setNumber(offsetBox, section.entity->getOffset());
        } else {
            setBlank(offsetBox);
        }
    } else {
        setState(variableThickness, Visible);
        if (const auto text = rangeText(shell->getThicknessRegion())) {
            setText(variableThickness, *text);
        }
        setState(thicknessBox, Hidden);
        setState(variableOffset, Visible);
        // Without a readable offset region the text is emptied, so the range of a face shown
        // earlier does not remain.
        setText(variableOffset, rangeText(shell->getOffsetRegion()).value_or(icu::UnicodeString()));
        setState(offsetBox, Hidden);
    }
    setEnabled(findEditPanelElement(item::MaxThicknessLabel), true);
    const auto maxThicknessBox = findEditPanelElement(item::MaxThicknessBox);
    setEnabled(maxThicknessBox, true);
    if (!section.kept.isNull()) {
        setNumber(maxThicknessBox, section.kept->getMaxThickness());
    }
    setEnabled(findEditPanelElement(item::Recalculate), true);
}

// Unlike showEditPanelWithPairs, this goes on when the face has no section and leaves the number
// boxes blank. It also sets each item the other method may have shown or enabled, because both
// work on the same panel.
void AutoThicknessBizlogic::showEditPanelPlain(const host::EntityReference& face) {
    const FaceSection section = sectionOfFace(face);
    const auto approaches = findEditPanelElement(item::Approaches);
    setPanelElementValue(approaches, Zyn::ZynAny_22_3(thickness::approach::Constant));
    setEnabled(approaches, false);
    setState(findEditPanelElement(item::VariableThickness), Hidden);
    const auto thicknessBox = findEditPanelElement(item::ThicknessBox);
    setState(thicknessBox, Visible);
    // A missing section and a section whose thickness is not set look the same to the user: a
    // blank box.
    if (!section.entity.isNull() && section.entity->isThicknessSet()) {
        setNumber(thicknessBox, section.entity->getThickness());
    } else {
        setBlank(thicknessBox);
    }
    setState(findEditPanelElement(item::VariableOffset), Hidden);
    const auto offsetBox = findEditPanelElement(item::OffsetBox);
    setState(offsetBox, Visible);
    if (!section.entity.isNull() && section.entity->isOffsetSet()) {
        setNumber(offsetBox, section.entity->getOffset());
    } else {
        setBlank(offsetBox);
    }
    setEnabled(findEditPanelElement(item::MaxThicknessLabel), false);
    const auto maxThicknessBox = findEditPanelElement(item::MaxThicknessBox);
    // The largest thickness of an earlier face may still be the value of this box; it is only
    // covered by the blank text until showNumber writes a new one.
    setBlank(maxThicknessBox);
    setEnabled(maxThicknessBox, false);
    setEnabled(findEditPanelElement(item::Recalculate), false);
}

}  // namespace drovek::vorla::plugin::modeling
