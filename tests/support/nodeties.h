#pragma once
// A node tie for the tests of the tools that take its reference point as a region: the tie on a
// part's instance, its reference point above the part, and the view's pick of that point.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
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

}  // namespace testsupport
