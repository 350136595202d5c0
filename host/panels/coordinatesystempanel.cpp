// The host's coordinate-system panel: the presentation model "InitCoordinateSystem" bound to the
// record of its data service, reporting each change to the tool filed under the panel's name.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/coordinatesystemdataservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/units/unitcodes.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"

namespace host {

namespace {

using ModelingServiceModule::CoordinateSystemPanelRecord;
using ModelingServiceModule::SettedAngle;
namespace key = panelkey::coordinatesystem;

// Names the presentation model and also the feature under which tell() finds the tool.
constexpr const char* PanelName = panelkey::coordinatesystem::Panel;
// What the panel announces to its tool for a typed angle, and what it answers by applying.
constexpr const char* AnglesNotice = key::EulerAngle;
// Used both ways: apply() sends it to the tool, and propertyChanged() takes it as a request to
// apply.
constexpr const char* ApplyNotice = key::Apply;
constexpr const char* ApplyEnableNotice = panelkey::stagebutton::IsApplyEnable;
constexpr const char* RefusedMessage = "MSG_COORDINATE_PANEL_VALUE_REFUSED";
// Valid kinds run from 0 to KindCount - 1, so 2 is taken and 3 refused. The refusal text in
// takes() lists the same three and must be changed along with this.
constexpr std::int32_t KindCount = 3;

// Turns the result of the extraction into a plain bool, so that it can be passed to noticeIf().
template <class T>
bool take(const Zyn::ZynAny_22_3& value, T& out) {
    return static_cast<bool>(value >>= out);
}

// The record keeps wide strings while the panel's values carry Unicode ones; textValue() makes the
// way back. On a refusal out is left as it was.
bool takeText(const Zyn::ZynAny_22_3& value, std::wstring& out) {
    icu::UnicodeString text;
    if (!typedvalue::takeText(value, text)) {
        return false;
    }
    out = Zyn::StringUtilityInstance_22_3::wstringFromUString(text);
    return true;
}

// An unset angle is stored as zero whatever number came with it: unset with 12.5 gives {false,
// 0.0}, set with 45 gives {true, 45.0}. The finite check comes first, so a NaN is refused even
// when unset.
bool takeAngle(const Zyn::ZynAny_22_3& value, SettedAngle& angle) {
    drovek::vorla::plugin::modeling::SettedFloatValueWraper typed;
    if (!take(value, typed) || !std::isfinite(typed.value.value)) {
        return false;
    }
    angle = {typed.isSet, typed.isSet ? typed.value.value : 0.0};
    return true;
}

// Read into a local first, so a kind out of range leaves the record's kind untouched.
bool takeKind(const Zyn::ZynAny_22_3& value, std::int32_t& kind) {
    std::int32_t typed = 0;
    if (!take(value, typed) || typed < 0 || typed >= KindCount) {
        return false;
    }
    kind = typed;
    return true;
}

// The reverse of takeAngle(): the set flag travels along with the value, and the angle unit is
// added for display.
Zyn::ZynAny_22_3 angleValue(const SettedAngle& angle) {
    return Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValueWraper(angle.isSet, angle.value,
                                                                                    host::UnitCode::Angle));
}

Zyn::ZynAny_22_3 textValue(const std::wstring& text) {
    return Zyn::ZynAny_22_3(Zyn::StringUtilityInstance_22_3::ustringFromWString(text));
}

// One object is both the record's owner and its change notifier. A typed value goes through
// write() into the record and on to the tool; a change announced through propertyChanged() goes
// from the record to the presentation model.
class CoordinateSystemDataService final : public ModelingServiceModule::ICoordinateSystemDataService,
                                          public ModelingServiceModule::IPanelChangeNotifier {
  public:
    ModelingServiceModule::IPanelChangeNotifier* getChangeNotifier() override { return this; }
    // Hands out the live record, not a copy. Whoever changes it must call propertyChanged() for
    // the panel to show the new value.
    CoordinateSystemPanelRecord* getPanelData() override { return &record_; }

    void propertyChanged(const char* name) override {
        // A null name becomes the empty notice, which makes show() put out every value.
        const std::string changed = name == nullptr ? std::string() : std::string(name);
        // Applying is an action, not a value to show, so it ends here. The result is dropped
        // because this call has no way to return it.
        if (changed == ApplyNotice) {
            (void)apply();
            return;
        }
        show(changed);
    }

    // The user typed a value: the record takes it and the tool hears which value changed.
    bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
        // Three outcomes: no notice means refused, an empty one means taken without telling the
        // tool, and a filled one is passed on. A typed name thus returns true with no call to the
        // tool, while a typed point also sends key::Point.
        const auto notice = takeInto(typedKey, value);
        if (!notice) {
            typedvalue::refuse(RefusedMessage, typedKey, takes(typedKey));
            return false;
        }
        if (!notice->empty()) {
            tell(*notice);
        }
        return true;
    }

    // The tool tells a refused Apply only by showing it; such an Apply answers failure.
    Zyn::ZynResult_22_3 apply() {
        // Must be read before tell(), because the tool may show its error during that call.
        // Messages already there would otherwise count against this Apply.
        const std::size_t shown = MessageArea::instance().messages().size();
        tell(ApplyNotice);
        return MessageArea::instance().errorShownAfter(shown) ? Zyn::ZynResult_22_3::failure()
                                                              : Zyn::ZynResult_22_3();
    }

  private:
    // The notice of the typed value, empty for a value the tool does not hear; none when the record
    // refused it.
    std::optional<std::string> takeInto(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
        CoordinateSystemPanelRecord& r = record_;
        // The take call is an argument, so it has already written the record when this runs; the
        // lambda only turns its success into a notice.
        const auto noticeIf = [](bool taken, std::string notice) {
            return taken ? std::optional<std::string>(std::move(notice)) : std::nullopt;
        };
        if (typedKey == key::Name) {
            return noticeIf(takeText(value, r.name), "");
        }
        if (typedKey == key::Description) {
            return noticeIf(takeText(value, r.description), "");
        }
        if (typedKey == key::AutoApplied) {
            return noticeIf(take(value, r.isAutoAppliedMode), key::AutoApplied);
        }
        if (typedKey == key::Type) {
            return noticeIf(takeKind(value, r.type), key::Type);
        }
        if (typedKey == key::OrientationType) {
            return noticeIf(take(value, r.orientationType), key::OrientationType);
        }
        if (typedKey == key::Alpha || typedKey == key::Beta || typedKey == key::Gamma) {
            // The three angles share one notice, so the tool does not hear which one was typed. A
            // typed beta changes r.beta and sends AnglesNotice, and the tool finds all three in
            // the record.
            SettedAngle& angle = typedKey == key::Alpha ? r.alpha : typedKey == key::Beta ? r.beta : r.gamma;
            return noticeIf(takeAngle(value, angle), AnglesNotice);
        }
        if (typedKey == key::Point) {
            return noticeIf(typedvalue::takePoint(value, r.point), key::Point);
        }
        // An unknown key is refused in the same way as a bad value; takes() then answers "no
        // value".
        return std::nullopt;
    }

    // What a key takes, as its refusal says.
    static const char* takes(const std::string& typedKey) {
        static const std::map<std::string, const char*> Takes{
            {key::Name, "a text"},
            {key::Description, "a text"},
            {key::AutoApplied, "a check mark"},
            {key::Type, "0 (rectangular), 1 (cylindrical) or 2 (spherical)"},
            {key::OrientationType, "the index of an option"},
            {key::Alpha, "a finite angle"},
            {key::Beta, "a finite angle"},
            {key::Gamma, "a finite angle"},
            {key::Point, "three finite numbers"}};
        const auto found = Takes.find(typedKey);
        return found == Takes.end() ? "no value" : found->second;
    }

    // The tool is looked up for each notice and not held. When none is found the notice is
    // dropped, but the value stays in the record.
    static void tell(const std::string& notice) {
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynICoordinateSystemBizLogicInterface> tool;
        tool.narrowFrom(RegistryAccess::featureService(PanelName).target(), false);
        if (!tool.isNull()) {
            tool->onPanelValueChanged(notice);
        }
    }

    // Shows the record's value of a notice again; the empty notice shows every value.
    void show(const std::string& notice) const {
        PresentationModel* panel = IPMAccessManager::instance().getPresentationModel(PanelName);
        const CoordinateSystemPanelRecord& r = record_;
        // Named notices limit what is set again: AnglesNotice sets alpha, beta and gamma and
        // leaves the name, the point and the rest of the panel alone.
        const bool all = notice.empty();
        if (all || notice == ApplyEnableNotice) {
            panel->setApplyEnabled(r.isApplyEnable);
        }
        // These five are set only for the empty notice.
        if (all) {
            panel->setValue(key::Name, textValue(r.name));
            panel->setValue(key::Description, textValue(r.description));
            panel->setValue(key::AutoApplied, Zyn::ZynAny_22_3(r.isAutoAppliedMode));
            panel->setValue(key::Type, Zyn::ZynAny_22_3(r.type));
            panel->setValue(key::OrientationType, Zyn::ZynAny_22_3(r.orientationType));
        }
        if (all || notice == AnglesNotice) {
            panel->setValue(key::Alpha, angleValue(r.alpha));
            panel->setValue(key::Beta, angleValue(r.beta));
            panel->setValue(key::Gamma, angleValue(r.gamma));
        }
        if (all || notice == key::Point) {
            // The point goes out as a sequence in the order x, y, z.
            Zyn::ZynSequence<double> point;
            point.push_back(r.point.x);
            point.push_back(r.point.y);
            point.push_back(r.point.z);
            panel->setValue(key::Point, Zyn::ZynAny_22_3(point));
        }
        // The stage buttons and the other views of the panel read the tool again.
        panel->notify(notice, Zyn::ZynAny_22_3(), false);
    }

    CoordinateSystemPanelRecord record_;
};

// Empty until the first startFresh(), so dataService() returns null before that.
std::shared_ptr<CoordinateSystemDataService>& livePanel() {
    static std::shared_ptr<CoordinateSystemDataService> panel;
    return panel;
}

}  // namespace

void CoordinateSystemPanel::startFresh() {
    auto& live = livePanel();
    // The new service starts with a new record, so nothing typed into the former panel carries
    // over.
    live = std::make_shared<CoordinateSystemDataService>();
    PresentationModel* panel = IPMAccessManager::instance().getPresentationModel(PanelName);
    // The bound functions hold this raw pointer, and livePanel() is what keeps the object alive.
    // Replacing the service therefore goes together with binding the model again, as below.
    CoordinateSystemDataService* service = live.get();
    panel->bindRecord([service](const std::string& typedKey,
                                const Zyn::ZynAny_22_3& value) { return service->write(typedKey, value); },
                      [service] { return service->apply(); });
}

// The caller shares ownership, so a service it holds outlives a later startFresh(), but the model
// then writes to the new one.
std::shared_ptr<ModelingServiceModule::ICoordinateSystemDataService> CoordinateSystemPanel::dataService() {
    return livePanel();
}

}  // namespace host
