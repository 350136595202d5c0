/*
 * Builds one apply-load link per instance from the picked regions and keeps the links with the
 * region record they came from. A record is filled in its constructor, either with new links or
 * with existing ones that are being retired, and the getters then cast the stored links and
 * regions to the types the load event takes. Toggling works on the same stored links, so undo and
 * redo reuse them instead of building new ones.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/applyobjectsrecord.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/loads.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

constexpr std::int32_t NoFlags = 0;

// The first definition's class says what the load is; empty for a set without definitions.
icu::UnicodeString firstDefinitionClass(const ApplyObjectsRecord::SetPointer& set) {
    // A load event may have no definition set yet, so an empty name here simply means the load
    // does not count as a pressure.
    if (!set) {
        return {};
    }
    const auto definitions = set->getDefinitions();
    return definitions.empty() ? icu::UnicodeString() : definitions[0]->getTypeName();
}

}  // namespace

ApplyObjectsRecord::ApplyObjectsRecord(const host::EntityReferenceSequence& regions, const SetPointer& set,
                                       bool distributed, const RegionPointer& remoteRegion, bool modifyMode)
    : modifyMode_(modifyMode), regions_(std::make_unique<RegionObjectsRecord>(buildRegionObjects(regions))) {
    const bool pressure = firstDefinitionClass(set) == host::objectclass::UniformDistributedLoad;
    const auto factory = host::ServiceHelper::getEntityFactory();
    const EntityPointer setEntity = set ? strictCast<appfw::IEntityInterface>(set) : EntityPointer();
    // Regions on two instances give two links, both to the same set; without any regions the loop
    // does not run and the record stays without links.
    for (const auto& [instance, instanceRegions] : groupRegionsByInstance(*regions_)) {
        const EntityPointer instanceEntity = strictCast<appfw::IEntityInterface>(instance);
        const auto apply = strictCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(
            factory->createLinkEntity(host::entitytype::ApplyLoad, NoFlags, instanceEntity, setEntity));
        if (pressure) {
            for (const auto& region : instanceRegions) {
                if (const auto area = strictCast<Zyn::EOM::IEOMApplicationRegionInterface>(region)) {
                    area->setBooleanSetting(true);
                }
            }
        }
        apply->setRegions(instanceRegions);
        // The distribution type is written only together with a remote region; without one,
        // `distributed` has no effect.
        if (remoteRegion) {
            apply->setDistributionType(distributed);
            apply->setRemoteRegion(remoteRegion);
        }
        applies_.push_back(strictCast<IBaseEntityInterface>(apply));
    }
}

ApplyObjectsRecord::ApplyObjectsRecord(const IBaseEntitySequence& existing, bool retire)
    : modifyMode_(retire) {
    // Without `retire` the record stays empty, and because modify mode is then off too, toggling
    // it does nothing.
    if (!retire) {
        return;
    }
    applies_ = IBaseEntitySequence(existing.begin(), existing.end());
    // The key has to say that the links are already deleted, since the next toggle starts from
    // that state.
    trashKey_ = ApplicationsDeletedMarker;
    softDeleteEntities(applies_);
}

void ApplyObjectsRecord::toggleApplyObjects() {
    if (!modifyMode_) {
        return;
    }
    toggleEntities(applies_, trashKey_);
    // A retire record has no region record, so its toggle covers the links alone.
    if (regions_) {
        toggleRegionObjects(*regions_);
    }
}

Zyn::EOM::IEOMLoadEventSequence ApplyObjectsRecord::getApplyLoadEvents() const {
    Zyn::EOM::IEOMLoadEventSequence events;
    for (const auto& apply : applies_) {
        events.push_back(strictCast<Zyn::EOM::IEOMLoadEventInterface>(apply));
    }
    return events;
}

Zyn::EOM::IEOMObjectSequence ApplyObjectsRecord::getApplyRegions() const {
    Zyn::EOM::IEOMObjectSequence objects;
    if (!regions_) {
        return objects;
    }
    for (const auto& region : getRecordRegions(*regions_)) {
        objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
    return objects;
}

icu::UnicodeString ApplyObjectsRecord::getApplyRegionMessage() const {
    return regions_ ? regions_->message : icu::UnicodeString();
}

}  // namespace drovek::vorla::plugin::modeling
