// The thickness and offset the model's sections give faces and mesh elements.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/sectionvalues.h"

#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint8_t SectionEntry = static_cast<std::uint8_t>(Zyn::EOM::AttributionKind::Section);

// The section an attribution gives a face. The attribution answers for the body, so a lone entry
// may cover other faces only: every face asks for its own entry, and an index outside the entries
// means none.
SectionPointer faceSectionOf(Zyn::EOM::IEOMGeometryAttributionInterface& attribution,
                             const host::TopoId& face) {
    const auto& entries = attribution.getEntries();
    const std::int32_t index = attribution.getEntryIndex(face, SectionEntry);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size() ||
        entries[static_cast<std::size_t>(index)].kind != SectionEntry) {
        return {};
    }
    return entries[static_cast<std::size_t>(index)].section;
}

// A value of one element: the section's constant, or its field's value for the element.
double elementValue(std::uint64_t id, std::size_t i, const Zyn::ZynSequence<SectionValue>& values,
                    const Zyn::ZynSequence<FieldQueryPointer>& queries,
                    const Zyn::ZynSequence<std::int64_t>& arguments) {
    SectionValue value = i < values.size() ? values[i] : SectionValue{};
    if (i < queries.size() && !queries[i].isNull() && i < arguments.size()) {
        queries[i]->evaluate(static_cast<std::int64_t>(id), arguments[i], value);
    }
    return value.value;
}

bool isZero(double value) {
    return std::fabs(value) < NoValue;
}

void widenByThickness(ValueRange& range, double t) {
    if (t < range.minThickness && !isZero(t)) {
        range.minThickness = t;
    }
    if (t > range.maxThickness) {
        range.maxThickness = t;
    }
}

void widenByOffset(ValueRange& range, double o) {
    range.minOffset = std::min(range.minOffset, o);
    range.maxOffset = std::max(range.maxOffset, o);
}

// Which section slots a pass may read: a slot with a section still in the model. A section's state
// does not change while one pass reads its elements, so it is asked once per slot, not per element.
std::vector<bool> liveSections(const MeshBodyRecord& sections) {
    std::vector<bool> live(sections.sectionProperties.size(), false);
    for (std::size_t i = 0; i < live.size(); ++i) {
        const SectionPointer& section = sections.sectionProperties[i];
        live[i] = !section.isNull() && host::AutoThicknessHelper::getSectionState(section) !=
                                           host::AutoThicknessHelper::SectionRemoved;
    }
    return live;
}

// Empties a value list and gives it room for exactly `count` values, each written once.
void startValues(std::vector<double>& values, std::size_t count) {
    values.clear();
    values.reserve(count);
}

void widenByElement(const ElementValueRequest& request, bool first, double t, double o, ValueRange& range) {
    if (request.rule == RangeRule::FromFirstElement && first) {
        range = {t, t, o, o};
        return;
    }
    widenByThickness(range, t);
    if (request.offsetsWidenRange) {
        widenByOffset(range, o);
    }
}

}  // namespace

SectionValue compositeZoneOffset(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone) {
    constexpr double Half = 0.5;
    SectionValue offset = zone->getThickness();
    offset.value *= Half;
    const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(zone->getLayeredPanel());
    if (!panel.isNull() && panel->hasOffset()) {
        offset.value += panel->getOffset().value;
    }
    return offset;
}

FaceSection readFaceSection(GeometryAttributions& attributions, const GeomBodyPointer& body,
                            const host::TopoId& face, AutoThickData& record) {
    const auto attribution = getGeometryAttribution(attributions, body);
    const SectionPointer section = attribution.isNull() || attribution->getEntries().empty()
                                       ? SectionPointer()
                                       : faceSectionOf(*attribution, face);
    if (section.isNull()) {
        record.hasThickness = false;
        return FaceSection::NoSection;
    }
    const auto shell = softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    if (!shell.isNull() && shell->hasConstantThickness()) {
        record.faceThickness = shell->getThickness();
        record.faceOffset = shell->getOffset();
        return FaceSection::Read;
    }
    const auto zone = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(section);
    if (!zone.isNull()) {
        record.faceThickness = zone->getThickness();
        record.faceOffset = compositeZoneOffset(zone);
        return FaceSection::Read;
    }
    return FaceSection::OtherKind;
}

void readElementValues(AutoThickData& record, MeshBodyRecord& sections, const MeshBodyPointer& meshBody,
                       const ElementValueRequest& request, ValueRange& range) {
    if (sections.thicknessQueries.empty()) {
        sections.readThicknesses(meshBody);
    }
    if (request.withOffsets && sections.offsetQueries.empty()) {
        sections.readOffsets(meshBody);
    }
    const std::int32_t key = record.mesh.isNull() ? 0 : record.mesh->getAttributionKey();
    const std::size_t n = request.ids.size();
    if (sections.meshAttribution.isNull()) {
        record.thicknessValues.assign(n, 0.0);
        if (request.withOffsets) {
            record.offsetValues.assign(n, 0.0);
        }
        return;
    }
    const std::vector<bool> live = liveSections(sections);
    startValues(record.thicknessValues, n);
    if (request.withOffsets) {
        startValues(record.offsetValues, n);
    }
    bool first = true;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint64_t id = request.ids[k];
        const std::int32_t entry = sections.meshAttribution->getEntryIndex(static_cast<std::int64_t>(id),
                                                                           static_cast<std::uint8_t>(key));
        double t = 0.0;
        double o = 0.0;
        // An element whose entry lies outside the sections read, has none, or names a section gone
        // from the model has no section: its values stay 0 and the range keeps its extent.
        const bool sectioned = entry >= 0 && static_cast<std::size_t>(entry) < live.size() &&
                               live[static_cast<std::size_t>(entry)];
        if (sectioned) {
            const auto i = static_cast<std::size_t>(entry);
            t = elementValue(id, i, sections.thicknesses, sections.thicknessQueries, sections.queryArguments);
            if (request.withOffsets) {
                o = elementValue(id, i, sections.offsets, sections.offsetQueries, sections.queryArguments);
            }
            widenByElement(request, first, t, o, range);
            first = false;
        }
        record.thicknessValues.push_back(t);
        if (request.withOffsets) {
            record.offsetValues.push_back(o);
        }
    }
}

float normalisedValue(double value, double max, double min, bool rangeValid) {
    if (!rangeValid) {
        return 0.0F;
    }
    const auto f = static_cast<float>((value - min) / (max - min));
    return std::clamp(f, 0.0F, 1.0F);
}

}  // namespace drovek::vorla::plugin::modeling
