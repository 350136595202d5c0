#pragma once
// The panel data behind the point-mass tool's panel: every value the panel shows for the point mass
// being made or edited, in two records (one for a new point mass, kept from one creation to the
// next, and one loaded from the point mass being edited), and the point typed into the
// coordinate-input panel. It stores, converts what it loads, and tells its listeners; it never
// changes the model.

#include <array>
#include <string>

#include "host/api/connections/pointmasses.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/pointmassdatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// What the panel shows of one point mass: its values and whether the tool applies by itself.
struct PointMassPanelRecord {
    bool isAutoAppliedMode = true;
    PointMassPanelData values;

    // The defaults of a new point mass.
    static PointMassPanelRecord defaults();
};

class PointMassDataSS : public PropertyChangeHolderOf<generated::PointMassDataSSBase>, public IBizlogic {
  public:
    explicit PointMassDataSS(Zyn::Framework::ZynIFactoryAccess* access = nullptr);
    ~PointMassDataSS() override;
    PointMassDataSS(const PointMassDataSS&) = delete;
    PointMassDataSS& operator=(const PointMassDataSS&) = delete;

    static icu::UnicodeString defaultPointMassName();

    PointMassPanelData getPointMassData() override { return record().values; }
    bool getIsAutoAppliedMode() override { return record().isAutoAppliedMode; }
    Zyn::ZynResult_22_3 setIsAutoAppliedMode(std::string source, bool autoApplied) override;
    icu::UnicodeString getWorkflowInstruction() override;
    icu::UnicodeString getPointMassName() override { return common().name; }
    void setPointMassName(std::string source, icu::UnicodeString name) override;
    icu::UnicodeString getDescription() override { return common().description; }
    void setDescription(std::string source, icu::UnicodeString description) override;
    bool getApproach() override { return inertia().approach; }
    void setApproach(std::string source, bool approach) override;
    bool getIsDistributionTypeEnable() override { return inertia().approach; }
    bool getIsRigidDistribution() override { return inertia().isRigidDistribution; }
    void setIsRigidDistribution(std::string source, bool rigid) override;
    void setEditEntity(std::string source, Zyn::ZynIService entity) override;
    void setMass(std::string source, Value value) override;
    Value getMass() override { return inertia().mass; }
    void setLxx(std::string source, Value value) override;
    Value getLxx() override { return inertia().lxx; }
    void setLxy(std::string source, Value value) override;
    Value getLxy() override { return inertia().lxy; }
    void setLxz(std::string source, Value value) override;
    Value getLxz() override { return inertia().lxz; }
    Value getLyy() override { return inertia().lyy; }
    void setLyy(std::string source, Value value) override;
    Value getLyz() override { return inertia().lyz; }
    void setLyz(std::string source, Value value) override;
    Value getLzz() override { return inertia().lzz; }
    void setLzz(std::string source, Value value) override;
    Value getAlpha() override { return record().values.alpha; }
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override;
    Value getBeta() override { return record().values.beta; }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override;
    Value getGamma() override { return record().values.gamma; }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override;

    // The coordinate-input panel's point; a point with a NaN coordinate is ignored.
    Zyn::ZynDouble3DPoint getCoordValue() override { return coordValue_; }
    void setCoordValue(const std::string& source, double x, double y, double z) override;

    // Which record the accessors use: 0 for a new point mass, 1 for the one being edited.
    std::int32_t currentRecord() const { return current_; }

  private:
    PointMassPanelRecord& record() { return records_.at(static_cast<std::size_t>(current_)); }
    PointMassCommonData& common() { return record().values.common; }
    PointMassInertiaValues& inertia() { return record().values.common.inertia; }
    // Stores the value in the current record and tells the listeners its key.
    template <class Field>
    void store(const std::string& source, Field& field, Field value, const char* key) {
        field = std::move(value);
        (void)notifyPropertyChanged(source, key);
    }
    void loadPointMass(const Zyn::ZynSmartPointer<IPointMassEntityInterface>& pointMass);
    void notifyAllKeys(const std::string& source);

    std::array<PointMassPanelRecord, 2> records_;
    std::int32_t current_ = 0;
    Zyn::ZynDouble3DPoint coordValue_;
};

}  // namespace drovek::vorla::plugin::modeling
