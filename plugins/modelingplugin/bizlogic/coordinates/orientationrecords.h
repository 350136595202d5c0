#pragma once
// What the orientation panel keeps for the life of the loaded library, whichever service instance
// serves it: per kind of client the panel settings and the last Euler angles, which kind's panel is
// open, the object being edited, the coordinate system in use with its one-reference list, and the
// three angles handed to the tools. Only the user-interface thread reads and writes it.

#include <array>
#include <map>
#include <span>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"
#include "host/api/panels/objectorientationdataservice.h"

namespace drovek::vorla::plugin::modeling {

class ObjectOrientationBizLogic;

namespace orientationmethod {
inline constexpr const char* EulerAngle = "EulerAngle";
inline constexpr const char* OneThreePoints = "OneThreePoints";
inline constexpr const char* Rectangular = "Rectangular";
inline constexpr const char* Cylindrical = "Cylindrical";
inline constexpr const char* Spherical = "Spherical";
}  // namespace orientationmethod

// The panel settings of one kind of client. A record made by a lookup without the defaults is
// all false and empty.
struct OrientationClientSettings {
    bool useIntegrated = false;
    std::string creationApproach;
    std::string creationType;
    host::CoordSysListItem selected;

    // The integrated system turned by Euler angles, a rectangular system, nothing chosen.
    static OrientationClientSettings defaults();
};

struct CachedEulerAngles {
    host::OrientationAnglePair alpha;
    host::OrientationAnglePair beta;
    host::OrientationAnglePair gamma;
};

struct OrientationRecords {
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using ReferencePointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    std::map<std::string, OrientationClientSettings> settings;
    std::map<std::string, CachedEulerAngles> angles;
    std::string currentKey;
    EntityPointer editedEntity;
    EntityPointer observed;
    ReferencePointer selectedReference;
    ObjectOrientationBizLogic* instance = nullptr;
    // Alpha, beta and gamma as the tools receive them.
    std::array<SettedFloatValueWraper, 3> staticAngles{};

    // The settings of the current kind; null for a kind that has none.
    OrientationClientSettings* currentSettings() {
        const auto found = settings.find(currentKey);
        return found == settings.end() ? nullptr : &found->second;
    }
};

OrientationRecords& orientationRecords();

// The kinds of client, in the order every walk over them takes.
std::span<const char* const> orientationClientKinds();

// The "None" entry of the coordinate-system list.
host::CoordSysListItem noCoordSys();

}  // namespace drovek::vorla::plugin::modeling
