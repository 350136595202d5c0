#pragma once
// Turns one load tool's bundle into a whole model load event: the remote point and its region, the
// load definition set with its definitions or representations, the applications to the picked
// regions, and the event with its name, description, reference constraint and orientation. It
// builds all it can, then judges the result: a success flag and one message. The tool's creation
// command registers `createdObjects` and undoes itself when the flag is false.

#include <unicode/unistr.h>

#include <memory>

#include "host/api/base/databunch.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/loadevents/applyobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/loadevents/iloadrepur.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

namespace drovek::vorla::plugin::modeling {

class EMModelLoadEventURCreator {
  public:
    explicit EMModelLoadEventURCreator(const DataBunch& bundle);
    EMModelLoadEventURCreator(const EMModelLoadEventURCreator&) = delete;
    EMModelLoadEventURCreator& operator=(const EMModelLoadEventURCreator&) = delete;

    // The new event, or empty when none was made.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> getModelLoadEvent() const;

    bool success = false;
    icu::UnicodeString message;
    bool regionWarning = false;
    std::unique_ptr<RemoteRegionObjectsRecord> remoteRegions;
    std::unique_ptr<ILoadRepUR> definitionStep;
    std::unique_ptr<ApplyObjectsRecord> applications;
    IBaseEntitySequence createdEntities;
    Zyn::EOM::IEOMObjectSequence createdObjects;

  private:
    void buildRemoteRegions(const DataBunch& bundle);
    void buildDefinitionStep(const DataBunch& bundle);
    void activateDefinition(const DataBunch& bundle);
    void buildApplications(const DataBunch& bundle);
    Zyn::ZynSmartPointer<IBaseEntityInterface> createEvent(const DataBunch& bundle);
    void setProperties(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event,
                       const DataBunch& bundle);
    void orient(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event,
                const DataBunch& bundle);
    void judge(const DataBunch& bundle,
               const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void giveElementId(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);

    // The node tie the load was picked on; empty for a load on regions.
    host::EntityReference nodeTie_;
};

}  // namespace drovek::vorla::plugin::modeling
