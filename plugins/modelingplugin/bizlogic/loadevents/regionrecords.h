#pragma once
// Application regions built from one set of picks, and the remote point of a load or constraint
// acting through one. A record keeps what it made, the text of what went wrong and the trash key
// under which its objects are out of the model; the commands that own a record take the objects
// out and bring them back by that key.

#include <unicode/unistr.h>

#include <map>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"
#include "host/api/model/eomobject.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {

// The key a retired record starts with: its objects are out of the model, soft-deleted.
inline constexpr const char16_t* RegionsDeletedMarker = u"We really did delete the objects";

struct RegionObjectsRecord {
    icu::UnicodeString message;
    icu::UnicodeString trashKey;
    Zyn::EOM::IEOMObjectSequence objects;
};

struct RemoteRegionObjectsRecord : RegionObjectsRecord {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> applicationRegion;

    // The point when there is one, else the application region, as a region; empty with neither.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getRegion() const;
};

using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;
using ReferencesByInstance = std::map<InstancePointer, host::EntityReferenceSequence, EOMCompare>;
using RegionsByInstance = std::map<InstancePointer, Zyn::EOM::IEOMRegionSequence, EOMCompare>;

RegionObjectsRecord buildRegionObjects(const host::EntityReferenceSequence& picks);
RemoteRegionObjectsRecord buildRemoteRegionObjects(double x, double y, double z,
                                                   const host::EntityReferenceSequence& pointPicks,
                                                   const host::EntityReferenceSequence& regionPicks);
// The record of a remote point or region and the objects it is made of, still in the model.
RemoteRegionObjectsRecord collectRemoteRegionObjects(const Zyn::ZynIService& existing);
// The record of a remote point or region that a change retires: its objects leave the model at once.
RemoteRegionObjectsRecord retireRemoteRegionObjects(const Zyn::ZynIService& existing);
ReferencesByInstance groupReferencesByInstance(const host::EntityReferenceSequence& picks);
RegionsByInstance groupRegionsByInstance(const RegionObjectsRecord& record);
Zyn::EOM::IEOMRegionSequence getRecordRegions(const RegionObjectsRecord& record);
// Takes the objects out of the model into the trash bin, or brings them back.
void toggleRegionObjects(RegionObjectsRecord& record);
// Flips the deleted mark alone.
void markRegionObjectsDeleted(RegionObjectsRecord& record);

}  // namespace drovek::vorla::plugin::modeling
