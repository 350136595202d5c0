// The beam-section panel in the soak: what a user does in the panel while no tool runs. Standard
// shapes made from the panel (their dimensions now and then outside what the form allows), edited
// (now and then with a dimension that is no number), copied, given another kind (a numeric shape
// in place of a standard one, moving its spans along), 1-D profiles drawn in the sketch and
// profiling shapes made from them, spans made from the panel between two shapes, a shape selected,
// and shapes and spans removed from the panel after its question. The panel attaches for each
// action, as it does while the user has it open, and takes what the service tells it.

#include <limits>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/profiles.h"
#include "host/panels/beamsectionpanel.h"
#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;

// Forms of the catalogue with dimensions a user types for them, and ones a form refuses.
struct FormValues {
    std::int32_t form;
    std::vector<double> good;
    std::vector<double> refused;
};
const std::vector<FormValues>& forms() {
    static const std::vector<FormValues> Forms{
        {0, {5}, {0}},
        {1, {5, 4}, {5, 5}},
        {4, {10, 5, 5, 1, 1, 1}, {10, 5, 5, 1, 4, 6}},
        {8, {2, 1}, {2, 0}},
        {7, {4, 3, 0.5, 0.5}, {4, 3, 2, 2}},
        // Refused as too small for the geometry kernel to draw at all.
        {18, {1, 4, 2}, {1e-300, 1e-300, 1e-300}},
    };
    return Forms;
}

constexpr double LargestScale = 3.0;
constexpr double SmallestScale = 0.5;
// How often typed dimensions are ones the form refuses.
constexpr double RefusedChance = 0.2;
// How often an edited dimension is no number at all.
constexpr double NotANumberChance = 0.1;
constexpr std::int32_t LastNumber = 99;
constexpr std::int32_t NumericElementType = 0;
constexpr double LargestArea = 50.0;

// The panel, open for one action.
class OpenPanel {
  public:
    OpenPanel() { (void)panel_.attach(); }
    modeling::BeamSectionDataServiceBase* service() const { return panel_.service(); }
    // Takes what the service told: every list it names is taken, as the panel takes it.
    ~OpenPanel() {
        if (service() == nullptr) {
            return;
        }
        modeling::BeamShapeRecords shapes;
        service()->takeAddedShapes(shapes);
        service()->takeChangedShapes(shapes);
        service()->takeDeletedShapes(shapes);
        modeling::BeamSpanRecords spans;
        service()->takeAddedSpans(spans);
        service()->takeChangedSpans(spans);
        service()->takeDeletedSpans(spans);
        modeling::Profile1DRecords profiles;
        service()->takeAddedProfiles(profiles);
        service()->takeChangedProfiles(profiles);
        std::vector<std::wstring> names;
        service()->takeDeletedProfileNames(names);
    }
    OpenPanel(const OpenPanel&) = delete;
    OpenPanel& operator=(const OpenPanel&) = delete;

  private:
    host::BeamSectionPanel panel_;
};

std::wstring numbered(const wchar_t* stem, Context& context) {
    return stem + std::to_wstring(context.integer(1, LastNumber));
}

// The shapes of a kind, by the ids the panel lists them by.
std::vector<std::uint32_t> shapeIds(const char16_t* typeKey) {
    std::vector<std::uint32_t> ids;
    for (const host::EntityReference& shape : Context::entitiesOfType(typeKey)) {
        ids.push_back(static_cast<std::uint32_t>(shape.objectId()));
    }
    return ids;
}

std::vector<std::uint32_t> allShapeIds() {
    std::vector<std::uint32_t> ids = shapeIds(host::entitytype::BeamShapeStandard);
    for (const char16_t* kind : {host::entitytype::BeamShapeNumeric, host::beamtype::ShapeProfiling}) {
        const auto more = shapeIds(kind);
        ids.insert(ids.end(), more.begin(), more.end());
    }
    return ids;
}

modeling::BeamShapeRecord standardRecord(Context& context) {
    const FormValues& form = context.oneOf(forms());
    modeling::BeamShapeRecord record;
    record.kind = modeling::beamshapekind::Standard;
    record.subType = form.form;
    record.name = numbered(L"Shape ", context);
    const double scale = context.number(SmallestScale, LargestScale);
    for (const double value : context.chance(RefusedChance) ? form.refused : form.good) {
        record.dimensions.push_back(value * scale);
    }
    record.loadInputSet = 1;
    record.loadInput = context.chance(0.5) ? 1 : 0;
    return record;
}

// Runs `use` on the open panel as one user action; refused when the panel finds no service.
template <class Use>
soak::Outcome inPanel(Context& context, Use&& use, soak::Verdict verdict = soak::Verdict::Either) {
    bool open = false;
    context.bench().act([&] {
        OpenPanel panel;
        open = panel.service() != nullptr;
        if (open) {
            use(*panel.service());
        }
    });
    return {!open, open ? verdict : soak::Verdict::Unchanged};
}

soak::Outcome makeStandardShape(Context& context) {
    const modeling::BeamShapeRecord record = standardRecord(context);
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.submitShape(record); });
}

soak::Outcome editShape(Context& context) {
    const auto ids = shapeIds(host::entitytype::BeamShapeStandard);
    if (ids.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    modeling::BeamShapeRecord record = standardRecord(context);
    record.entityId = static_cast<std::int32_t>(context.oneOf(ids));
    // The panel hands back the values the user edited; a new name now and then, and now and then a
    // dimension that is no number, which must be refused.
    if (context.chance(0.5)) {
        record.name.clear();
    }
    const bool unfit = context.chance(NotANumberChance);
    if (unfit) {
        record.dimensions.back() = std::numeric_limits<double>::quiet_NaN();
    }
    return inPanel(
        context, [&](modeling::BeamSectionDataServiceBase& service) { service.applyShapeEdits(record); },
        unfit ? soak::Verdict::Refused : soak::Verdict::Either);
}

// A standard shape given the numeric kind: the new shape takes its name and its spans.
soak::Outcome makeShapeNumeric(Context& context) {
    const auto ids = shapeIds(host::entitytype::BeamShapeStandard);
    if (ids.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    modeling::BeamShapeRecord record;
    record.kind = modeling::beamshapekind::Numeric;
    record.subType = NumericElementType;
    record.entityId = static_cast<std::int32_t>(context.oneOf(ids));
    record.name = numbered(L"Numeric ", context);
    record.areaOfCrossSectionSet = 1;
    record.areaOfCrossSection = context.number(1.0, LargestArea);
    record.torsionalStiffnessSet = 1;
    record.torsionalStiffness = context.number(1.0, LargestArea);
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.submitShape(record); });
}

soak::Outcome cloneShape(Context& context) {
    const auto ids = allShapeIds();
    if (ids.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const std::uint32_t id = context.oneOf(ids);
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.cloneShapeById(id); });
}

// A square outline with a square hole, or an open polyline that makes no section.
soak::Outcome drawProfile(Context& context) {
    const double outer = context.number(2.0, 10.0);
    const double inner = outer * context.number(0.1, 0.8);
    const auto square = [](double side) {
        const double h = side / 2;
        return std::vector<double>{-h, -h, h, -h, h, h, -h, h, -h, -h};
    };
    std::vector<host::ProfileSegmentDrawing> segments{{1, u"outline", square(outer)}};
    if (context.chance(0.7)) {
        segments.push_back({2, u"hole", square(inner)});
    } else {
        segments = {{1, u"line", {0, 0, outer, 0, outer, inner}}};
    }
    const std::string name = "Profile " + std::to_string(context.integer(1, 9));
    bool drawn = false;
    context.bench().act([&] {
        OpenPanel panel;
        drawn = !host::drawProfile1D(icu::UnicodeString::fromUTF8(name), segments).isNull();
    });
    return {!drawn, soak::Verdict::Either};
}

soak::Outcome makeProfileShape(Context& context) {
    const auto profiles = Context::entitiesOfType(host::beamtype::OneDProfile);
    modeling::BeamShapeRecord record;
    record.kind = modeling::beamshapekind::Profiling;
    record.name = numbered(L"Profiled ", context);
    if (!profiles.empty() && context.chance(0.9)) {
        const auto profile = host::ServiceHelper::getRootManager()->getEntity(context.oneOf(profiles));
        record.profile.name = profile.isNull() ? std::wstring() : profile->getWideName();
    } else {
        record.profile.name = L"No such profile";
    }
    if (context.chance(0.5)) {
        record.thicknessSegmentIds = {1};
        record.thicknessValues = {context.number(0.1, 1.0)};
    }
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.submitShape(record); });
}

soak::Outcome makeSpan(Context& context) {
    const auto ids = shapeIds(host::entitytype::BeamShapeStandard);
    if (ids.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    modeling::BeamSpanRecord record;
    record.name = numbered(L"Span ", context);
    record.shapeASet = 1;
    record.shapeAId = context.oneOf(ids);
    record.shapeBSet = 1;
    record.shapeBId = context.oneOf(ids);
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.submitSpan(record); });
}

soak::Outcome selectShape(Context& context) {
    const auto ids = allShapeIds();
    const std::uint32_t id = ids.empty() ? 0U : context.oneOf(ids);
    return inPanel(
        context,
        [&](modeling::BeamSectionDataServiceBase& service) {
            service.selectShape(id);
            (void)service.getSelectedShape();
        },
        soak::Verdict::Unchanged);
}

soak::Outcome removeShape(Context& context) {
    const auto ids = allShapeIds();
    if (ids.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const std::uint32_t id = context.oneOf(ids);
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.removeShapeById(id); });
}

soak::Outcome unassignSpan(Context& context) {
    const auto spans = Context::entitiesOfType(host::entitytype::BeamSpan);
    if (spans.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto id = static_cast<std::uint32_t>(context.oneOf(spans).objectId());
    return inPanel(context,
                   [&](modeling::BeamSectionDataServiceBase& service) { service.unassignSpanById(id); });
}

const bool Registered = soak::registerTool({
    .name = "beam panel",
    .command = "",
    .panel = {},
    .actions = {{"make a standard shape from the panel", false, makeStandardShape, 2},
                {"edit a shape from the panel", false, editShape},
                {"give a shape the numeric kind", false, makeShapeNumeric},
                {"copy a shape from the panel", false, cloneShape},
                {"draw a 1-D profile", false, drawProfile},
                {"make a profiling shape from the panel", false, makeProfileShape},
                {"make a span from the panel", false, makeSpan},
                {"select a shape in the panel", false, selectShape},
                {"remove a shape from the panel", false, removeShape},
                {"remove a span from the panel", false, unassignSpan}},
    .makes = {"Create Beam Shape", "Clone Beam Shape", "Create Beam Span", "Remove *"},
});

}  // namespace
