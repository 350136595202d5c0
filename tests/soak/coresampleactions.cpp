// The core-sample probe in the soak: its panel opened and closed, the pointer over the mid-surface
// sheet that the composite tool makes a panel of, the sheet sampled under the pointer and the view
// beside the model sampled, a sampled ply chosen in the panel, the sampled plies handed to the
// composite tool, the panel's zones marked and their marks taken away, and Escape. The probe only
// shows: none of it may change the model.

#include "host/api/composites/layeredpanel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/composites.h"
#include "host/composites/coresamplepanel.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/picking/viewpicking.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;
using soak::Verdict;
namespace event = host::compositeevent;

constexpr soak::Outcome NotSent{true, Verdict::Unchanged};

const host::BenchPart* sheet(Context& context) {
    return context.namedPart(soak::MidSurfacePart);
}

// The pixel that shows the middle of the sheet's face.
host::ViewPoint overTheSheet(const host::BenchPart& part) {
    return host::ViewPicking::pixelOf(
        host::GeomTopo(part.face(1)).getMidPoint().value_or(Zyn::ZynDouble3DPoint{}));
}

// The zones of the sheet's panels, as the panel's zone buttons take them.
Zyn::EOM::IEOMCompositeZoneSequence sheetZones(const host::BenchPart& part) {
    Zyn::EOM::IEOMCompositeZoneSequence zones;
    const auto body = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(part.body);
    for (const auto& object : body ? body->getReferencingObjects(host::objectclass::LayeredPanel)
                                   : Zyn::EOM::IEOMObjectSequence()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> panel;
        panel.narrowFrom(object.target(), false);
        if (panel) {
            for (const auto& zone : panel->getZones()) {
                zones.push_back(zone);
            }
        }
    }
    return zones;
}

// Something the user does on the panel, as one user action; false when the panel has no probe.
template <class Press>
soak::Outcome onPanel(Context& context, Press&& press) {
    bool sent = false;
    context.bench().act([&] { sent = press(); });
    return {!sent, Verdict::Unchanged};
}

soak::Outcome openPanel(Context& context) {
    return onPanel(context, [] { return host::CoreSamplePanel::open(); });
}

soak::Outcome closePanel(Context& context) {
    return onPanel(context, [] {
        host::CoreSamplePanel::close();
        return true;
    });
}

soak::Outcome pointAtTheSheet(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return NotSent;
    }
    return soak::answered(context.tool()->hover({part->bodyRef()}, overTheSheet(*part)), Verdict::Unchanged);
}

soak::Outcome sampleTheSheet(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return NotSent;
    }
    const host::ViewPoint pixel = overTheSheet(*part);
    (void)context.tool()->hover({part->bodyRef()}, pixel);
    return soak::answered(context.tool()->pick(part->bodyRef(), pixel), Verdict::Unchanged);
}

// A pick at the view's corner, where the ray meets no face of a panel.
soak::Outcome sampleBesideTheModel(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return NotSent;
    }
    return soak::answered(context.tool()->pick(part->bodyRef(), host::ViewPoint{0, 0}), Verdict::Unchanged);
}

// One of the sampled plies, or a name no ply has, chosen in the panel's ply list.
soak::Outcome chooseASampledPly(Context& context) {
    return onPanel(context, [&] {
        auto& record = host::CoreSamplePanel::instance().getData();
        record.selectedPly = record.plyRows.empty() || context.chance(0.1)
                                 ? std::wstring(L"No such ply")
                                 : context.oneOf(record.plyRows).entityName;
        return host::CoreSamplePanel::fire(event::SelectedPly);
    });
}

soak::Outcome handThePliesToTheCompositeTool(Context& context) {
    return onPanel(context, [] { return host::CoreSamplePanel::fire(event::PivotToPanels); });
}

// One of the panel's two zone buttons: the one that marks the panel's zones, or the one that takes
// the marks away.
soak::Outcome pressAZoneButton(Context& context) {
    const host::BenchPart* part = sheet(context);
    if (part == nullptr) {
        return NotSent;
    }
    const bool mark = context.chance(0.5);
    return onPanel(context, [&] {
        return mark ? host::CoreSamplePanel::showZoneSamples(sheetZones(*part))
                    : host::CoreSamplePanel::clearZoneSamples();
    });
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "core sample",
    .command = host::commandname::InitCoreSample,
    .panel = {},
    .actions = {{"open the core-sample panel", true, openPanel, 2},
                {"close the core-sample panel", true, closePanel, 2},
                {"point at the sheet", true, pointAtTheSheet, 2},
                {"sample the sheet", true, sampleTheSheet, 3},
                {"sample beside the model", true, sampleBesideTheModel, 2},
                {"choose a sampled ply", true, chooseASampledPly, 2},
                {"hand the sampled plies to the composite tool", true, handThePliesToTheCompositeTool},
                {"mark the zones or take the marks away", true, pressAZoneButton, 3},
                {"press Escape", true, escape}},
    .ownApplyOnly = true,
    .noConfirm = true,
    .partners = {"composite", "assignment"},
});

}  // namespace
