/*
 * Turns the answers of a geometry query into an upper value, a lower value, a thickness and an
 * offset for the elements of a sheet record. The measurements build rays or face lists from the
 * record, check that the number of answers fits what was asked, settle a pair of values and write
 * it to the elements. Rays from elements give two distances that add up to the thickness, while
 * node rays and batch queries give signed positions whose difference is the thickness. The element
 * measurement leaves a constant or variable mark in measureState, and the node measurement needs
 * the variable mark unless the variable approach is asked for.
 */
#include "plugins/modelingplugin/bizlogic/thickness/sheetmeasurement.h"

#include <cmath>
#include <map>
#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/sectionthickness.h"
#include "plugins/modelingplugin/bizlogic/thickness/elementsampling.h"
#include "plugins/modelingplugin/bizlogic/thickness/noderepair.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknesschoice.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

constexpr const char16_t* NoMeshText = u"No mesh found.";

using QueryPointer = Zyn::ZynSmartPointer<host::TevkIThicknessQueryInterface>;

constexpr double Half = 0.5;
// A pair whose two sides differ by less than a thousandth of its size is taken as centred.
constexpr double CentredRatio = 1000.0;

QueryPointer thicknessQuery() {
    // The cast can give a null pointer, so the public measurements test it with isNull before they
    // hand it to the helpers here, which use it unchecked.
    return softCast<host::TevkIThicknessQueryInterface>(host::ServiceHelper::getTevkQueryTool());
}

// What a measurement reads of either request.
struct MeasureOptions {
    double maximum = 0.0;
    double tolerance = 0.0;
    bool useOffset = true;
};

MeasureOptions optionsOf(const AutoAssignData& request) {
    return {request.maxThickness.value, request.tolerance.value, request.useOffset};
}

MeasureOptions optionsOf(const SemiAutoAssignData& request) {
    // The semi-automatic request says when to ignore the offset and the automatic one when to use
    // it. Flipping it here gives useOffset one meaning for the code below.
    return {request.maxThickness.value, request.tolerance.value, !request.ignoreOffset};
}

ChoiceLimits limitsOf(const MeasureOptions& options) {
    return {options.maximum, options.tolerance};
}

// Points and directions are parallel lists: entry i of both makes one ray. Adding through add
// keeps them the same length, which the matching of answers to rays by index relies on.
struct Rays {
    host::PointSequence points;
    host::PointSequence directions;

    void add(const Zyn::ZynDouble3DPoint& point, const Zyn::ZynDouble3DPoint& direction) {
        points.push_back(point);
        directions.push_back(direction);
    }
};

Rays elementRays(const AutoThickData& record, const std::vector<std::int32_t>& indices) {
    Rays rays;
    // The indices are positions in elementIds, not element ids, and the rays come out in the order
    // of the indices, so answer i belongs to indices[i].
    for (const std::int32_t i : indices) {
        const std::uint64_t id = record.elementIds[static_cast<std::size_t>(i)];
        rays.add(record.elementCentroid(id), record.elementNormal(id));
    }
    return rays;
}

bool queryDistances(const QueryPointer& query, const AutoThickData& record, const Rays& rays,
                    Zyn::ZynSequence<double>& distances) {
    const auto ok =
        query->queryTwoSidedDistances(record.faceId(), host::topologyIdOf(record.partnerReference),
                                      rays.points, rays.directions, distances);
    // Each ray gives two neighbouring distances, so three rays must bring six, and ray 2 owns
    // entries 4 and 5. Callers index the list without further checks, so an answer of another
    // length counts as a failure.
    return ok.isOk() && distances.size() == 2 * rays.points.size();
}

// Every element measured on its own.
bool measureEveryElement(const QueryPointer& query, AutoThickData& record, const MeasureOptions& options,
                         std::int32_t& warnings) {
    std::vector<std::int32_t> all;
    all.reserve(static_cast<std::size_t>(record.elementCount()));
    for (std::int32_t i = 0; i < record.elementCount(); ++i) {
        all.push_back(i);
    }
    Zyn::ZynSequence<double> distances;
    if (!queryDistances(query, record, elementRays(record, all), distances)) {
        return false;
    }
    bool anyClamped = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        double a = distances[2 * i];
        double b = distances[2 * i + 1];
        // The clamp stands first so that it runs for each element. With anyClamped in front, the
        // short circuit would skip the clamping of the elements after the first one held back.
        anyClamped = clampTwoSided(a, b, options.maximum) || anyClamped;
        // A distance of zero or less means there is no usable boundary on that side, and it ends
        // the whole measurement. Elements before this one keep what was just written, while
        // warnings and measureState stay as they were.
        if (a <= 0.0 || b <= 0.0) {
            return false;
        }
        if (!options.useOffset) {
            // Both sides take the mean, which keeps the thickness and makes the offset zero: 6 and
            // 4 become 5 and 5, still 10 thick.
            a = b = (a + b) * Half;
        }
        writeTwoSidedElement(record.elements.at(record.elementIds[i]), a, b);
    }
    // The sheet counts once, however many of its elements were clamped.
    warnings += anyClamped ? 1 : 0;
    record.measureState = VariableRecord;
    return true;
}

// The sampled elements, when most of them agree; nothing chosen otherwise.
std::optional<std::pair<double, double>> sampledPair(const QueryPointer& query, const AutoThickData& record,
                                                     const AutoAssignData& options, bool allowMeans,
                                                     std::int32_t& warnings, bool& queried) {
    std::vector<std::int32_t> sample;
    sampleElements(sample, record.elementCount(), options.precision);
    Zyn::ZynSequence<double> distances;
    // The out parameter tells a failed query from a sample that was answered but did not agree.
    // measureElementSheet goes on to measure each element only in the second case.
    queried = queryDistances(query, record, elementRays(record, sample), distances);
    double a = 0.0;
    double b = 0.0;
    if (!queried || !chooseTwoSided(distances, limitsOf(optionsOf(options)), a, b, allowMeans, warnings)) {
        return std::nullopt;
    }
    return std::pair(a, b);
}

// The positions of the record's faces along every node normal, asked again along the normals of
// the elements around a node that the first question missed.
bool nodePositions(const QueryPointer& query, AutoThickData& record, MeasuredPairs& pairs) {
    Rays rays;
    const auto count = static_cast<std::int32_t>(record.nodeNormalCount());
    for (std::int32_t i = 0; i < count; ++i) {
        rays.add(record.nodePosition(i), record.nodeNormal(i));
    }
    const auto& faces = record.intLists[0];
    if (!query->queryFacePositions(rays.points, rays.directions, faces, pairs).isOk() ||
        pairs.size() != static_cast<std::size_t>(count)) {
        return false;
    }
    std::map<std::int32_t, Zyn::ZynSequence<Zyn::ZynDouble3DPoint>> retries;
    std::size_t passes = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        Zyn::ZynSequence<Zyn::ZynDouble3DPoint> candidates;
        // Only nodes that lack at least one side and have two or more element normals around them
        // are asked again. The others keep their first answer, with its status.
        if (pairs[static_cast<std::size_t>(i)].status != MeasuredPair::Both &&
            record.elementNormalsAtNode(i, candidates) && candidates.size() >= 2) {
            // The longest candidate list sets the number of passes. With 4 candidates at one node
            // and 2 at another, passes 0 and 1 ask both nodes and passes 2 and 3 only the first.
            passes = std::max(passes, candidates.size());
            retries.emplace(i, std::move(candidates));
        }
    }
    for (std::size_t k = 0; k < passes; ++k) {
        Rays again;
        std::vector<std::int32_t> asked;
        for (const auto& [node, candidates] : retries) {
            // A node found in an earlier pass has an empty list by now and drops out here, as does
            // a node whose candidates are used up.
            if (candidates.size() > k) {
                again.add(record.nodePosition(node), candidates[k]);
                asked.push_back(node);
            }
        }
        MeasuredPairs answers;
        if (asked.empty() ||
            !query->queryFacePositions(again.points, again.directions, faces, answers).isOk() ||
            answers.size() != asked.size()) {
            // A pass that fails or brings the wrong number of answers is skipped, not fatal: the
            // answers so far stand and the next candidates are still tried.
            continue;
        }
        for (std::size_t j = 0; j < asked.size(); ++j) {
            if (answers[j].status == MeasuredPair::Both) {
                // The asked list was filled together with the rays, so answer j belongs to node
                // asked[j]. Only an answer with both sides replaces the old one, so a retry cannot
                // lose a side that was already found.
                pairs[static_cast<std::size_t>(asked[j])] = answers[j];
                retries[asked[j]].clear();
            }
        }
    }
    // Success means the first question was answered, not that each node has both sides. Callers
    // must still look at the status of the pairs.
    return true;
}

// Settles one signed pair for the whole sheet out of the node answers. It fails when no pair can
// be chosen or when the two positions coincide, since that would leave no thickness.
bool measureConstantNodes(AutoThickData& record, MeasuredPairs& pairs, const MeasureOptions& options,
                          std::int32_t& warnings) {
    double a = 0.0;
    double b = 0.0;
    if (!chooseSigned(pairs, limitsOf(options), a, b, true, warnings) || std::abs(a - b) < LengthTolerance) {
        return false;
    }
    const double sa = signOf(a);
    const double sb = signOf(b);
    // Only positions on opposite sides can be centred. For 2.0005 and -1.9995 the sum times 1000
    // is 1 and the distance is 4, so the pair becomes 2 and -2.
    if (sa * sb < 0.0 && std::abs(a + b) * CentredRatio - std::abs(a - b) <= -LengthTolerance) {
        a = sa * Half * std::abs(a - b);
        b = std::abs(a) * sb;
    }
    writeSigned(record, a, b);
    return true;
}

// Fills the side of the nodes the question missed from their neighbours; false when some stay.
bool repairSide(const AutoThickData& record, MeasuredNodes& measured, RepairSide side) {
    Zyn::ZynSequence<std::uint64_t> missing;
    for (const NodeNormal& node : record.nodeNormals) {
        const std::uint32_t status = measured[node.node.id].status;
        const std::uint32_t lost =
            side == RepairSide::First ? MeasuredPair::FirstMissing : MeasuredPair::SecondMissing;
        // A node that missed both sides counts as lost whichever side is being repaired, so it is
        // listed for either repair.
        if (status == lost || status == MeasuredPair::Neither) {
            missing.push_back(node.node.id);
        }
    }
    // With nothing missing the side is complete as it is, and no repair object is built.
    return missing.empty() ||
           NodeRepair(record.inverseRelationship, side, missing, measured).repairNodeValues();
}

// Gives each element the mean of its nodes' positions, after both sides have been repaired. If
// either side cannot be repaired it fails before any element is written. With requireThickness a
// single element without thickness fails the sheet, though by then the elements hold their new
// values.
bool measureVariableNodes(AutoThickData& record, const MeasuredPairs& pairs, const MeasureOptions& options,
                          std::int32_t& warnings, bool requireThickness = false) {
    MeasuredNodes measured;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Pair i belongs to nodeNormals[i] because nodePositions built its rays in that order.
        // From here on the answers are looked up by node id, as the elements name their nodes that
        // way.
        measured[record.nodeNormals[i].node.id] = pairs[i];
    }
    if (!repairSide(record, measured, RepairSide::First) ||
        !repairSide(record, measured, RepairSide::Second)) {
        return false;
    }
    bool anyClamped = false;
    bool thin = record.elements.empty();
    for (auto& [id, element] : record.elements) {
        double a = 0.0;
        double b = 0.0;
        for (std::size_t k = 0; k < element.nodeCount && k < element.nodes.size(); ++k) {
            const auto found = measured.find(element.nodes[k]);
            // A node without an answer adds zero but still counts in the division below. With
            // first positions 1, 1, 2, 2 the mean is 1.5, and with second positions all -1 the
            // element gets thickness 2.5 and offset 0.25.
            a += found == measured.end() ? 0.0 : found->second.first;
            b += found == measured.end() ? 0.0 : found->second.second;
        }
        a /= element.nodeCount;
        b /= element.nodeCount;
        anyClamped = clampSigned(a, b, options.maximum) || anyClamped;
        writeSignedElement(element, a, b);
        thin = thin || element.thickness < LengthTolerance;
    }
    if (requireThickness && thin) {
        return false;
    }
    warnings += anyClamped ? 1 : 0;
    return true;
}

// A batch pair held to the largest thickness, centred and freed of its offset as the options ask.
void settleBatchPair(double& a, double& b, const MeasureOptions& options, std::int32_t& warnings) {
    const double maximum = options.maximum;
    const double d = a - b;
    // The signs are taken before any change and reused to the end, as the steps below work on
    // magnitudes. Zero counts as negative here.
    const double sa = a > 0.0 ? 1.0 : -1.0;
    const double sb = b > 0.0 ? 1.0 : -1.0;
    if (std::abs(d) > maximum) {
        if (sa * sb < 0.0) {
            // With the mid-surface between the two positions, both shrink in proportion: 6 and -4
            // with a maximum of 5 give a = 5 * 6 / 10 = 3 and a magnitude of 2 for b, which gets
            // its sign back below.
            a = maximum * sa * a / d;
            b = maximum - std::abs(a);
        } else {
            // With both positions on one side, the excess is taken half from each so that the
            // middle stays: 10 and 2 with a maximum of 4 give e = 2, then 8 and 4, still around 6.
            const double e = (std::abs(d) - maximum) * Half * (std::abs(a) > std::abs(b) ? 1.0 : -1.0);
            a = (std::abs(a) - e) * sa;
            b = std::abs(b) + e;
        }
        b *= sb;
        ++warnings;
    }
    if (sa * sb < 0.0 && std::abs(a + b) * CentredRatio - std::abs(a - b) <= -LengthTolerance) {
        a = sa * Half * std::abs(a - b);
        b = std::abs(a) * sb;
    }
    if (!options.useOffset) {
        // Drops the offset but keeps the thickness, even for a pair on one side: 8 and 4 become 2
        // and -2.
        a = sa * Half * std::abs(a - b);
        b = -a;
    }
}

// How the face lies between its faces: 1 one thickness, 2 one per element, 0 undecided; or the
// message of a measurement that cannot go on.
enum class PairKind : std::int32_t { Undecided = 0, Constant = 1, PerElement = 2 };

// Sides no node found are taken as lying on the mid face; a pair no node found on either side
// fails.
std::optional<PairKind> classifyAnswers(MeasuredPairs& pairs, Zyn::ZynResult_22_3& outcome) {
    std::size_t firstMissing = 0;
    std::size_t secondMissing = 0;
    for (const MeasuredPair& pair : pairs) {
        firstMissing +=
            pair.status == MeasuredPair::FirstMissing || pair.status == MeasuredPair::Neither ? 1 : 0;
        secondMissing +=
            pair.status == MeasuredPair::SecondMissing || pair.status == MeasuredPair::Neither ? 1 : 0;
    }
    const std::size_t n = pairs.size();
    // This test must come before the one-sided test, which would also hold when both counts equal
    // the number of pairs.
    if (firstMissing == n && secondMissing == n) {
        outcome = Zyn::ZynResult_22_3(NoFaceFound);
        return std::nullopt;
    }
    if (firstMissing == n || secondMissing == n) {
        const bool first = firstMissing == n;
        // The outcome carries a message although the measurement goes on, so a caller can find it
        // set even when measureFacePair succeeds.
        outcome = Zyn::ZynResult_22_3(first ? FirstFaceNotFound : SecondFaceNotFound);
        for (MeasuredPair& pair : pairs) {
            (first ? pair.first : pair.second) = 0.0;
            const std::uint32_t oneSided = first ? MeasuredPair::FirstMissing : MeasuredPair::SecondMissing;
            // The zeroed side now counts as found. If the first side is missing everywhere, a
            // FirstMissing pair becomes Both, and a Neither pair becomes SecondMissing, so that
            // only its second side is left to repair.
            pair.status = pair.status == oneSided
                              ? MeasuredPair::Both
                              : (first ? MeasuredPair::SecondMissing : MeasuredPair::FirstMissing);
        }
        return PairKind::PerElement;
    }
    return PairKind::Undecided;
}

// The kind kept with the face when its faces are still those picked.
PairKind storedKind(const AutoThickData& record, const SemiAutoAssignData& request) {
    const auto key = host::topoKeyOfTopologyId(record.faceId());
    const auto list = [](const EntityListPointer& faces) {
        // A request without a face list is compared as one with no faces.
        return faces.isNull() ? host::EntityReferenceSequence() : faces->references();
    };
    if (!key || host::SectionFacePairs::isFacePairChanged(
                    host::geometryObjectOf(*key), list(request.topFaces), list(request.bottomFaces))) {
        return PairKind::Undecided;
    }
    Zyn::ZynAny_22_3 value;
    std::int32_t kind = 0;
    if (!host::getFaceAttribute(record.faceId(), host::thicknesskey::FacePairType, value).isOk() ||
        !(value >>= kind)) {
        return PairKind::Undecided;
    }
    // The number kept on the face is cast straight to the enum, so the values of PairKind must
    // stay as they are for stored faces to be read correctly.
    return static_cast<PairKind>(kind);
}

// One thickness when the positions on each side stay within the tolerance, else one per element.
PairKind kindByTolerance(const MeasuredPairs& pairs, double tolerance) {
    std::optional<std::pair<double, double>> firsts;
    std::optional<std::pair<double, double>> seconds;
    const auto widen = [&](std::optional<std::pair<double, double>>& range, double v) {
        // The range keeps the smallest and largest position seen, so the whole spread counts and
        // not the step between neighbours: with a tolerance of 0.1, positions 1.00, 1.05 and 1.12
        // exceed it at the third.
        range = range ? std::pair(std::min(range->first, v), std::max(range->second, v)) : std::pair(v, v);
        return range->second - range->first > tolerance;
    };
    for (const MeasuredPair& pair : pairs) {
        if (pair.status == MeasuredPair::Neither) {
            continue;
        }
        if ((pair.status != MeasuredPair::FirstMissing && widen(firsts, pair.first)) ||
            (pair.status != MeasuredPair::SecondMissing && widen(seconds, pair.second))) {
            return PairKind::PerElement;
        }
    }
    return PairKind::Constant;
}

// Asks the batch query about this one sheet instead of using the node answers, and settles the
// pair as measureSheetBatch does.
bool measureOneSheetPosition(const QueryPointer& query, AutoThickData& record, const MeasureOptions& options,
                             std::int32_t& warnings) {
    host::TevkLongList sheets;
    sheets.push_back(record.faceId());
    Zyn::ZynSequence<host::TevkLongList> faces;
    faces.push_back(record.intLists[0]);
    MeasuredPairs pairs;
    if (!query->queryBatchPositions(sheets, faces, pairs).isOk() || pairs.size() != 1) {
        return false;
    }
    double a = pairs[0].first;
    double b = pairs[0].second;
    if (std::abs(a - b) < LengthTolerance) {
        return false;
    }
    settleBatchPair(a, b, options, warnings);
    writeSigned(record, a, b);
    return true;
}

}  // namespace

bool bindMesh(AutoThickData& record, bool say) {
    // The inverse relation is built only once the mesh has been read, and the node retries and
    // repairs depend on it.
    if (record.readMesh() && record.buildInverseRelationship()) {
        return true;
    }
    if (say) {
        host::MessageHandler::showMessage(icu::UnicodeString(NoMeshText), host::Severity::Error);
    }
    return false;
}

// Takes distances to either side, both counted away from the sheet: 3 and 1 give thickness 4 and
// offset 1.
void writeTwoSidedElement(ElementRecord& element, double a, double b) {
    element.upper = a;
    element.lower = b;
    element.thickness = a + b;
    element.offset = (a - b) * Half;
}

// Takes positions along one normal: 3 and -1 describe the same element as distances 3 and 1, again
// with thickness 4 and offset 1.
void writeSignedElement(ElementRecord& element, double a, double b) {
    element.upper = a;
    element.lower = b;
    element.thickness = std::abs(a - b);
    element.offset = (a + b) * Half;
}

void writeTwoSided(AutoThickData& record, double a, double b) {
    for (auto& [id, element] : record.elements) {
        writeTwoSidedElement(element, a, b);
    }
}

void writeSigned(AutoThickData& record, double a, double b) {
    for (auto& [id, element] : record.elements) {
        writeSignedElement(element, a, b);
    }
}

// The variable approach measures each element, the constant one needs a pair chosen from the
// sample, and the automatic one tries the sample first. Any other approach fails.
bool measureElementSheet(AutoThickData& record, const AutoAssignData& options, std::int32_t& warnings) {
    const QueryPointer query = thicknessQuery();
    if (record.elements.empty() || query.isNull()) {
        return false;
    }
    if (options.approach == ApproachVariable) {
        return measureEveryElement(query, record, optionsOf(options), warnings);
    }
    const bool constant = options.approach == ApproachConstant;
    if (!constant && options.approach != ApproachAuto) {
        return false;
    }
    bool queried = false;
    const auto chosen = sampledPair(query, record, options, constant, warnings, queried);
    if (!chosen) {
        // The automatic approach falls back to single elements when the sample was answered but
        // gave no pair. The constant approach has no fallback, and a failed query ends both.
        return queried && !constant && measureEveryElement(query, record, optionsOf(options), warnings);
    }
    auto [a, b] = *chosen;
    // Distances 5.002 and 4.998 differ by 0.004, which times 1000 is 4 and below their sum of 10,
    // so both become 5.
    if (std::abs(a - b) * CentredRatio - (a + b) <= -LengthTolerance || !options.useOffset) {
        a = b = (a + b) * Half;
    }
    writeTwoSided(record, a, b);
    record.measureState = ConstantRecord;
    return true;
}

bool measureNodeSheet(AutoThickData& record, const AutoAssignData& options, std::int32_t& warnings) {
    const QueryPointer query = thicknessQuery();
    if (record.elements.empty() || record.nodeNormals.empty() || query.isNull() ||
        (record.measureState != VariableRecord && options.approach != ApproachVariable)) {
        return false;
    }
    MeasuredPairs pairs;
    if (!nodePositions(query, record, pairs)) {
        return false;
    }
    snapSmallPositions(pairs);
    if (options.approach == ApproachConstant) {
        return measureConstantNodes(record, pairs, optionsOf(options), warnings);
    }
    return measureVariableNodes(record, pairs, optionsOf(options), warnings);
}

std::int32_t measureSheetBatch(std::vector<AutoThickData>& records, const AutoAssignData& options,
                               std::int32_t& warnings) {
    std::int32_t failures = 0;
    // Unusable records go before the query lists are built, so that record i, its sheet, its faces
    // and its answer share one index.
    std::erase_if(records, [&](const AutoThickData& record) {
        const bool unusable = record.elements.empty() || record.nodeNormals.empty();
        failures += unusable ? 1 : 0;
        return unusable;
    });
    host::TevkLongList sheets;
    Zyn::ZynSequence<host::TevkLongList> faces;
    for (const AutoThickData& record : records) {
        sheets.push_back(record.faceId());
        faces.push_back(record.intLists[0]);
    }
    const QueryPointer query = thicknessQuery();
    MeasuredPairs pairs;
    if (query.isNull() || !query->queryBatchPositions(sheets, faces, pairs).isOk() ||
        pairs.size() != records.size()) {
        // Without a full set of answers none can be matched to its sheet, so the remaining records
        // all count as failures and the list ends up empty.
        failures += static_cast<std::int32_t>(records.size());
        records.clear();
        return failures;
    }
    std::vector<AutoThickData> kept;
    for (std::size_t i = 0; i < records.size(); ++i) {
        double a = pairs[i].first;
        double b = pairs[i].second;
        if (std::abs(a - b) < LengthTolerance) {
            ++failures;
            continue;
        }
        settleBatchPair(a, b, optionsOf(options), warnings);
        writeSigned(records[i], a, b);
        // Usable records keep their order. Of five records, one without elements and one with no
        // thickness make the answer 2 and leave three.
        kept.push_back(std::move(records[i]));
    }
    records = std::move(kept);
    return failures;
}

bool measureFacePair(AutoThickData& record, const SemiAutoAssignData& request, std::int32_t& warnings,
                     Zyn::ZynResult_22_3& outcome) {
    const QueryPointer query = thicknessQuery();
    MeasuredPairs pairs;
    if (record.elements.empty() || record.nodeNormals.empty() || query.isNull() ||
        !nodePositions(query, record, pairs)) {
        return false;
    }
    snapSmallPositions(pairs);
    auto kind = classifyAnswers(pairs, outcome);
    if (!kind) {
        return false;
    }
    // The kind is decided in turn by a side missing at all nodes, by the kind stored with the face
    // and by the spread of positions. The last gives Constant or PerElement, so nothing stays
    // undecided.
    if (*kind == PairKind::Undecided) {
        kind = storedKind(record, request);
    }
    if (*kind == PairKind::Undecided) {
        kind = kindByTolerance(pairs, request.tolerance.value);
    }
    const MeasureOptions options = optionsOf(request);
    const bool perElement = *kind == PairKind::PerElement;
    if (request.approach == ApproachConstant && perElement) {
        // The pair must come from the node answers here, as the zeros set for a missing side exist
        // only in them.
        return measureConstantNodes(record, pairs, options, warnings);
    }
    if ((request.approach == ApproachConstant || request.approach == ApproachAuto) &&
        *kind == PairKind::Constant) {
        return measureOneSheetPosition(query, record, options, warnings);
    }
    if (request.approach == ApproachVariable || (request.approach == ApproachAuto && perElement)) {
        // The final argument makes a face pair fail when any element ends up without thickness.
        return measureVariableNodes(record, pairs, options, warnings, true);
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
