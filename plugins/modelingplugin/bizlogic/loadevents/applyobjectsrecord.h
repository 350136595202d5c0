#pragma once
// The applications of one load event: one application per instance the load touches, joining the
// event's load definition set to that instance's application regions (and, for a load through a
// remote point, to the point). A record made for a modification can take its applications out of
// the model and bring them back; a retire record holds the applications a modification replaced.

#include <unicode/unistr.h>

#include <memory>

#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

namespace drovek::vorla::plugin::modeling {

// The key a retire record starts with: its applications are soft-deleted.
inline constexpr const char16_t* ApplicationsDeletedMarker = u"We really delete objects";

class ApplyObjectsRecord {
  public:
    using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;
    using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>;

    ApplyObjectsRecord(const host::EntityReferenceSequence& regions, const SetPointer& set, bool distributed,
                       const RegionPointer& remoteRegion, bool modifyMode);
    // The applications a change replaces; with `retire` they leave the model at once.
    ApplyObjectsRecord(const IBaseEntitySequence& existing, bool retire);
    ApplyObjectsRecord(const ApplyObjectsRecord&) = delete;
    ApplyObjectsRecord& operator=(const ApplyObjectsRecord&) = delete;

    // In modify mode: takes the applications (and their regions) out of the model, or brings them back.
    void toggleApplyObjects();
    Zyn::EOM::IEOMLoadEventSequence getApplyLoadEvents() const;
    Zyn::EOM::IEOMObjectSequence getApplyRegions() const;
    icu::UnicodeString getApplyRegionMessage() const;

    const IBaseEntitySequence& applies() const { return applies_; }
    const icu::UnicodeString& trashKey() const { return trashKey_; }

  private:
    bool modifyMode_ = false;
    icu::UnicodeString message_;
    icu::UnicodeString trashKey_;
    IBaseEntitySequence applies_;
    std::unique_ptr<RegionObjectsRecord> regions_;
};

}  // namespace drovek::vorla::plugin::modeling
