// Bodies swept for spans from 1-D profiling shapes: the section of the shape's profile swept along
// an edge into a body of the edge's part, the command that takes it out and brings it back, a
// span's own body swept again (and the other way), and the profile sketch opened by a profile's name.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "tests/spans/sweepmodel.h"

namespace {

using namespace sweeptests;

// Goes through the reference's topology key to the id of the body. Null comes back both for a
// reference without a key and for a body that can't be found under its id, and the undo check
// below relies on the second case.
host::GeomBodyObject* bodyNamed(const host::EntityReference& reference) {
    const auto key = host::topoKeyOf(reference);
    return key ? host::GeomBodyObject::find(key->body) : nullptr;
}

TEST(SpanSweep, AProfileShapesSectionSweepsAlongTheEdgeIntoABodyItsCommandTakesOutAndBringsBack) {
    SweepModel model;
    host::EntityReference reference;
    Command command;
    ASSERT_TRUE(model.sweep(model.tube, model.longEdge(), reference, command).isOk());
    ASSERT_FALSE(command.isNull());
    host::GeomBodyObject* body = bodyNamed(reference);
    ASSERT_NE(body, nullptr);
    // The tube is 4 outside and 2 inside, so its section is 16 - 4 = 12, and along the block's 100
    // that gives a volume of 1200.
    EXPECT_NEAR(host::measures::volume(*body->geometry()), TubeArea * BlockLength, Tolerance);
    EXPECT_EQ(body->parentId(), model.block.partId);
    // No span is involved in this sweep, so the body stands alone; one swept for a span is
    // attached instead.
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);

    model.bench.act([&] { (void)command->undo(); });
    EXPECT_EQ(bodyNamed(reference), nullptr);
    model.bench.act([&] { (void)command->execute(); });
    // The pointers are compared, so bringing the body back must restore the same object and not
    // build an equal one.
    EXPECT_EQ(bodyNamed(reference), body);
}

TEST(SpanSweep, ASweepWithoutAClosedProfileSectionOrAnEdgeMakesNoBody) {
    SweepModel model;
    // Closed sections of no size the kernel can draw: every corner at one point, and a square tube
    // far below the kernel's tolerance.
    EntityPointer point;
    // Its sides, 1e-300 and 5e-301, keep the tube's two-to-one proportion, but their squares
    // underflow to zero in a double.
    EntityPointer speck;
    model.bench.act([&] {
        (void)host::drawProfile1D(u"Point", {{1, u"point", {1, 1, 1, 1, 1, 1, 1, 1}}});
        point = testsupport::makeProfileShape(u"POINT-P", u"Point");
        (void)testsupport::drawSquareTube(u"Speck", 1e-300, 5e-301);
        speck = testsupport::makeProfileShape(u"SPECK-P", u"Speck");
    });
    struct Case {
        const char* what;
        EntityPointer shape;
        host::EntityReference edge;
    };
    // Each row spoils one argument and keeps the other good: the first four pair a bad shape with
    // the long edge, the last pairs the good tube with a face.
    const Case cases[] = {
        {"a standard shape", model.rod, model.longEdge()},
        {"a profile of open polylines", model.open, model.longEdge()},
        {"a closed profile drawn at one point", point, model.longEdge()},
        {"a closed profile far below the kernel's tolerance", speck, model.longEdge()},
        {"a face for the edge", model.tube, model.block.face(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, as are the reference and the command, so a change is charged
        // to the case that made it.
        const std::string before = model.bench.fingerprint();
        host::EntityReference reference;
        Command command;
        EXPECT_FALSE(model.sweep(c.shape, c.edge, reference, command).isOk());
        EXPECT_TRUE(reference.isNull());
        EXPECT_TRUE(command.isNull());
        EXPECT_EQ(model.bench.fingerprint(), before);
    }
}

// A span with the tube at both ends along the block's long edge.
EntityPointer tubeSpan(SweepModel& model, const EntityPointer& endB) {
    // Declared outside the action because the lambda fills it and the function returns it
    // afterwards.
    EntityPointer span;
    model.bench.act([&] {
        span = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::BeamSpan), u"Span-1", {}, true);
        modeling::DataBunch values;
        values.setValue(host::beamkey::SpanShapeA, model.tube->getEntityReference());
        values.setValue(host::beamkey::SpanShapeB, endB->getEntityReference());
        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> edges;
        edges.narrowFrom(
            host::EntConvert::toEntRefList(host::EntityReferenceSequence{model.longEdge()}).target(), false);
        values.setValue(host::parameterkey::span::Edges, edges);
        Command edit;
        // A failed assertion leaves only the lambda: the test is marked as failed, but the span is
        // still returned to the caller.
        ASSERT_TRUE(span->applyParameters(values.toCmdParams(), edit).isOk());
    });
    return span;
}

TEST(SpanSweep, ASpansBodyIsSweptAgainAttachedToItAndTheOtherWayWhenReversed) {
    SweepModel model;
    const EntityPointer span = tubeSpan(model, model.tube);
    const auto spanEntity = testsupport::as<modeling::IBeamSpanEntityInterface>(span);
    // With the tube at both ends the span can have a body; the second span below, with the rod at
    // end B, can't.
    EXPECT_TRUE(spanEntity->hasResultantBody());
    EXPECT_TRUE(spanEntity->reversesByRegeneration());
    EXPECT_FALSE(
        testsupport::as<modeling::IBeamSpanEntityInterface>(tubeSpan(model, model.rod))->hasResultantBody());

    const auto spanObject = testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(span);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> first;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> turned;
    Command made;
    Command remade;
    model.bench.act([&] {
        // Both sweeps run before the span is given a body of its own, so neither has one to
        // replace.
        ASSERT_TRUE(host::BeamHelper::createSweepBody(spanObject, false, first, made).isOk());
        ASSERT_TRUE(host::BeamHelper::createSweepBody(spanObject, true, turned, remade).isOk());
    });
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(turned.isNull());
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(first->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    EXPECT_NEAR(host::measures::volume(*first->getGeometry()), TubeArea * BlockLength, Tolerance);
    // Reversing runs the same section over the same length, so 1200 is expected again.
    EXPECT_NEAR(host::measures::volume(*turned->getGeometry()), TubeArea * BlockLength, Tolerance);
    EXPECT_TRUE(spanObject->getSweptBody().isNull()) << "the span's own body is the caller's to set";
    // From here the span owns the first body, which turns the next sweep into a replacement.
    model.bench.act([&] { spanObject->setSweptBody(first); });
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> third;
    Command replacing;
    model.bench.act(
        [&] { ASSERT_TRUE(host::BeamHelper::createSweepBody(spanObject, false, third, replacing).isOk()); });
    // The smart pointer still holds the replaced body's object, so its state can be asked for
    // after it has left the model.
    EXPECT_FALSE(host::modelObjectOf(first)->live()) << "the body swept again replaces the span's own";
    // One undo has to reverse both halves of the replacement: the first body returns and the third
    // goes.
    model.bench.act([&] { (void)replacing->undo(); });
    EXPECT_TRUE(host::modelObjectOf(first)->live());
    EXPECT_FALSE(host::modelObjectOf(third)->live());

    // The span takes a body given by its reference as its own.
    model.bench.act([&] {
        modeling::DataBunch values;
        // The reference joins the model id of the turned body with the topology id for a body as a
        // whole, not for one of its faces or edges.
        values.setValue(host::parameterkey::span::SweptBody,
                        host::topoReference({host::modelObjectOf(turned)->id(), host::TopoId::body()}));
        Command edit;
        ASSERT_TRUE(span->applyParameters(values.toCmdParams(), edit).isOk());
    });
    // Both sides are resolved to their model objects, so this compares the bodies themselves and
    // not the interface pointers to them.
    EXPECT_EQ(host::modelObjectOf(spanObject->getSweptBody()), host::modelObjectOf(turned));
}

TEST(SpanSweep, TheProfileSketchOpensAProfileOfTheModelByItsNameOnly) {
    SweepModel model;
    // A null name leaves the profile parameter out altogether, which differs from passing an empty
    // name.
    const auto run = [&](const char* command, const icu::UnicodeString* name) {
        Zyn::CmdParameters parameters;
        if (name != nullptr) {
            parameters.push_back({host::beamkey::OpenedProfile, Zyn::ZynAny_22_3(*name)});
        }
        host::CmdInvoker invoker(command, false, false, host::plugins::GeomPlugin);
        return invoker.invoke(parameters);
    };
    EXPECT_TRUE(run(host::commandname::beam::EnterSketch1DProfile, nullptr).isOk());
    EXPECT_TRUE(host::ProfileSketch::isActive());
    // Entering without a name starts the sketch with no profile open; the next command opens one
    // in the sketch already active.
    EXPECT_TRUE(host::ProfileSketch::openProfile().isEmpty());
    const icu::UnicodeString tube(u"Tube");
    // The path ends in the name of an existing profile, yet it must be refused as a whole and
    // leave "Tube" open.
    const icu::UnicodeString path(u"/tmp/Tube");
    EXPECT_TRUE(run(host::commandname::beam::Open1DProfile, &tube).isOk());
    EXPECT_EQ(host::ProfileSketch::openProfile(), tube);
    EXPECT_FALSE(run(host::commandname::beam::Open1DProfile, &path).isOk());
    EXPECT_EQ(host::ProfileSketch::openProfile(), tube);
    // The sketch is reached through static calls and not through the model, so it is left
    // explicitly before the test ends.
    host::ProfileSketch::leave();
}

}  // namespace
