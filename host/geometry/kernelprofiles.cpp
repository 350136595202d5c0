// The kernel's 1-D profiles: an entity per profile, found by key through the kernel session, whose
// segment pairs and outline are read from the profile's drawn segments when asked.

#include "host/geometry/kernelprofiles.h"

#include <Precision.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/profilekernel.h"

namespace host {
namespace {

// Answers profile keys with entities that hold only a tag. A lookup parses the key into a tag,
// asks the registered source for that tag's segments, and makes an entity only if the source
// answers. The entity asks the source again whenever its pairs or outline are wanted, so no
// segments are cached here. The source has to be set first: until then lookups fail and
// comparisons give false.
constexpr std::string_view KernelKeyPrefix = "profile:";

// Returned by reference so that `setKernelProfileSource` can assign through it; while it is null,
// `segmentsOf` answers nothing for every tag.
KernelProfileSource& source() {
    static KernelProfileSource held = nullptr;
    return held;
}

std::optional<std::vector<KernelProfileSegment>> segmentsOf(std::int32_t tag) {
    return source() == nullptr ? std::nullopt : source()(tag);
}

std::vector<std::vector<Point2>> outlineOf(const std::vector<KernelProfileSegment>& segments) {
    std::vector<std::vector<Point2>> drawn;
    drawn.reserve(segments.size());
    for (const KernelProfileSegment& segment : segments) {
        drawn.push_back(segment.points);
    }
    return profileOutline(drawn);
}

// The distinct segment ids in ascending order, each with the key of its curve: its place from 1.
std::vector<TevkSegmentPair> pairsOf(const std::vector<KernelProfileSegment>& segments) {
    std::vector<std::uint32_t> ids;
    ids.reserve(segments.size());
    for (const KernelProfileSegment& segment : segments) {
        ids.push_back(segment.id);
    }
    // `std::unique` drops only neighbouring repeats, so the sort must come first. Ids 7, 3, 7
    // become 3, 7 and give the pairs (1, 3) and (2, 7); a new id 5 would move 7 to key 3, so keys
    // hold only for the segments as read.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<TevkSegmentPair> pairs;
    pairs.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        pairs.emplace_back(static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(ids[i]));
    }
    return pairs;
}

class KernelProfile final
    : public Zyn::Framework::ZynObjectImpl<ZynITevkEntityInterface, ZynITevk1DProfileInterface> {
  public:
    explicit KernelProfile(std::int32_t tag) : tag_(tag) {}

    std::int32_t getTopologyId() override { return 0; }
    // There is no face to give: the pointer is emptied, and the call fails for every profile.
    Zyn::ZynResult_22_3 getFace(Zyn::ZynSmartPointer<ZynITevkFaceInterface>& face) override {
        face = Zyn::ZynSmartPointer<ZynITevkFaceInterface>();
        return Zyn::ZynResult_22_3::failure();
    }

    Zyn::ZynResult_22_3 getSegmentPairs(Zyn::ZynSequence<TevkSegmentPair>& pairs) override {
        // Emptied before the source is asked, so that a failed call leaves no pairs from an
        // earlier one.
        pairs = {};
        const auto segments = segmentsOf(tag_);
        if (!segments) {
            return Zyn::ZynResult_22_3::failure();
        }
        for (const TevkSegmentPair& pair : pairsOf(*segments)) {
            pairs.push_back(pair);
        }
        return {};
    }
    Zyn::ZynResult_22_3 getOutline(Zyn::ZynSequence<TevkPolyline>& polylines) override {
        polylines = {};
        const auto segments = segmentsOf(tag_);
        if (!segments) {
            return Zyn::ZynResult_22_3::failure();
        }
        // One polyline per drawn segment, in drawing order. Segments that share an id stay apart
        // here although `getSegmentPairs` merges them, so a polyline's place is not a pair's key.
        for (const std::vector<Point2>& points : outlineOf(*segments)) {
            TevkPolyline polyline;
            for (const Point2& point : points) {
                polyline.push_back({point.x, point.y});
            }
            polylines.push_back(polyline);
        }
        return {};
    }
    std::int32_t getTag() override { return tag_; }

  private:
    std::int32_t tag_;
};

class KernelSession final : public Zyn::Framework::ZynObjectImpl<ZynITevkSessionInterface> {
  public:
    Zyn::ZynResult_22_3 getEntityByKey(const std::string& key,
                                       Zyn::ZynSmartPointer<ZynITevkEntityInterface>& entity) override {
        const auto tag = kernelProfileTag(key);
        entity = tag ? kernelProfileEntity(*tag) : Zyn::ZynSmartPointer<ZynITevkEntityInterface>();
        // A key of another form and a well-formed key whose tag has no segments both end here as
        // an empty entity and a failure.
        return entity.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
    }
};

bool samePoint(const Point2& a, const Point2& b) {
    return std::abs(a.x - b.x) <= Precision::Confusion() && std::abs(a.y - b.y) <= Precision::Confusion();
}

}  // namespace

void setKernelProfileSource(KernelProfileSource held) {
    source() = held;
}

std::string kernelProfileKey(std::int32_t tag) {
    return std::string(KernelKeyPrefix) + std::to_string(tag);
}

std::optional<std::int32_t> kernelProfileTag(std::string_view key) {
    if (!key.starts_with(KernelKeyPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = key.substr(KernelKeyPrefix.size());
    std::int32_t tag = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tag);
    // The whole rest of the key must be one positive number: "profile:12" gives 12, while
    // "profile:", "profile:12x", "profile:0" and a number too large for 32 bits give none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || tag <= 0) {
        return std::nullopt;
    }
    return tag;
}

Zyn::ZynSmartPointer<ZynITevkEntityInterface> kernelProfileEntity(std::int32_t tag) {
    // Checked only when the entity is made; if the profile goes later, the entity's own calls
    // report the failure.
    if (!segmentsOf(tag)) {
        return {};
    }
    return Zyn::Framework::makeObject<KernelProfile>(tag);
}

bool sameKernelProfiles(std::int32_t tagA, std::int32_t tagB) {
    const auto a = segmentsOf(tagA);
    const auto b = segmentsOf(tagB);
    if (!a || !b) {
        return false;
    }
    const auto outlineA = outlineOf(*a);
    const auto outlineB = outlineOf(*b);
    // Compared place by place, so segment order and point order count while ids do not. Passing
    // both ends of each range makes outlines of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(outlineA.begin(), outlineA.end(), outlineB.begin(), outlineB.end(),
                      [](const std::vector<Point2>& pa, const std::vector<Point2>& pb) {
                          return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end(), samePoint);
                      });
}

Zyn::ZynIService ServiceHelper::getTevkActiveSession() {
    // A session keeps no state, so a new one for each call answers the same as any other.
    return Zyn::Framework::makeObject<KernelSession>();
}

}  // namespace host
