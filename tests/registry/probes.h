/*
 * Gives the abstract service and feature interfaces concrete classes whose operations return fixed
 * answers, so that tests can study identity, lifetime and lookup without any feature logic
 * running. Services hand a null pointer to their base constructor, and a counting base placed
 * beside it keeps a separate tally for each class that uses it. A test reads the tally while an
 * owner holds the object and again once the owner is gone. Tallies are static and last for the
 * whole process, so an object left alive by one test would shift the numbers read by the next.
 */
#pragma once
// Small services and feature objects built on the generated bases, for filing the registry from probe
// rows; each kind counts its living instances.

#include <array>
#include <string>
#include <vector>

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/stagebuttondataservicebase.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"
#include "plugins/modelingplugin/bizlogic/generated/simulationsettingsdatassbase.h"
#include "plugins/modelingplugin/bizlogic/generated/spanbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace registry_test {

// Kind is the deriving class itself and serves only to give each class its own instantiation, and
// so its own alive. Making a ProbeObject leaves the tally of ProbeDataService as it was.
template <class Kind>
class Counted {
  public:
    Counted() { ++alive; }
    // A compiler-made copy would skip the increment but still run the decrement: one object copied
    // once and both destroyed would leave alive at -1. Deleting the copy operations also keeps
    // moves from being generated.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --alive; }

    // The inline definition lets several test files include this header and still share one
    // variable per Kind. It is a plain int, so counted objects must be made and destroyed without
    // concurrent access.
    static inline int alive = 0;
};

namespace modeling = drovek::vorla::plugin::modeling;
namespace generated = drovek::vorla::plugin::modeling::generated;

// Derives from both a service base and IBizlogic, so one object can be found as a feature service
// and as a feature object. The service base stands first; a service layer test expects the object
// and its primary access interface to have the same address.
class ProbeSpanService final : public generated::SpanBizLogicSSBase,
                               public modeling::IBizlogic,
                               public Counted<ProbeSpanService> {
  public:
    ProbeSpanService() : generated::SpanBizLogicSSBase(nullptr) {}

    // A probe with one stage button, which nothing presses.
    std::int32_t getCurrentStage() override { return 0; }
    void stageButtonPressed(std::int32_t /*index*/) override {}
    // Assigns an empty sequence instead of leaving the argument alone, so names from a caller's
    // earlier use do not survive.
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override { names = {}; }
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override { tooltips = {}; }
    bool isStageEnabled(std::int32_t /*index*/) override { return false; }
    bool isStagePopulated(std::int32_t /*index*/) override { return false; }
    void stageButtonsShown() override {}
    std::int32_t isAutoMode() override { return 0; }
    std::string getStageTipColor(std::int32_t /*index*/) override { return {}; }
    bool areStageButtonsVisible() override { return false; }
    // The span operations do nothing in a probe.
    void onPanelPropertyChanged(std::string /*name*/) override {}
    Zyn::ZynResult_22_3 createSpan(const Zyn::CmdParameters& /*parameters*/,
                                   drovek::vorla::appfw::IEntities& /*created*/,
                                   Command& /*command*/) override {
        // Reports failure because nothing was created; the entity list and the command stay as the
        // caller passed them.
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 reverseSpans(const drovek::vorla::appfw::IEntities& /*spans*/,
                                     Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 regenerateSpans(const drovek::vorla::appfw::IEntities& /*spans*/, bool /*reverse*/,
                                        Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 removeSpans(const Zyn::CmdParameters& /*parameters*/, Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 detachSweptBodies(const drovek::vorla::appfw::IEntities& /*entities*/,
                                          Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 editSpan(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& /*span*/,
                                 const Zyn::CmdParameters& /*parameters*/, Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
};

// A panel data service of the least a panel reaches: its coordinate point and its listeners.
using ProbeDataServiceBase =
    generated::ServiceBase<"ProbeDataService", modeling::IW2CoordInputPanelDSInterface,
                           modeling::IW2PropertyChangeHolderInterface>;

// Only the coordinate half is written here; the listener half comes from the bases. It is no
// IBizlogic, so the registry answers no feature object under a name filed for it alone.
class ProbeDataService final : public modeling::PropertyChangeHolderOf<ProbeDataServiceBase>,
                               public Counted<ProbeDataService> {
  public:
    ProbeDataService() : PropertyChangeHolderOf(nullptr) {}
    Zyn::ZynDouble3DPoint getCoordValue() override { return point; }
    void setCoordValue(const std::string& /*sender*/, double x, double y, double z) override {
        // Replaces all three coordinates together, for getCoordValue to return; the sender is
        // ignored.
        point = {x, y, z};
    }
    Zyn::ZynDouble3DPoint point;
};

class ProbeSettingsService final
    : public modeling::PropertyChangeHolderOf<generated::SimulationSettingsDataSSBase> {
  public:
    ProbeSettingsService() : PropertyChangeHolderOf(nullptr) {}
    void onPanelShown() override {}
    void onPanelHidden() override {}
    bool setDefaultValues() override { return true; }
    std::int32_t getModes() override { return 0; }
    void setModes(const std::string& /*sender*/, std::int32_t /*modes*/) override {}
};

// Has no service base, so a name filed for it yields a feature object but an empty feature service
// and data service.
class ProbeObject final : public modeling::IBizlogic, public Counted<ProbeObject> {};

// Stage buttons that hold no state: only the registry's lookup of them is probed.
class ProbeStageButtons final : public modeling::IBizlogic,
                                public modeling::StageButtonDataServiceBase,
                                public Counted<ProbeStageButtons> {
  public:
    std::int32_t setSink(modeling::IStageButtonPanelSink* /*sink*/) override { return 0; }
    modeling::IStageButtonPanelSink* getSink() override { return nullptr; }
    std::int32_t removeSink(modeling::IStageButtonPanelSink* /*sink*/) override { return 0; }
    std::uint32_t getActiveStage() override { return 0; }
    void activateStage(std::int32_t /*index*/) override {}
    void getStageLabels(std::vector<std::string>& /*labels*/) override {}
    void getStageTooltips(std::vector<std::string>& /*tooltips*/) override {}
    bool isStageEnabled(std::int32_t /*index*/) override { return false; }
    bool isStagePopulated(std::int32_t /*index*/) override { return false; }
    void preselectStage(std::int32_t /*index*/) override {}
    void clearStage(std::int32_t /*index*/) override {}
    void getTipColor(std::int32_t /*index*/, std::string& /*color*/) override {}
    bool areStageButtonsShown() override { return true; }
};

}  // namespace registry_test
