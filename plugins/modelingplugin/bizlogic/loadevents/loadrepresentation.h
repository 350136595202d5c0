#pragma once
// The load representations a force/moment or enforced-motion panel edits: one record per load
// definition of the set being made or edited. A record knows the values its definition had when
// the panel opened it (its defaults) and what the user changed since (its own values), keeps force
// and moment components in step with magnitude and angles, and keeps its name unique through the
// registry that the list and all its records share. On Apply the list hands over only what changed.

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/toolkit/uniquenameregistry.h"

namespace drovek::vorla::plugin::modeling {

class LoadRepresentation {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using Registry = std::shared_ptr<UniqueNameRegistry>;

    // A new representation of the type, named by the registry.
    LoadRepresentation(const icu::UnicodeString& typeName, const Registry& registry);
    // The record of a stored definition.
    LoadRepresentation(const EntityPointer& editEntity, const Registry& registry);
    // A new representation copied from another, under a name of its own.
    LoadRepresentation(const LoadRepresentation& source);
    LoadRepresentation& operator=(const LoadRepresentation&) = delete;
    ~LoadRepresentation();

    icu::UnicodeString getName() const;
    icu::UnicodeString getTypeName() const;
    icu::UnicodeString getDescription() const;
    bool isRemoved() const;
    bool getLoadingApproach() const;
    std::string getMotion() const;

    SettedFloatValueWraper getFX() const { return component(host::definitionkey::FX, forceQuantityCode()); }
    SettedFloatValueWraper getFY() const { return component(host::definitionkey::FY, forceQuantityCode()); }
    SettedFloatValueWraper getFZ() const { return component(host::definitionkey::FZ, forceQuantityCode()); }
    SettedFloatValueWraper getFMagnitude() const {
        return component(host::definitionkey::FMagnitude, forceQuantityCode());
    }
    SettedFloatValueWraper getMX() const { return component(host::definitionkey::MX, momentQuantityCode()); }
    SettedFloatValueWraper getMY() const { return component(host::definitionkey::MY, momentQuantityCode()); }
    SettedFloatValueWraper getMZ() const { return component(host::definitionkey::MZ, momentQuantityCode()); }
    SettedFloatValueWraper getMMagnitude() const {
        return component(host::definitionkey::MMagnitude, momentQuantityCode());
    }
    SettedFloatValueWraper getFAlpha() const { return angle(host::definitionkey::FAlpha); }
    SettedFloatValueWraper getFBeta() const { return angle(host::definitionkey::FBeta); }
    SettedFloatValueWraper getFGamma() const { return angle(host::definitionkey::FGamma); }
    SettedFloatValueWraper getMAlpha() const { return angle(host::definitionkey::MAlpha); }
    SettedFloatValueWraper getMBeta() const { return angle(host::definitionkey::MBeta); }
    SettedFloatValueWraper getMGamma() const { return angle(host::definitionkey::MGamma); }
    SettedDynamicValueWraper getDFX() const { return dynamic(host::definitionkey::DFX); }
    SettedDynamicValueWraper getDFY() const { return dynamic(host::definitionkey::DFY); }
    SettedDynamicValueWraper getDFZ() const { return dynamic(host::definitionkey::DFZ); }
    SettedDynamicValueWraper getDMX() const { return dynamic(host::definitionkey::DMX); }
    SettedDynamicValueWraper getDMY() const { return dynamic(host::definitionkey::DMY); }
    SettedDynamicValueWraper getDMZ() const { return dynamic(host::definitionkey::DMZ); }

    void setName(const icu::UnicodeString& name);
    void setTypeName(const icu::UnicodeString& typeName);
    void setDescription(const icu::UnicodeString& description);
    void setMode(std::int32_t mode);
    void setLoadingApproach(bool approach);
    void setMotion(const std::string& motion);
    void setFX(const SettedFloatValueWraper& value) { setForceComponent(host::definitionkey::FX, value); }
    void setFY(const SettedFloatValueWraper& value) { setForceComponent(host::definitionkey::FY, value); }
    void setFZ(const SettedFloatValueWraper& value) { setForceComponent(host::definitionkey::FZ, value); }
    void setMX(const SettedFloatValueWraper& value) { setMomentComponent(host::definitionkey::MX, value); }
    void setMY(const SettedFloatValueWraper& value) { setMomentComponent(host::definitionkey::MY, value); }
    void setMZ(const SettedFloatValueWraper& value) { setMomentComponent(host::definitionkey::MZ, value); }
    void setFMagnitude(const SettedFloatValueWraper& value) {
        setForcePolar(host::definitionkey::FMagnitude, value);
    }
    void setFAlpha(const SettedFloatValueWraper& value) { setForcePolar(host::definitionkey::FAlpha, value); }
    void setFBeta(const SettedFloatValueWraper& value) { setForcePolar(host::definitionkey::FBeta, value); }
    void setFGamma(const SettedFloatValueWraper& value) { setForcePolar(host::definitionkey::FGamma, value); }
    void setMMagnitude(const SettedFloatValueWraper& value) {
        setMomentPolar(host::definitionkey::MMagnitude, value);
    }
    void setMAlpha(const SettedFloatValueWraper& value) {
        setMomentPolar(host::definitionkey::MAlpha, value);
    }
    void setMBeta(const SettedFloatValueWraper& value) { setMomentPolar(host::definitionkey::MBeta, value); }
    void setMGamma(const SettedFloatValueWraper& value) {
        setMomentPolar(host::definitionkey::MGamma, value);
    }
    void setDFX(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DFX, value.first);
    }
    void setDFY(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DFY, value.first);
    }
    void setDFZ(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DFZ, value.first);
    }
    void setDMX(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DMX, value.first);
    }
    void setDMY(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DMY, value.first);
    }
    void setDMZ(const SettedDynamicValueWraper& value) {
        own_.setValue(host::definitionkey::DMZ, value.first);
    }

    // The record's entry of the list's representation parameters: what changed, and the stored
    // definition it edits. A component whose degree of freedom `held` names goes out as not given,
    // and the magnitude and angles of its side follow the components left.
    DataBunch getParams(const host::DegreeFreedom& held = {}) const;
    std::uint16_t forceQuantityCode() const;
    std::uint16_t momentQuantityCode() const;
    void updateForceComponents();
    void updateMomentComponents();
    void updateForceMagnitudeAndAngles();
    void updateMomentMagnitudeAndAngles();

    const EntityPointer& editEntity() const { return editEntity_; }
    const DataBunch& ownValues() const { return own_; }
    // The list marks a record it takes out.
    void markRemoved() { own_.setValue("isRemoved", true); }

  private:
    // The value of a key: own values first, then the defaults; false when neither holds a T.
    template <class T>
    bool lookUp(const std::string& key, T& out) const {
        return own_.getValue(key, out) || defaults_.getValue(key, out);
    }
    SettedFloatValueWraper component(const char* key, std::uint16_t code) const;
    SettedFloatValueWraper angle(const char* key) const;
    SettedDynamicValueWraper dynamic(const char* key) const;
    void setForceComponent(const char* key, const SettedFloatValueWraper& value);
    void setMomentComponent(const char* key, const SettedFloatValueWraper& value);
    void setForcePolar(const char* key, const SettedFloatValueWraper& value);
    void setMomentPolar(const char* key, const SettedFloatValueWraper& value);
    void dropUnchanged(DataBunch& params, bool dynamicType) const;
    void releaseHeldComponents(DataBunch& params, const host::DegreeFreedom& held) const;
    void releaseHeldTables(DataBunch& params, const host::DegreeFreedom& held) const;

    DataBunch own_;
    EntityPointer editEntity_;
    DataBunch defaults_;
    Registry registry_;
};

class LoadRepresentationList {
  public:
    using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;
    using Record = std::shared_ptr<LoadRepresentation>;

    // The representations of the set; an empty set starts an empty list for a new load.
    explicit LoadRepresentationList(const SetPointer& set);
    LoadRepresentationList(const LoadRepresentationList&) = delete;
    LoadRepresentationList& operator=(const LoadRepresentationList&) = delete;

    Record addRepresentation(const icu::UnicodeString& typeName);
    Record copyRepresentation(const Record& source);
    Record at(std::uint64_t index) const;
    void removeRepresentation(std::uint64_t index);
    std::uint64_t count() const { return active_.size(); }
    // Every record's entry, with the components `held` names left out as not given.
    Zyn::CmdParametersSequence getRepresentationParams(const host::DegreeFreedom& held = {}) const;
    Zyn::CmdParametersSequence getNameIndexParams() const;

  private:
    std::vector<Record> active_;
    std::vector<Record> removed_;
    std::shared_ptr<UniqueNameRegistry> registry_;
};

}  // namespace drovek::vorla::plugin::modeling
