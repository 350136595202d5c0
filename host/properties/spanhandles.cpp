// Where a beam span's handles stand, from the span's frame and the edges it runs along.

#include "host/properties/spanhandles.h"

#include <cmath>

#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/model/modelstore.h"
#include "host/properties/associationobject.h"
#include "host/properties/beamobjects.h"

namespace host::spanhandles {
namespace {

using drovek::vorla::plugin::modeling::SpanDisplayState;
using drovek::vorla::plugin::modeling::SpanHandleCodeMask;
using drovek::vorla::plugin::modeling::SpanHandleShift;

// The number of values in one row of a frame, used as the stride when a row and column become an
// index.
constexpr std::size_t FrameRank = 4;

const char16_t* typeKeyOf(SpanHandle handle) {
    switch (handle) {
        case SpanHandle::Centre:
            return entitytype::BeamSpanCenter;
        case SpanHandle::Circle:
            return entitytype::BeamSpanCircle;
        case SpanHandle::Y:
            return entitytype::BeamSpanY;
        case SpanHandle::Z:
            return entitytype::BeamSpanZ;
    }
    // Reached only by a value outside the enumeration, which takes the centre's type.
    return entitytype::BeamSpanCenter;
}

// The code in the id's low bits and the reference's type must both agree. An id ending in code 5
// under the circle's type names no handle, so an ordinary entity whose id happens to end in such a
// code is not mistaken for one.
std::optional<SpanHandle> handleOf(const EntityReference& reference) {
    const auto code =
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(reference.objectId()) & SpanHandleCodeMask);
    for (const SpanHandle handle : AllHandles) {
        if (static_cast<std::uint32_t>(handle) == code &&
            reference.typeId() == EntityTypeID(icu::UnicodeString(typeKeyOf(handle))).typeID()) {
            return handle;
        }
    }
    return std::nullopt;
}

// Null stands for no store, an id that is not a span's, and a span that is no longer live, so
// callers need a single test.
BeamSpanEntity* liveSpan(std::int64_t entityId) {
    ModelStore* store = ModelStore::live();
    auto* span = store == nullptr ? nullptr : dynamic_cast<BeamSpanEntity*>(store->find(entityId));
    return span != nullptr && span->live() ? span : nullptr;
}

// The middle of the first edge the span runs along, before its frame moves it.
std::optional<Zyn::ZynDouble3DPoint> baseOf(const BeamSpanEntity& span) {
    const ModelObject* object = span.modelObject();
    ModelStore* store = ModelStore::live();
    if (object == nullptr || store == nullptr) {
        return std::nullopt;
    }
    for (ModelObject* referrer : store->referrers(object->id(), objectclass::Association)) {
        // The static cast relies on the class asked for in the call above, which limits the
        // referrers to associations.
        const auto* association = static_cast<const AssociationObject*>(referrer);
        // An association can refer to the span's object without having it as its property; such a
        // one says nothing about where the span runs.
        if (association->propertyId() != object->id()) {
            continue;
        }
        for (const auto& [body, pieces] : association->values().pieces) {
            for (const std::int64_t piece : pieces->ids) {
                // A piece's id is a packed key that means something only together with its body.
                // The first piece that proves to be an edge decides the base, so the result
                // follows the order of referrers and pieces.
                const GeomTopo edge(TopoKey::fromPacked(body, static_cast<std::uint32_t>(piece)));
                if (edge.isEdge()) {
                    return edge.getMidPoint();
                }
            }
        }
    }
    return std::nullopt;
}

// Values are stored row by row: row 1, column 3 is index 1 * 4 + 3 = 7.
double at(const BeamSpanFrame& frame, std::size_t row, std::size_t column) {
    return frame.values[row * FrameRank + column];
}

// Applies the turn in the first three columns and then the shift in the fourth; the last row is
// not read. With no turn and a shift of (5, 0, 0), the point (1, 2, 3) goes to (6, 2, 3).
Zyn::ZynDouble3DPoint moved(const BeamSpanFrame& frame, const Zyn::ZynDouble3DPoint& point) {
    const double p[] = {point.x, point.y, point.z};
    double out[3] = {};
    for (std::size_t row = 0; row < 3; ++row) {
        out[row] = at(frame, row, 3);
        for (std::size_t column = 0; column < 3; ++column) {
            out[row] += at(frame, row, column) * p[column];
        }
    }
    return {out[0], out[1], out[2]};
}

// The frame's axis as a unit vector (a column of its turn).
Zyn::ZynDouble3DPoint axisOf(const BeamSpanFrame& frame, std::size_t column) {
    const Zyn::ZynDouble3DPoint axis{at(frame, 0, column), at(frame, 1, column), at(frame, 2, column)};
    const double length = axis.length();
    // A column of zero length is returned as it is, which avoids dividing by zero; a handle along
    // it then falls on the centre.
    return length > 0.0 ? axis / length : axis;
}

}  // namespace

EntityReference referenceOf(std::int64_t spanEntity, SpanHandle handle) {
    // The shift is done on an unsigned value, and placeOf undoes it. With four bits, span 9 and
    // the Y handle give 9 * 16 + 5 = 149; the low bits give back 5 and the rest 9.
    const auto id =
        (static_cast<std::uint64_t>(spanEntity) << SpanHandleShift) | static_cast<std::uint64_t>(handle);
    return {EntityTypeID(icu::UnicodeString(typeKeyOf(handle))).typeID(), static_cast<std::int64_t>(id)};
}

std::optional<Zyn::ZynDouble3DPoint> placeOf(const EntityReference& handle) {
    const auto which = handleOf(handle);
    if (!which) {
        return std::nullopt;
    }
    const BeamSpanEntity* span =
        liveSpan(static_cast<std::int64_t>(static_cast<std::uint64_t>(handle.objectId()) >> SpanHandleShift));
    // The base is also empty when the span is null, so the one test below covers both and the span
    // can be dereferenced after it.
    const auto base = span == nullptr ? std::nullopt : baseOf(*span);
    if (!base) {
        return std::nullopt;
    }
    const BeamSpanFrame& frame = span->frame();
    const Zyn::ZynDouble3DPoint centre = moved(frame, *base);
    const Zyn::ZynDouble3DPoint y = axisOf(frame, 1);
    const Zyn::ZynDouble3DPoint z = axisOf(frame, 2);
    switch (*which) {
        case SpanHandle::Centre:
            return centre;
        case SpanHandle::Circle:
            // The sum of two perpendicular unit vectors is as long as the square root of 2, so
            // dividing by that puts this handle as far from the centre as the tips, about 7.07
            // along each axis.
            return centre + (y + z) * (HandleLength / std::sqrt(2.0));
        case SpanHandle::Y:
            return centre + y * HandleLength;
        case SpanHandle::Z:
            return centre + z * HandleLength;
    }
    return std::nullopt;
}

std::vector<EntityReference> shownHandles() {
    std::vector<EntityReference> shown;
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return shown;
    }
    for (ModelObject* object : store->ofType(icu::UnicodeString(entitytype::BeamSpan))) {
        auto* span = dynamic_cast<BeamSpanEntity*>(object);
        if (span == nullptr || !span->live() ||
            span->getDisplayState() != static_cast<std::int32_t>(SpanDisplayState::Selected)) {
            continue;
        }
        for (const SpanHandle handle : AllHandles) {
            EntityReference reference = referenceOf(span->id(), handle);
            // Each handle is tried before it is listed, so a span that runs along no edge adds
            // none.
            if (placeOf(reference)) {
                shown.push_back(std::move(reference));
            }
        }
    }
    return shown;
}

}  // namespace host::spanhandles
