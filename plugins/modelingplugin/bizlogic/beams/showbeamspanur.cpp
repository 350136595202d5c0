#include "plugins/modelingplugin/bizlogic/beams/showbeamspanur.h"

#include <utility>

#include "host/api/base/entityreference.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/spans.h"
#include "host/api/keys/thickness.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// How opaque the spans' bodies are drawn while their lines show too.
constexpr float DimmedBodies = 0.4F;
constexpr float OpaqueBodies = 1.0F;
// The menu's own change, which it does not echo to the tool.
constexpr bool TellMenu = true;

host::PresentationModel& displayMenu() {
    return *host::InterfaceStub::getPMAccessManager()->getPresentationModel(host::panelkey::DisplayMenu);
}

void setSwitch(const std::string& key, bool shown) {
    Zyn::ZynAny_22_3 value;
    value <<= shown;
    displayMenu().setValue(key, value, TellMenu);
}

// A switch that holds no flag is off.
bool switchOf(const char* key) {
    bool shown = false;
    return (displayMenu().getValue(key) >>= shown) && shown;
}

Zyn::ZynSequence<std::uint64_t> typeOf(const char16_t* key) {
    return {host::EntityTypeID(icu::UnicodeString(key)).typeID()};
}

}  // namespace

ShowBeamSpanUR::ShowBeamSpanUR(std::string valueKey, bool show)
    : URBase(icu::UnicodeString()), valueKey_(std::move(valueKey)), show_(show) {}

Zyn::ZynResult_22_3 ShowBeamSpanUR::execute() {
    setSwitch(valueKey_, show_);
    const bool lines = switchOf(host::spandisplay::Switch2D);
    const bool bodies = switchOf(host::spandisplay::Switch3D);
    const auto display =
        strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    display->setTypesVisible(typeOf(host::spandisplay::Stations2D), lines);
    display->setTypesVisible(typeOf(host::spandisplay::Paths2D), lines || bodies);
    display->setTypesVisible(typeOf(host::spandisplay::Units3D), bodies);
    display->setTypesOpacity(typeOf(host::spandisplay::Units3D),
                             lines && bodies ? DimmedBodies : OpaqueBodies);
    Zyn::ZynAny_22_3 payload;
    payload <<= lines;
    (void)host::PluginEventManager::instance().publishEvent(host::spandisplay::SwitchedEvent, payload);
    return {};
}

Zyn::ZynResult_22_3 ShowBeamSpanUR::undo() {
    setSwitch(valueKey_, !show_);
    for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
             icu::UnicodeString(host::entitytype::BeamSpan))) {
        if (const auto span = softCast<IBeamSpanEntityInterface>(entity)) {
            span->updateDisplay();
        }
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
