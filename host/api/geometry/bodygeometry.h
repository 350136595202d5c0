#pragma once
// The geometry of one body: its shape and its faces, edges and vertices in a fixed order, with the
// walks between them. What tools ask of a body lives beside it by concern: where things are and
// what a ray or a point meets (bodyqueries.h), sizes, normals and axes (bodymeasures.h), and what
// is made from a body (bodybuilders.h). A body's geometry never changes once built: an edit such as
// a flipped face makes a new one, so that the model can share it between states without copying.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/api/model/topokey.h"

namespace host {

// A point body is a single vertex: no edges, no faces, nothing but its place.
enum class BodyKind : std::uint8_t { Solid, Sheet, Wire, Point };

class BodyGeometry {
  public:
    struct Impl;
    explicit BodyGeometry(std::unique_ptr<Impl> impl);
    ~BodyGeometry();
    BodyGeometry(const BodyGeometry&) = delete;
    BodyGeometry& operator=(const BodyGeometry&) = delete;

    BodyKind kind() const;
    int dimension() const;  // 3 solid, 2 sheet, 1 wire, 0 point
    std::uint32_t count(TopoKind kind) const;
    bool contains(TopoId id) const;
    // A facet body is a surface of flat triangles (a scanned or imported mesh made a body): faces
    // that are planes bounded by three straight edges, and at least one of them. Tools that need
    // real surfaces refuse it.
    bool isFaceted() const;

    // Pieces of one kind bounded by or bounding another, in the body's order.
    std::vector<TopoId> children(TopoId parent, TopoKind childKind) const;
    std::vector<TopoId> parents(TopoId child, TopoKind parentKind) const;

    const Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

using BodyGeometryPtr = std::shared_ptr<const BodyGeometry>;

}  // namespace host
