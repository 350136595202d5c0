#pragma once
// Applies one load tool's bundle to an existing model load event: name, description, distribution,
// reference constraint, coordinate system or orientation change in place; the remote point, the
// definitions and the applications are replaced, and what they replace is kept as retired records.
// It ends like the creator, with a success flag and one message; its `redo` and `undo` toggle every
// record it keeps, for the commands that carry the change on the host's undo stack.

#include <unicode/unistr.h>

#include <memory>

#include "host/api/base/databunch.h"
#include "host/api/base/urbase.h"
#include "host/api/loads/loadevents.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/bizlogic/loadevents/applyobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/loadevents/iloadrepur.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

namespace drovek::vorla::plugin::modeling {

class EMModelLoadEventURModifier {
  public:
    using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

    EMModelLoadEventURModifier(const EventPointer& event, const DataBunch& bundle);
    EMModelLoadEventURModifier(const EMModelLoadEventURModifier&) = delete;
    EMModelLoadEventURModifier& operator=(const EMModelLoadEventURModifier&) = delete;

    EventPointer getModelLoadEvent() const { return event; }
    // Called alternately, beginning with `undo`: construction has already made the change.
    void redo();
    void undo();

    bool success = false;
    icu::UnicodeString message;
    bool regionWarning = false;
    std::unique_ptr<RemoteRegionObjectsRecord> retiredRemoteRegions;
    std::unique_ptr<ApplyObjectsRecord> retiredApplications;
    std::unique_ptr<RemoteRegionObjectsRecord> remoteRegions;
    std::unique_ptr<ApplyObjectsRecord> applications;
    std::unique_ptr<ILoadRepUR> definitionStep;
    DataBunch savedValues;
    EventPointer event;
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command;

  private:
    void rename(const DataBunch& bundle);
    void changeSettings(const DataBunch& bundle);
    void prepare();
    void changeReferenceConstraint(const DataBunch& bundle);
    void orient(const DataBunch& bundle);
    void replaceRemotePoint(const DataBunch& bundle);
    void generateOldApplications();
    void buildDefinitionStep(const DataBunch& bundle);
    void replaceApplications(const DataBunch& bundle);
    void judge(const DataBunch& bundle);
    void generate(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);
    void generateRegions(const Zyn::EOM::IEOMLoadEventSequence& loads);
    void saveOrientation();
    void swapOrientation();
    void toggleRemote(RemoteRegionObjectsRecord* leaving, RemoteRegionObjectsRecord* coming);
    void toggleApplications(ApplyObjectsRecord* leaving, ApplyObjectsRecord* coming);
    void publishChange();

    Zyn::ZynSmartPointer<URModelingImpl1> record_;
    // The modification put the load on a node tie.
    bool nodeTie_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
