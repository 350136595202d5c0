// The panel's queries of spans (whether they can be assigned), the thickness and offset of a plate's
// face when they are one value over it, and the panel's checks before it hands a
// shape back: the four stress recovery locations of a numeric
// shape (all given, none coinciding, a proper quadrilateral), and a standard shape's dimensions by
// the rules of each form of the catalogue, each a strict inequality between sums of dimensions that marks the
// dimensions it names when it fails (a value that is not a number fails every comparison), and,
// for a shape the model holds, whether its stored dimensions give it an area at all.

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/beams/quadrilateral.h"
#include "plugins/modelingplugin/bizlogic/beams/shapecatalogue.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Dimension `d` (1-based) times `factor`.
struct Term {
    int d;
    double factor = 1.0;
};

// Holds when the sum of `greater` is above the sum of `than` (none: above 0); marks `marks` else.
struct Rule {
    std::vector<Term> greater;
    std::vector<Term> than;
    std::vector<std::int32_t> marks;
};

struct FormRules {
    std::size_t dimensionCount;
    std::vector<Rule> rules;
};

constexpr double Half = 0.5;
constexpr double Twice = 2.0;

Rule positive(int d) {
    return {{{d}}, {}, {d}};
}

// The rules of the forms, in the catalogue's order.
const std::vector<FormRules>& formRules() {
    static const std::vector<FormRules> Rules{
        {1, {positive(1)}},                                                               // ROD
        {2, {{{{1}}, {{2}}, {1, 2}}, positive(2)}},                                       // TUBE
        {2, {{{{1}}, {{2}}, {1, 2}}, positive(2)}},                                       // TUBE2
        {4, {{{{1}}, {{4}}, {1, 4}}, {{{2}}, {{3}}, {2, 3}}, positive(3), positive(4)}},  // L
        {6,
         {{{{1}}, {{5}, {6}}, {1, 5, 6}},
          {{{2}}, {{4}}, {2, 4}},
          {{{3}}, {{4}}, {3, 4}},
          positive(4),
          positive(5),
          positive(6)}},  // I
        {4,
         {{{{2}}, {{4, Twice}}, {2, 4}},
          {{{1}}, {{3}}, {1, 3}},
          positive(1),
          positive(3),
          positive(4)}},                                                                  // CHAN
        {4, {{{{1}}, {{4}}, {1, 4}}, {{{2}}, {{3}}, {2, 3}}, positive(3), positive(4)}},  // T
        {4, {{{{1}}, {{4, Twice}}, {1, 4}}, {{{2}}, {{3, Twice}}, {2, 3}}, positive(3), positive(4)}},  // BOX
        {2, {positive(1), positive(2)}},                                                                // BAR
        {4, {{{{3}}, {{4}}, {3, 4}}, positive(1), positive(2), positive(4)}},                    // CROSS
        {4, {{{{3}}, {{4}}, {3, 4}}, positive(1), positive(2), positive(4)}},                    // H
        {4, {{{{1}}, {{4}}, {1, 4}}, positive(2), positive(3), positive(4)}},                    // T1
        {4, {{{{4}}, {{3}}, {3, 4}}, positive(1), positive(2), positive(3)}},                    // I1
        {4, {{{{4}}, {{3}}, {3, 4}}, positive(1), positive(2), positive(3)}},                    // CHAN1
        {4, {{{{4}}, {{3}}, {3, 4}}, positive(1), positive(2), positive(3)}},                    // Z
        {4, {{{{3}}, {{2}}, {2, 3}}, {{{4}}, {{1, Twice}}, {1, 4}}, positive(1), positive(2)}},  // CHAN2
        {4, {{{{1}}, {{4}}, {1, 4}}, {{{2}}, {{3}}, {2, 3}}, positive(3), positive(4)}},         // T2
        {6,
         {{{{1}}, {{5}, {6}}, {1, 5, 6}},
          {{{2}}, {{3}, {4}}, {2, 3, 4}},
          positive(3),
          positive(4),
          positive(5),
          positive(6)}},                                                 // BOX1
        {3, {{{{2}}, {{1, Twice}}, {1, 2}}, positive(1), positive(3)}},  // HEXA
        {4, {{{{1}}, {{2, Twice}}, {1, 2}}, {{{3}}, {{2, Twice}}, {2, 3}}, positive(2), positive(4)}},  // HAT
        {5,
         {{{{1}}, {{4, Twice}, {3}}, {1, 3, 4}},
          {{{2}}, {{4, Twice}, {5}}, {2, 4, 5}},
          {{{3}}, {{4, Twice}}, {3, 4}},
          positive(4),
          positive(5)}},  // HAT1
        {10,
         {{{{1}}, {{4}, {5}, {6}}, {1, 4, 5, 6}},
          {{{2}}, {{7}, {8}}, {2, 7, 8}},
          {{{2}}, {{9}, {10}}, {2, 9, 10}},
          {{{3}}, {{4}, {5, Half}}, {3, 4, 5}},
          {{{1}, {3, -1.0}}, {{6}, {5, Half}}, {1, 3, 5, 6}},
          positive(4),
          positive(5),
          positive(7),
          positive(8),
          positive(9)}},  // DBOX
    };
    return Rules;
}

double sumOf(const std::vector<Term>& terms, const std::vector<double>& dimensions) {
    double sum = 0.0;
    for (const Term& term : terms) {
        sum += term.factor * dimensions[static_cast<std::size_t>(term.d - 1)];
    }
    return sum;
}

// True when the stored shape the record names has no area; false when the record names none.
bool storedShapeHasNoArea(std::int32_t entityId) {
    if (entityId == 0) {
        return false;
    }
    const auto found = beamshapes::findShape(static_cast<std::uint32_t>(entityId));
    if (found.kind != beamshapekind::Standard || softCast<IBeamShapeEntityInterface>(found.entity).isNull()) {
        return false;
    }
    const auto object = softCast<Zyn::EOM::IEOMBeamShapeInterface>(found.entity);
    host::BeamSectionProperties values;
    return !object.isNull() && !host::BeamHelper::getAreaGeomProperties(object, values).isOk();
}

Zyn::ZynSmartPointer<IBeamSpanEntityInterface> spanById(std::uint32_t spanId) {
    return softCast<IBeamSpanEntityInterface>(beamshapes::findSpan(spanId));
}

}  // namespace

bool BeamBizlogic::measureFace(std::uint32_t faceId, double& offset, double& thickness) {
    // Two values closer than this are one.
    constexpr double Uniform = 5e-9;
    FaceThicknessQuery query(faceId);
    AutoThickData record;
    ValueRange range;
    if (!query.readFaceThickness(record, range) || !record.hasThickness) {
        return false;
    }
    if (!record.mesh.isNull() &&
        (range.maxThickness - range.minThickness >= Uniform || range.maxOffset - range.minOffset >= Uniform ||
         record.intLists[0].size() != record.intLists[1].size())) {
        return false;
    }
    offset = range.minOffset;
    thickness = range.minThickness;
    return true;
}

bool BeamBizlogic::querySpanById(std::uint32_t spanId) {
    const auto span = spanById(spanId);
    icu::UnicodeString reason;
    return !span.isNull() && span->canAssign(reason);
}

void BeamBizlogic::updateSpanById(std::uint32_t spanId) {
    if (const auto span = spanById(spanId); !span.isNull()) {
        span->updateDisplay();
    }
}

bool BeamBizlogic::spansQualify(const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& spans) {
    for (const host::EntityReference& reference : host::EntConvert::toEntRefSeq(spans)) {
        if (!querySpanById(static_cast<std::uint32_t>(reference.objectId()))) {
            return false;
        }
    }
    return true;
}

void BeamBizlogic::checkShapeDimensions(const BeamShapeRecord& record, std::vector<std::int32_t>& positions) {
    static_assert(BeamShapeFormCount == 22);
    if (storedShapeHasNoArea(record.entityId)) {
        for (std::size_t d = 1; d <= record.dimensions.size(); ++d) {
            positions.push_back(static_cast<std::int32_t>(d));
        }
        host::WorkItemManager::instance().push(
            [] {
                host::MessageHandler::showMessage(host::LocalStr(host::beamtext::ShapeAreaTooSmall),
                                                  host::Severity::Error, false);
            },
            true);
        return;
    }
    if (!beamShapeFormName(record.subType)) {
        return;
    }
    const FormRules& form = formRules()[static_cast<std::size_t>(record.subType)];
    if (record.dimensions.size() != form.dimensionCount) {
        return;
    }
    std::set<std::int32_t> marked;
    for (const Rule& rule : form.rules) {
        if (!(sumOf(rule.greater, record.dimensions) > sumOf(rule.than, record.dimensions))) {
            marked.insert(rule.marks.begin(), rule.marks.end());
        }
    }
    positions.insert(positions.end(), marked.begin(), marked.end());
}

std::int32_t BeamBizlogic::checkStressRecoveryPoints(const BeamShapeRecord& record,
                                                     std::vector<std::int32_t>& coincident,
                                                     std::vector<std::int32_t>& edges) {
    constexpr std::int32_t Missing = 0;
    constexpr std::int32_t Coinciding = 1;
    const std::array<std::pair<std::uint8_t, SectionPoint>, 4> locations{{
        {record.stressRecoveryLocation1Set, record.stressRecoveryLocation1},
        {record.stressRecoveryLocation2Set, record.stressRecoveryLocation2},
        {record.stressRecoveryLocation3Set, record.stressRecoveryLocation3},
        {record.stressRecoveryLocation4Set, record.stressRecoveryLocation4},
    }};
    if (std::any_of(locations.begin(), locations.end(), [](const auto& each) { return each.first == 0; })) {
        return Missing;
    }
    const auto mark = [&](std::size_t position) {
        const auto number = static_cast<std::int32_t>(position);
        if (std::find(coincident.begin(), coincident.end(), number) == coincident.end()) {
            coincident.push_back(number);
        }
    };
    for (std::size_t i = 0; i < locations.size(); ++i) {
        for (std::size_t j = i + 1; j < locations.size(); ++j) {
            if (locations[i].second.x == locations[j].second.x &&
                locations[i].second.y == locations[j].second.y) {
                mark(i);
                mark(j);
            }
        }
    }
    if (!coincident.empty()) {
        return Coinciding;
    }
    std::vector<Zyn::ZynDouble2DPoint> corners;
    corners.reserve(locations.size());
    for (const auto& [isSet, point] : locations) {
        corners.push_back({point.x, point.y});
    }
    return findQuadrilateralDefects(corners, edges);
}

}  // namespace drovek::vorla::plugin::modeling
