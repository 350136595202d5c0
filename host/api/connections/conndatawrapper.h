#pragma once
// A connector's two ends while a tool gathers them, and what the connection tools read of a
// connector's geometry. Each end is a region of picked entities with a location: a picked vertex or
// node, a node that carries elements (an end point), or a typed point. The wrapper answers the
// model instance that will hold the connector, checks that the ends still stand on the model, and
// tests regions against each other through hashed sets, so that each test costs what the two lists
// hold.

#include <unicode/unistr.h>

#include <array>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"

namespace host {

// One end's location as a tool shows it: the picked entities and the typed points.
struct RemotePoint {
    EntityReferenceSequence references;
    Zyn::ZynDouble3DPointSequence points;
};

class ConnDataWrapper {
  public:
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

    void setName(const icu::UnicodeString& name) { name_ = name; }
    const icu::UnicodeString& getName() const { return name_; }
    void setDescription(const icu::UnicodeString& description) { description_ = description; }
    const icu::UnicodeString& getDescription() const { return description_; }
    // How each end is picked (set flag) and whether it spreads rigidly (value flag).
    void setCompliant1(const drovek::vorla::plugin::modeling::SettedBoolValue& compliance);
    void setCompliant2(const drovek::vorla::plugin::modeling::SettedBoolValue& compliance);

    // A region is refused (false, nothing kept) when one of its entities names nothing in the model.
    bool setRegion1(const EntityReferenceSequence& region) { return setRegion(data_.first, region); }
    bool setRegion2(const EntityReferenceSequence& region) { return setRegion(data_.second, region); }
    EntityReferenceSequence getRegion1() const { return referencesOf(data_.first.region); }
    EntityReferenceSequence getRegion2() const { return referencesOf(data_.second.region); }
    void clearRegion1() { data_.first.region.clear(); }
    void clearRegion2() { data_.second.region.clear(); }

    // The location: a picked vertex or node; a point (the middle of the region when `centred`,
    // else typed or moved there); a node that carries elements, at its place.
    void setEntPoint1(const EntityReference& entity) { setEntity(data_.first, entity); }
    void setEntPoint2(const EntityReference& entity) { setEntity(data_.second, entity); }
    void setEntPoint1(double x, double y, double z, bool centred) {
        setPoint(data_.first, {x, y, z}, centred);
    }
    void setEntPoint2(double x, double y, double z, bool centred) {
        setPoint(data_.second, {x, y, z}, centred);
    }
    void setEndPoint1(double x, double y, double z, const EntityReference& node) {
        setEndPoint(data_.first, {x, y, z}, node);
    }
    void setEndPoint2(double x, double y, double z, const EntityReference& node) {
        setEndPoint(data_.second, {x, y, z}, node);
    }
    void clearEndPoint2() { clearLocation(data_.second); }
    // The entity an end's location was picked on; empty for a typed point.
    EntityReference getEndPt1Entity() const { return locationEntity(data_.first); }
    EntityReference getEndPt2Entity() const { return locationEntity(data_.second); }
    // The end's location entity still names something of the model.
    bool isValidEndPt1Entity() const { return isValidLocation(data_.first); }
    bool isValidEndPt2Entity() const { return isValidLocation(data_.second); }

    // The connector's Euler angles; unset when it takes no orientation of its own.
    void setOrientation(const drovek::vorla::plugin::modeling::SettedDouble3DPointValue& angles) {
        angles_ = angles;
    }
    const drovek::vorla::plugin::modeling::SettedDouble3DPointValue& getOrientation() const {
        return angles_;
    }

    // The instance of the one part that every entity of both ends lies on; empty when they lie on
    // several parts or there is none.
    InstancePointer getContainer() const;
    // Both ends are located, every entity they name is still in the model, and an end on a point
    // body has the body's node to join the connector to.
    bool processAcornBody() const;

    const ConnectionData& getConnData() const { return data_; }
    // Takes the ends of a stored connector.
    void attach(const ConnectionData& data) { data_ = data; }
    void copyFrom(const ConnDataWrapper& other) { *this = other; }
    void cleanup() { *this = ConnDataWrapper(); }
    // Each end's location and both regions, as a tool keeps its picks.
    void getSelectionData(RemotePoint& first, RemotePoint& second, EntityReferenceSequence& firstRegion,
                          EntityReferenceSequence& secondRegion) const;

    // The second list repeats the first: the same entities, in any order.
    static bool isDuplicateRegion(const EntityReferenceSequence& region, const EntityReferenceSequence& list);
    static bool isEntityInRegion(const EntityReference& entity, const EntityReferenceSequence& list);
    // An entity of the list stands where `entity` stands.
    static bool isDuplicatePoints(const EntityReference& entity, const EntityReferenceSequence& list);
    // The reference names a point body (the body or its one vertex).
    static bool isAcornBody(const EntityReference& reference);
    // The node a point body is meshed with; false, and `node` untouched, when the reference names
    // no point body or the body has no node.
    static bool getAcornBodyNode(const EntityReference& reference, EntityReference& node);
    // The middle of the box around the entities' places; false when none has a place.
    static bool getBoundingBoxCenter(const EntityReferenceSequence& list, Zyn::ZynDouble3DPoint& centre);

    // The frame of the axis from `from` to `to`: X along the axis, Y square to X and to the model's
    // Z axis (to its Y axis when the connector stands along Z), Z completing a right-handed frame.
    // Two equal points give the model's frame.
    static ZynDoubleMatrix33 mat3x3(const Zyn::ZynDouble3DPoint& to, const Zyn::ZynDouble3DPoint& from);

  private:
    static bool setRegion(ConnectorEnd& end, const EntityReferenceSequence& region);
    static void setEntity(ConnectorEnd& end, const EntityReference& entity);
    static void setPoint(ConnectorEnd& end, const Zyn::ZynDouble3DPoint& point, bool centred);
    static void setEndPoint(ConnectorEnd& end, const Zyn::ZynDouble3DPoint& point,
                            const EntityReference& node);
    static void clearLocation(ConnectorEnd& end);
    static EntityReference locationEntity(const ConnectorEnd& end);
    static bool isValidLocation(const ConnectorEnd& end);
    static EntityReferenceSequence referencesOf(const std::vector<ConnectorPick>& picks);

    ConnectionData data_;
    icu::UnicodeString name_;
    icu::UnicodeString description_;
    drovek::vorla::plugin::modeling::SettedDouble3DPointValue angles_;
};

}  // namespace host
