#pragma once
// What the load-event creator and modifier read alike from a load tool's bundle, and the event
// settings they both make from it: picks, definitions with their values, the reference constraint,
// the coordinate system or Euler angles.

#include <unicode/unistr.h>

#include <array>
#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/loadevents/applyobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/loadevents/iloadrepur.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

namespace drovek::vorla::plugin::modeling::loadevents {

// Keys of the bundle.
inline constexpr const char* CreationApproachKey = "creationApproach";
inline constexpr const char* DistributionTypeKey = "distributionType";
inline constexpr const char* ReferenceConstraintKey = "referenceConstraint";
inline constexpr const char* RemotePointKey = "remotePoint";
inline constexpr const char* RemoteRegionsKey = "remoteRegions";
inline constexpr const char* RegionsKey = "regions";
inline constexpr const char* DefinitionsKey = "definitions";
inline constexpr const char* DefinitionParamsKey = "definitionParams";
inline constexpr const char* RepresentationParamsKey = "representationParams";
inline constexpr const char* NameIndexParamsKey = "nameIndexParams";
inline constexpr const char* ToolKey = "tool";
inline constexpr const char* ActiveDefinitionIndexKey = "activeDefinitionIndex";
inline constexpr const char* ActiveRepresentationKey = "activeRepresentation";
inline constexpr const char* NameKey = "name";
inline constexpr const char* DescriptionKey = "description";
inline constexpr const char* UseStandardCoordSysKey = "useStandardCoordSys";
inline constexpr const char* SelectedStandardCoordSysKey = "selectedStandardCoordSys";
inline constexpr const char* OrientationKeys[] = {"orientationAlpha", "orientationBeta", "orientationGamma"};

inline constexpr const char* FailedRegionText = "MSG_MODEL_LOAD_FAILED_CREATE_REGION";
inline constexpr const char* FailedDefinitionText = "MSG_MODEL_LOAD_FAILED_CREATE_DEFINITION";
inline constexpr const char* FailedApplyText = "MSG_MODEL_LOAD_FAILED_CREATE_APPLY";

using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;
using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

bool flagOf(const DataBunch& bundle, const char* key);
// The references of a reference list under the key; none when the key holds none.
host::EntityReferenceSequence referencesOf(const DataBunch& bundle, const char* key);
// True and the list when the key holds a list of parameter lists.
bool parameterListsOf(const DataBunch& bundle, const char* key, Zyn::CmdParametersSequence& lists);
std::vector<DataBunch> bundlesOf(const Zyn::CmdParametersSequence& lists);
// The entities of the "definitions" references that name one; a reference to nothing is skipped.
IBaseEntitySequence definitionEntities(const DataBunch& bundle);
// The constraint event the first reference of "referenceConstraint" names, or empty.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> referenceConstraintOf(
    const DataBunch& bundle);
// The coordinate system the first reference of "selectedStandardCoordSys" names, or empty.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> selectedCoordinateSystemOf(const DataBunch& bundle);
// That coordinate system, given to the event.
void applyCoordinateSystem(const EventPointer& event, const DataBunch& bundle);
// The three Euler angles under their keys, unset where the bundle has none.
std::array<SettedFloatValueWraper, 3> anglesOf(const DataBunch& bundle);
// Gives the event the angles, 0.0 for an unset one.
void applyAngles(const EventPointer& event, const std::array<SettedFloatValueWraper, 3>& angles);
// The index of the first member of the set named `name`; the member count when none is.
std::uint64_t indexOfDefinition(const SetPointer& set, const icu::UnicodeString& name);
// The texts of failed steps, one message.
icu::UnicodeString joinTexts(const std::vector<icu::UnicodeString>& texts);

// How the steps of a load event went: whether all that is judged made its objects, the texts to
// report, and whether the remote point came with a warning.
struct StepJudgement {
    bool success = true;
    bool regionWarning = false;
    std::vector<icu::UnicodeString> texts;
};

// Judges the remote point (under the remote approach), the definition step (a missing one fails
// too) and, unless the load is on a node tie, the applications.
StepJudgement judgeSteps(bool remoteApproach, const RemoteRegionObjectsRecord* remote,
                         ILoadRepUR* definitionStep, const ApplyObjectsRecord* applications, bool nodeTie);

// The node tie a load is picked on: a single pick that names one.
bool isNodeTiePick(const host::EntityReferenceSequence& regions);
// Puts the event on the node tie's reference point and instance; nothing without a reference point.
void placeOnNodeTie(const EventPointer& event, const host::EntityReference& tie);

}  // namespace drovek::vorla::plugin::modeling::loadevents
