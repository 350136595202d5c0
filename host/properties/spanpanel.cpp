/*
 * Passes changes both ways between one shared panel record and the beam span tool. A user's edit
 * enters through change, which tests it on a copy, stores it and then notifies the tool; the
 * tool's own requests enter through raiseAction, which logs them and may call the tool back. Both
 * paths look the tool up at the time of the call. Opening and closing are left to the lending
 * helper, with the edited span set before the one and let go after the other.
 */
#include "host/properties/spanpanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/api/keys/spans.h"
#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/panels/lentpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"

namespace host {
namespace {

using Lending = LentPanel<SpanPanel, ModelingServiceModule::ISpanDataService>;

constexpr const char* NotFiniteMessage = "MSG_PANEL_VALUE_NOT_FINITE";

Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> spanTool() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::span::Init).target(), false);
    return tool;
}

// The panel's fields that hold numbers, each given or not.
constexpr ModelingServiceModule::SpanPanelNumber SpanPanel::Data::*Numbers[] = {
    &SpanPanel::Data::OrientationA,      &SpanPanel::Data::OffsetAX,          &SpanPanel::Data::OffsetAY,
    &SpanPanel::Data::BoundaryDistanceA, &SpanPanel::Data::OrientationB,      &SpanPanel::Data::OffsetBX,
    &SpanPanel::Data::OffsetBY,          &SpanPanel::Data::BoundaryDistanceB,
};

// A number the user gives must be finite: one that is not is refused, as every panel's field
// refuses it, with the error that names the field and the value.
bool takesEveryNumber(const std::string& field, const SpanPanel::Data& data) {
    for (const auto number : Numbers) {
        const ModelingServiceModule::SpanPanelNumber& given = data.*number;
        // A number that is not given is skipped whatever value it holds. The check stops at the
        // first bad one, so one refused change shows one error.
        if (given.isSet && !std::isfinite(given.value)) {
            Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
            arguments.push_back(Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(commandname::span::Init)));
            arguments.push_back(Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(field)));
            arguments.push_back(Zyn::ZynAny_22_3(displayTextOf(Zyn::ZynAny_22_3(given.value))));
            MessageHandler::showMessage(LocalStr(NotFiniteMessage).format(arguments), Severity::Error);
            return false;
        }
    }
    return true;
}

}  // namespace

SpanPanel& SpanPanel::instance() {
    return Lending::instance();
}

void SpanPanel::startFresh() {
    Lending::startFresh();
}

bool SpanPanel::open(const SpanPointer& edited) {
    // Set before the panel is lent, so a tool that asks for the edited span during opening gets
    // this one and not the previous one.
    instance().edited_ = edited;
    return Lending::open(commandname::span::Init);
}

void SpanPanel::close() {
    Lending::close(commandname::span::Init);
    // Let go only after the lending has ended, so the span can still be read while the panel
    // closes.
    instance().edited_.release();
}

bool SpanPanel::isOpen() {
    return Lending::isOpen();
}

bool SpanPanel::change(const std::string& name, const std::function<void(Data&)>& edit) {
    // Looked up first: without a tool the edit is not even run.
    const auto tool = spanTool();
    if (!tool) {
        return false;
    }
    // The edit works on a copy, so a refused number leaves the record untouched, along with
    // anything else the same edit changed.
    Data changed = instance().data_;
    edit(changed);
    if (!takesEveryNumber(name, changed)) {
        return false;
    }
    // The record must be replaced before the tool is told, because the tool receives only the name
    // and would otherwise read the old value from the record.
    instance().data_ = std::move(changed);
    tool->onPanelPropertyChanged(name);
    return true;
}

void SpanPanel::raiseAction(const char* name) {
    // A null name is logged as an empty string, since building a string from a null pointer is not
    // allowed.
    const std::string raised = name == nullptr ? std::string() : std::string(name);
    // Logged before the tool is called back, so anything it raises during that call comes later in
    // the list.
    raised_.push_back(raised);
    // The tool asks for Apply by raising it; the panel presses its Apply for it.
    if (raised == panelkey::span::ApplyCommand) {
        if (const auto tool = spanTool()) {
            tool->onPanelPropertyChanged(raised);
        }
    }
}

bool SpanPanel::wasRaised(const std::string& name) const {
    return std::find(raised_.begin(), raised_.end(), name) != raised_.end();
}

}  // namespace host
