#pragma once
// Two-ended connectors as the model holds them: the entity (`entitytype::Connection`)
// keeps the connector's data (how each end is given, its region), its description, the element of
// its kind and that kind's values, and answers the connector's orientation relative to its axis;
// its model object ("Connection::Connection") keeps whether the connector is oriented in the model,
// the three values of that orientation, and the solver's element ids of the connector and of the
// spreading element of each end that is picked as a region with a location apart from it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zynany.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace host {

// How an end of a connector is given.
enum class ConnectorEndKind : std::uint32_t {
    None = 0,
    Entity = 1,       // a picked vertex or node
    EntitySet = 2,    // the first of several picked entities
    Point = 3,        // a typed point
    RemotePoint = 4,  // a point away from the region
};

// A picked piece as the connector stores it.
struct ConnectorPick {
    std::uint64_t typeId = 0;
    std::int64_t objectId = 0;
    std::int64_t subId = 0;

    EntityReference reference() const { return EntityReference(typeId, objectId, subId); }
    static ConnectorPick of(const EntityReference& reference) {
        return {reference.typeId(), reference.objectId(), reference.subId()};
    }
};

struct ConnectorEnd {
    ConnectorEndKind kind = ConnectorEndKind::None;
    std::vector<ConnectorPick> entities;
    Zyn::ZynDouble3DPoint coordinates;
    // The region the end's spider reaches.
    std::vector<ConnectorPick> region;
    // A typed point that stands at the middle of the end's region.
    bool centred = false;
    // The end is a region with a location picked apart from it, and spreads rigidly over it.
    bool approach = false;
    bool rigidDistribution = true;
};

struct ConnectionData {
    ConnectorEnd first;
    ConnectorEnd second;
};

// The values of the connector's kind, in the order of the kind's record, and the chosen material
// of a flexible link.
struct ConnectorKindValues {
    std::vector<drovek::vorla::plugin::modeling::SettedFloatValueWraper> numbers;
    std::vector<icu::UnicodeString> material;
};

// The connector's orientation relative to its axis: set or not, and its vectors (X, Y, Z).
struct ConnectorOrientation {
    bool set = false;
    std::vector<Zyn::ZynDouble3DPoint> vectors;
};

}  // namespace host

namespace Zyn::EOM {

class IEOMConnectionInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMConnection",
                                                   {0x3c81e5a9f2d04b67, 0x9a06d4e7b1c35f82}};
    virtual bool hasOrientation() = 0;
    // The three values a `UTMPosition` is built from (its Euler angles).
    virtual std::array<double, 3> getOrientationValues() = 0;
    // No values: the connector is not oriented in the model.
    virtual void setOrientation(bool oriented, const std::array<double, 3>& values) = 0;
    // The solver's id of the connector's element; 0 until one is given.
    virtual std::int64_t getElementId() = 0;
    virtual void setElementId(std::int64_t id) = 0;
    // One spreading element for each end given as a region with a location apart from it.
    static constexpr std::size_t ElementPartCount = 2;
    virtual bool hasElementPart(std::size_t end) = 0;
    virtual std::int64_t getElementPartId(std::size_t end) = 0;
    virtual void setElementPartId(std::size_t end, std::int64_t id) = 0;
    ~IEOMConnectionInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IConnectionEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IConnectionEntity",
                                                        {0x8e52b07c4a19d3f6, 0x1d7fa36c05e9b248}};
    virtual host::ConnectionData getConnectionData() = 0;
    virtual void setConnectionData(const host::ConnectionData& data) = 0;
    // The connector's orientation relative to the frame of its axis, from the one its model object
    // keeps; not set while the model object keeps none.
    virtual host::ConnectorOrientation getOrientation() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    // The element of the connector's kind ("Connections::Spring" ...), which the connector holds
    // as its child; empty until one is given. Giving another lets the former one go.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getElement() = 0;
    virtual void setElement(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& element) = 0;
    // The type key of the connector's kind (`entitytype::ConnectionSpring` ...), empty without an
    // element.
    virtual icu::UnicodeString getConnectorType() = 0;
    // The kind's values as the record of the kind (`SpringValues` ...); empty for a kind without
    // values. A record of another kind than the element's is refused with false.
    virtual Zyn::ZynAny_22_3 getKindValues() = 0;
    virtual bool setKindValues(const Zyn::ZynAny_22_3& values) = 0;
    ~IConnectionEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
