#pragma once
// Point sensors as the model holds them. The model object ("Part::PointSensor", a child of a part's
// instance) keeps what the solver writes out: its description, its eight channel switches, its
// orientation (none, three Euler angles, or a coordinate system of the model) and the application
// region it measures at; a change stamp grows with every write to it. Its entity
// (`entitytype::PointSensor`) lies in the part's point-sensor group and switches the sensor's glyph
// off while a tool edits it. The panel's record (`PointSensorPanelData`) travels between the tool
// and the host's commands under a type code of its own; a reader that meets a stream it cannot read
// answers false.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynany.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace host::pointsensorkey {
// The creation bundle: the panel's record, the picked region, the orientation's coordinate-system
// choice and, for a sensor moved to another part, the sensor itself.
inline constexpr const char* Record = "pointsensorParam";
inline constexpr const char* Region = "regionParam";
inline constexpr const char* Extended = "extendedParams";
inline constexpr const char* Target = "targetPointSensor";
inline constexpr const char* UseStandardCoordSys = "useStandardCoordSys";
inline constexpr const char* SelectedStandardCoordSys = "selectedStandardCoordSys";
}  // namespace host::pointsensorkey

namespace Zyn::EOM {

class IEOMCoordSystemInterface;
class IEOMApplicationRegionInterface;

// The measured quantities, in the order the panel lists them.
enum class SensorChannel : std::uint8_t {
    Translational = 0,
    X = 1,
    Y = 2,
    Z = 3,
    Rotational = 4,
    RX = 5,
    RY = 6,
    RZ = 7,
};
inline constexpr std::size_t SensorChannelCount = 8;

class IEOMPointSensorInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPointSensor",
                                                   {0x61f3a7c2e84d4b09, 0x9d2e5b7a04c6f318}};
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool getChannel(SensorChannel channel) = 0;
    virtual void setChannel(SensorChannel channel, bool active) = 0;

    // True while angles or a coordinate system orient the sensor.
    virtual bool hasOrientation() = 0;
    virtual void setNoOrientation() = 0;
    virtual void setEulerAngles(double alpha, double beta, double gamma) = 0;
    // The angles, (0, 0, 0) while a coordinate system or nothing orients it.
    virtual void getEulerAngles(double& alpha, double& beta, double& gamma) = 0;
    virtual void setCoordSystem(const ZynSmartPointer<IEOMCoordSystemInterface>& system) = 0;
    virtual ZynSmartPointer<IEOMCoordSystemInterface> getCoordSystem() = 0;

    virtual ZynSmartPointer<IEOMApplicationRegionInterface> getApplicationRegion() = 0;
    virtual void setApplicationRegion(const ZynSmartPointer<IEOMApplicationRegionInterface>& region) = 0;
    // Whether the sensor asks for the part's finite-element representation to follow it: true once
    // it measures at a region.
    virtual bool needsRepresentation() = 0;
    // Grows with every write to the sensor; equal stamps tell that nothing was written between.
    virtual std::uint64_t getChangeStamp() = 0;
    ~IEOMPointSensorInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IPointSensorEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointSensorEntity",
                                                        {0x3e9b0d74c1a25f86, 0xb4f7621e8d09ca53}};
    // The sensor's glyph in the view (view state): off while a tool shows the sensor as it edits it.
    virtual void setDisplayState(bool shown) = 0;
    virtual bool getDisplayState() = 0;
    ~IPointSensorEntityInterface() override = default;
};

// The values of the point-sensor panel, in the order they travel.
struct PointSensorPanelData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    std::int32_t auxiliaryValue = 0;
    bool translational = true;
    bool rotational = false;
    bool x = true;
    bool y = true;
    bool z = true;
    bool rx = false;
    bool ry = false;
    bool rz = false;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;

    friend bool operator==(const PointSensorPanelData&, const PointSensorPanelData&) = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PointSensorPanelData> {
    using Value = drovek::vorla::plugin::modeling::PointSensorPanelData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
