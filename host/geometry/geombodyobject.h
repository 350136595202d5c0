#pragma once
// The host's body objects in the model store. The shape is kept by pointer in a journaled cell:
// undo and redo swap pointers, never shapes, and a body whose shape does not change costs the
// journal nothing.

#include "host/api/geometry/eomgeombody.h"
#include "host/api/model/attributedbody.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// A hash of what tells two shapes apart (kind, pieces, their sizes, places and directions),
// computed once per shape: what a body's state feeds to the fingerprint for its shape.
std::uint64_t contentHash(const BodyGeometry& geometry);

struct GeomBodyState {
    BodyGeometryPtr geometry;
    std::int32_t association = Zyn::EOM::IEOMGeomBodyInterface::StandsAlone;
    ObjectId madeBy = NoObject;  // the object that made the body for itself, if any

    bool operator==(const GeomBodyState& other) const { return sameState(*this, other); }
};

// An object that makes a body for itself and can make it again as it now stands.
class BodyMaker {
  public:
    // The shape of the body made afresh in `geometry`; a failure leaves it empty.
    virtual Zyn::ZynResult_22_3 remakeBody(BodyGeometryPtr& geometry) = 0;

  protected:
    BodyMaker() = default;
    BodyMaker(const BodyMaker&) = default;
    BodyMaker& operator=(const BodyMaker&) = default;
    ~BodyMaker() = default;
};

class GeomBodyObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMGeomBodyInterface, Zyn::EOM::IEOMAttributedBodyInterface> {
  public:
    // A new body added to the store under `parent` (a part, or none); the store holds it.
    static GeomBodyObject& add(ModelStore& store, BodyGeometryPtr geometry, const icu::UnicodeString& name,
                               ObjectId parent = NoObject, ObjectId madeBy = NoObject);
    // The body object with this id in the live store, or null.
    static GeomBodyObject* find(ObjectId id);

    const BodyGeometryPtr& geometry() const { return state_.state().geometry; }
    // A new shape for the body (a flipped face, a regenerated sweep); journaled.
    void setGeometry(BodyGeometryPtr geometry);
    TopoKey key(TopoId piece) const { return {id(), piece}; }
    ObjectId madeBy() const { return state_.state().madeBy; }

    // The object that now takes the body for its own; the body is attached to it.
    void attachTo(ObjectId maker);

    std::int32_t getBodyState() override { return state_.state().association; }
    void detachBody() override;
    void reattachBody() override;
    // Made again by its maker (a `BodyMaker`) while attached to it.
    Zyn::ZynResult_22_3 refreshBody() override;
    BodyGeometryPtr getGeometry() override { return geometry(); }
    Zyn::EOM::IEOMObjectSequence getMeshBodies() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> getGeometryAttribution() override;
    // None: a geometry body has no mesh attribution.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> getMeshAttribution(
        std::int32_t mode) override;

  private:
    explicit GeomBodyObject(BodyGeometryPtr geometry, ObjectId madeBy);

    Journaled<GeomBodyState> state_{this};
};

}  // namespace host
