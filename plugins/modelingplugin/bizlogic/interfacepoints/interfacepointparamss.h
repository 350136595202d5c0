#pragma once
// The parameter service behind the interface-point tool's panel: every value the panel shows for
// the interface point being made or edited, in two records (one for a new point, kept from one use
// of the tool to the next, and one loaded from the point being edited), and the point typed into
// the coordinate-input panel. It stores, loads and tells its listeners; it never changes the model.

#include <array>
#include <string>

#include "host/api/connections/interfacepoints.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/interfacepointparamssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// What the panel shows of one interface point.
struct InterfacePointParamRecord {
    bool autoAppliedMode = true;
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool remote = false;
    bool rigidDistribution = true;
    // Translations along X, Y, Z, then rotations about them.
    std::array<bool, 6> freedoms{true, true, true, true, true, true};
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;

    // The defaults of a new interface point.
    static InterfacePointParamRecord defaults();
};

class InterfacePointParamSS : public PropertyChangeHolderOf<generated::InterfacePointParamSSBase>,
                              public IBizlogic {
  public:
    explicit InterfacePointParamSS(Zyn::Framework::ZynIFactoryAccess* access = nullptr);
    ~InterfacePointParamSS() override;
    InterfacePointParamSS(const InterfacePointParamSS&) = delete;
    InterfacePointParamSS& operator=(const InterfacePointParamSS&) = delete;

    static icu::UnicodeString defaultName();

    icu::UnicodeString getWorkflowId() override;
    void initParams(std::string source, Zyn::ZynIService entity) override;
    void notifyAllProperties(std::string source) override;

    icu::UnicodeString getInterfacePointName() override { return record().name; }
    Zyn::ZynResult_22_3 setInterfacePointName(std::string source, icu::UnicodeString name) override;
    icu::UnicodeString getDescription() override { return record().description; }
    Zyn::ZynResult_22_3 setDescription(std::string source, icu::UnicodeString description) override;
    bool getApproach() override { return record().remote; }
    Zyn::ZynResult_22_3 setApproach(std::string source, bool remote) override;
    bool isRemoteApproach() override { return record().remote; }
    bool getRigidDistribution() override { return record().rigidDistribution; }
    Zyn::ZynResult_22_3 setRigidDistribution(std::string source, bool rigid) override;
    bool getAutoAppliedMode() override { return record().autoAppliedMode; }
    Zyn::ZynResult_22_3 setAutoAppliedMode(std::string source, bool autoApplied) override;
    Zyn::CmdParameters exportCmdParams() override;

    bool getX() override { return freedom(0); }
    Zyn::ZynResult_22_3 setX(std::string source, bool passed) override {
        return setFreedom(source, 0, passed);
    }
    bool getY() override { return freedom(1); }
    Zyn::ZynResult_22_3 setY(std::string source, bool passed) override {
        return setFreedom(source, 1, passed);
    }
    bool getZ() override { return freedom(2); }
    Zyn::ZynResult_22_3 setZ(std::string source, bool passed) override {
        return setFreedom(source, 2, passed);
    }
    bool getRX() override { return freedom(3); }
    Zyn::ZynResult_22_3 setRX(std::string source, bool passed) override {
        return setFreedom(source, 3, passed);
    }
    bool getRY() override { return freedom(4); }
    Zyn::ZynResult_22_3 setRY(std::string source, bool passed) override {
        return setFreedom(source, 4, passed);
    }
    bool getRZ() override { return freedom(5); }
    Zyn::ZynResult_22_3 setRZ(std::string source, bool passed) override {
        return setFreedom(source, 5, passed);
    }

    SettedFloatValueWraper getAlpha() override { return record().alpha; }
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getBeta() override { return record().beta; }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getGamma() override { return record().gamma; }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override;

    // The coordinate-input panel's point; a point with a coordinate that is not finite is refused
    // with an error and the point held stays.
    Zyn::ZynDouble3DPoint getCoordValue() override { return coordValue_; }
    void setCoordValue(const std::string& source, double x, double y, double z) override;

    // Which record the accessors use: 0 for a new interface point, 1 for the one being edited.
    std::int32_t currentRecord() const { return current_; }

  private:
    InterfacePointParamRecord& record() { return records_.at(static_cast<std::size_t>(current_)); }
    bool freedom(std::size_t index) { return record().freedoms.at(index); }
    Zyn::ZynResult_22_3 setFreedom(const std::string& source, std::size_t index, bool passed);
    // Stores the value in the current record and tells the listeners its key.
    template <class Field>
    Zyn::ZynResult_22_3 store(const std::string& source, Field& field, Field value, const char* key) {
        field = std::move(value);
        (void)notifyPropertyChanged(source, key);
        return {};
    }
    void loadInterfacePoint(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInterfacePointInterface>& point,
                            const Zyn::ZynIService& entity);

    std::array<InterfacePointParamRecord, 2> records_;
    std::int32_t current_ = 0;
    Zyn::ZynDouble3DPoint coordValue_;
};

}  // namespace drovek::vorla::plugin::modeling
