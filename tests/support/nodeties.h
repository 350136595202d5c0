#pragma once
// A node tie for the tests of the tools that take its reference point as a region: the tie on a
// part's instance, its reference point above the part, and the view's pick of that point; or a
// node tie the host's command makes as the ties tool runs it, in a discrete tie of its own.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/tierecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/tools/entconvert.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace testsupport {

struct Tie {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    // The view's pick of the reference point.
    host::EntityReference pick;
};

// The tie on `part`'s instance, its reference point at (x, 10, 20).
inline Tie addNodeTie(host::Workbench& bench, const host::BenchPart& part, const char16_t* name, double x) {
    Tie tie;
    bench.act([&] {
        tie.entity = host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::NodeTie, name, Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>(),
            false);
        tie.point = host::RegionHelper::buildPointRegion(x, 10.0, 20.0, false,
                                                         host::ServiceHelper::getCurrentModel());
        const auto nodeTie = as<Zyn::EOM::IEOMNodeTieInterface>(tie.entity);
        nodeTie->setReferenceRegion(as<Zyn::EOM::IEOMRegionInterface>(tie.point));
        nodeTie->setInstance(as<Zyn::EOM::IEOMInstanceInterface>(
            host::ServiceHelper::getRootManager()->findObject(part.instanceId)));
        tie.pick = host::TieAssistantTool::getNodeTieRefPointByEOMObj(nodeTie);
    });
    return tie;
}

// Runs the host's "CreateDiscreteTie" as the ties tool does, from the attachment points to the
// reference point (a pick, or with `transformPoint` a typed place); the lists live until it ends,
// as the tool keeps them.
inline Zyn::ZynResult_22_3 createNodeTie(host::Workbench& bench,
                                         const host::EntityReferenceSequence& attachments,
                                         const host::EntityReferenceSequence& reference,
                                         bool hasTransformPoint = false,
                                         const Zyn::ZynDouble3DPoint& transformPoint = {5, 5, 20}) {
    namespace key = host::tiekey;
    const auto attachmentList = host::EntConvert::toEntRefList(attachments);
    const auto referenceList = host::EntConvert::toEntRefList(reference);
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(key::AttachmentPoints, attachmentList);
    parameters.setValue(key::ReferencePoint, referenceList);
    parameters.setValue(key::Name, icu::UnicodeString(u"Tie-A"));
    parameters.setValue(key::HasTransformPoint, hasTransformPoint);
    parameters.setValue(key::TransformPoint, transformPoint);
    drovek::vorla::plugin::modeling::DataBunch envelope;
    envelope.setValue(key::CommandParameters, parameters.toCmdParams());
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        result = host::CmdInvoker(host::discretetie::CreateCommand, host::plugins::ModelingPlugin)
                     .invoke(envelope);
    });
    return result;
}

}  // namespace testsupport
