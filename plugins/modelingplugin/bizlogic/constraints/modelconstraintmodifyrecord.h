#pragma once
// What an edit of a displacement constraint's regions does to its applications. The constructor
// builds the region objects of the new picks, instance by instance, and writes nothing else, so that
// an edit whose picks give none is refused before it changes the constraint. `applyTo` then makes
// the change: an instance that keeps picks keeps its application with new regions, an instance that
// gains picks gets a new application, an instance that loses them all loses its application. The
// record keeps the outcome, what it made and what it took away, and the kept applications with
// their settings before and after.

#include <unicode/unistr.h>

#include <map>
#include <set>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/constraints.h"
#include "host/api/model/baseentity.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {

struct ApplicationRegionChange {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegConstraintInterface> application;
    bool formerRigid = false;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> formerRemoteRegion;
    Zyn::EOM::IEOMRegionSequence formerRegions;
    bool newRigid = false;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> newRemoteRegion;
    Zyn::EOM::IEOMRegionSequence newRegions;
};

class ModelConstraintModifyRecord {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>;

    // `success` tells whether the picks gave any region object; without one `message` says so.
    explicit ModelConstraintModifyRecord(const host::EntityReferenceSequence& regions);
    ModelConstraintModifyRecord(const ModelConstraintModifyRecord&) = delete;
    ModelConstraintModifyRecord& operator=(const ModelConstraintModifyRecord&) = delete;
    ~ModelConstraintModifyRecord();

    // Puts the built regions on the applications of the event, which the rest of the edit has
    // already changed; only after a successful construction.
    void applyTo(const EventPointer& event);
    // The kept applications' entities, in the order the instances were visited.
    std::vector<EntityPointer> getEntities() const;

    bool success = false;
    icu::UnicodeString message;
    Zyn::EOM::IEOMObjectSequence newRegionObjects;
    Zyn::EOM::IEOMObjectSequence replacedRegionObjects;
    std::vector<EntityPointer> newApplications;
    std::vector<EntityPointer> removedApplications;
    std::vector<ApplicationRegionChange> changes;
    icu::UnicodeString newRegionKey;
    icu::UnicodeString replacedRegionKey;
    icu::UnicodeString newApplicationKey;
    icu::UnicodeString removedApplicationKey;

  private:
    using ApplicationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegConstraintInterface>;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

    // A kept application takes the new regions and the event's remote settings.
    ApplicationPointer keepApplication(Zyn::EOM::IEOMModelConstraintEventInterface& event,
                                       const ApplicationPointer& application,
                                       const Zyn::EOM::IEOMRegionSequence& newRegions);
    // An instance that had none gets an application of its own.
    ApplicationPointer newApplication(Zyn::EOM::IEOMModelConstraintEventInterface& event,
                                      const InstancePointer& instance,
                                      const Zyn::EOM::IEOMRegionSequence& newRegions);
    // The applications of instances that lost their picks go.
    void removeOthers(const Zyn::EOM::IEOMBoundaryEventSequence& former,
                      const std::set<ObjectPointer, EOMCompare>& kept);
    void apply();
    // The host's change list hears of every new region object, one entry each.
    void announceNewRegions() const;

    // The regions built for each picked instance, in the instances' order.
    std::map<InstancePointer, Zyn::EOM::IEOMRegionSequence, EOMCompare> built_;
};

}  // namespace drovek::vorla::plugin::modeling
