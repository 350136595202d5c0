/*
 * Resolves coordinate system ids to frames in the basic system. The constructor indexes the system
 * cards by id, and frame() builds one on demand, first building the system its points are given
 * in, until it reaches 0 or a frame already built. The index points into the bulk data, which must
 * outlive the Frames object.
 */
#include "host/solver/deckframes.h"

#include <cmath>
#include <numbers>

namespace host::deck {

namespace {

using Point = Zyn::ZynDouble3DPoint;

// Fields of a CORD2 card: its id, the system its points are given in, then the origin, a point on
// the z axis and a point in the x-z plane.
constexpr std::size_t CordId = 0;
constexpr std::size_t CordReference = 1;
constexpr std::size_t CordOrigin = 2;
constexpr std::size_t CordAxis = 5;
constexpr std::size_t CordPlane = 8;
// Systems defined in systems nest at most this deep; deeper (or circular) definitions are refused.
constexpr int DeepestSystem = 32;
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double ShortestAxis = 1e-12;

double length(const Point& a) {
    return std::sqrt(a.dot(a));
}

}  // namespace

bool isSystemCard(CardKind kind) {
    return kind == CardKind::Cord2R || kind == CardKind::Cord2C || kind == CardKind::Cord2S;
}

// Converts to Cartesian first, then rotates and shifts: cylindrical (2, 90, 5) becomes (0, 2, 5).
// In a spherical system the second coordinate is the angle from the z axis and the third the angle
// around it.
Point Frame::toBasic(Point p) const {
    if (kind == CardKind::Cord2C) {
        p = {p.x * std::cos(p.y * Degree), p.x * std::sin(p.y * Degree), p.z};
    } else if (kind == CardKind::Cord2S) {
        p = {p.x * std::sin(p.y * Degree) * std::cos(p.z * Degree),
             p.x * std::sin(p.y * Degree) * std::sin(p.z * Degree), p.x * std::cos(p.y * Degree)};
    }
    return origin + rotate(p);
}

Frames::Frames(const BulkData& data) {
    for (const auto& card : data.cards) {
        if (isSystemCard(card.kind)) {
            cards_.emplace(card.integer(CordId), &card);
        }
    }
}

std::optional<Frame> Frames::frame(std::int64_t id, std::string& fault, int depth) {
    if (id == 0) {
        return Frame{};
    }
    if (const auto built = built_.find(id); built != built_.end()) {
        return built->second;
    }
    const auto found = cards_.find(id);
    // A circular definition never reaches a built frame, so the depth limit is what ends its
    // recursion.
    if (found == cards_.end() || depth > DeepestSystem) {
        fault = "coordinate system " + std::to_string(id) + " cannot be built";
        return std::nullopt;
    }
    const Card& card = *found->second;
    const auto reference = frame(card.integer(CordReference), fault, depth + 1);
    if (!reference) {
        return std::nullopt;
    }
    const auto point = [&](std::size_t first) {
        return reference->toBasic({card.real(first), card.real(first + 1), card.real(first + 2)});
    };
    Frame made{card.kind, point(CordOrigin)};
    const Point axis = point(CordAxis) - made.origin;
    // z cross a vector in the x-z plane gives y: axis (0, 0, 2) and plane vector (3, 0, 1) give
    // (0, 6, 0). Its length is zero when the points are in line.
    const Point side = axis.cross(point(CordPlane) - made.origin);
    if (length(axis) < ShortestAxis || length(side) < ShortestAxis) {
        fault = "coordinate system " + std::to_string(id) + " has no axes: its three points are in line";
        return std::nullopt;
    }
    made.z = axis * (1.0 / length(axis));
    made.y = side * (1.0 / length(side));
    made.x = made.y.cross(made.z);
    built_.emplace(id, made);
    return made;
}

}  // namespace host::deck
