#pragma once
// The changes an edit makes to an existing displacement constraint, each made in its constructor:
// `FixedConstraintModifier` gives the fixed constraint its new kind and component code,
// `ModelConstraintModifier` gives the constraint event its remote region, orientation, name and
// description. An edit makes them only once it knows that it will be taken, so neither has to
// take its change back.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/constraints.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

namespace drovek::vorla::plugin::modeling {

using FixedConstraintPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>;
using ConstraintEventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>;

// A constraint picked on a node tie holds the tie's reference point, on the tie's instance; without
// a reference point the event gets neither.
void applyToNodeTie(Zyn::EOM::IEOMModelConstraintEventInterface& event, const host::EntityReference& tie);

class FixedConstraintModifier {
  public:
    FixedConstraintModifier(FixedConstraintPointer fixed, std::string kind, const ConstraintParam& values);
    FixedConstraintModifier(const FixedConstraintModifier&) = delete;
    FixedConstraintModifier& operator=(const FixedConstraintModifier&) = delete;

    bool applied = false;
    icu::UnicodeString message;
    FixedConstraintPointer fixedConstraint;
    std::string requestedKind;
    std::int32_t requestedDofCode = 0;
};

class ModelConstraintModifier {
  public:
    ModelConstraintModifier(ConstraintEventPointer event, const ConstraintParam& values,
                            const RegionParam& regions, const RemoteParam& remote,
                            const Zyn::CmdParameters& extendedParams);
    ModelConstraintModifier(const ModelConstraintModifier&) = delete;
    ModelConstraintModifier& operator=(const ModelConstraintModifier&) = delete;

    bool succeeded = false;
    icu::UnicodeString message;
    std::unique_ptr<RemoteRegionObjectsRecord> newRegion;
    std::unique_ptr<RemoteRegionObjectsRecord> replacedRegion;
    ConstraintEventPointer event;
    std::array<SettedFloatValueWraper, 3> angles;
    bool rigidDistribution = false;
    icu::UnicodeString newName;
    icu::UnicodeString newDescription;
    bool useStandardCoordSys = false;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> selectedCoordSys;

  private:
    void modifyModelConstraint(const ConstraintEventPointer& target, bool useStandard,
                               const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system,
                               const std::array<SettedFloatValueWraper, 3>& requested, bool rigid,
                               const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region,
                               const icu::UnicodeString& name, const icu::UnicodeString& description);
    void readCoordinateSystemChoice(const Zyn::CmdParameters& extendedParams, const ConstraintParam& values);
};

}  // namespace drovek::vorla::plugin::modeling
