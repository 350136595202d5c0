/*
 * Reads picks, parameter lists, definitions, coordinate systems and angles out of a load tool's
 * bundle, writes some of them onto a load event and judges whether the steps that make the load
 * succeeded. Lookups by reference go through referencesOf, then the root manager, then a cast to
 * the wanted interface. Flags, references and angles missing from the bundle come back as false,
 * empty or unset, so callers test the result. The functions share no state; they work on the event
 * or list passed in.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/loads/nodetie.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"

namespace drovek::vorla::plugin::modeling::loadevents {

namespace {

using ListPointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

constexpr const char16_t* Separator = u", ";

// The entity the first reference under the key names, or empty.
EntityPointer firstEntityOf(const DataBunch& bundle, const char* key) {
    const auto references = referencesOf(bundle, key);
    const auto root = host::ServiceHelper::getRootManager();
    if (references.empty() || !root) {
        return {};
    }
    return root->getEntity(references[0]);
}

}  // namespace

// A key the bundle does not hold reads as false.
bool flagOf(const DataBunch& bundle, const char* key) {
    return bundle.getValueOr(key, false);
}

host::EntityReferenceSequence referencesOf(const DataBunch& bundle, const char* key) {
    ListPointer list;
    if (!bundle.getValue(key, list)) {
        return {};
    }
    return host::EntConvert::toEntRefSeq(list);
}

bool parameterListsOf(const DataBunch& bundle, const char* key, Zyn::CmdParametersSequence& lists) {
    return bundle.getValue(key, lists);
}

// The order is kept, so the bundle at index i belongs to the parameter list at index i.
std::vector<DataBunch> bundlesOf(const Zyn::CmdParametersSequence& lists) {
    std::vector<DataBunch> bundles;
    bundles.reserve(lists.size());
    for (const auto& list : lists) {
        bundles.emplace_back(list);
    }
    return bundles;
}

// Skipped references leave no gap, so an entity's index can be lower than that of its reference.
IBaseEntitySequence definitionEntities(const DataBunch& bundle) {
    IBaseEntitySequence entities;
    const auto root = host::ServiceHelper::getRootManager();
    for (const auto& reference : referencesOf(bundle, DefinitionsKey)) {
        if (const auto entity = root->getEntity(reference)) {
            entities.push_back(strictCast<IBaseEntityInterface>(entity));
        }
    }
    return entities;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> referenceConstraintOf(
    const DataBunch& bundle) {
    return softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(
        firstEntityOf(bundle, ReferenceConstraintKey));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> selectedCoordinateSystemOf(const DataBunch& bundle) {
    return softCast<Zyn::EOM::IEOMCoordSystemInterface>(firstEntityOf(bundle, SelectedStandardCoordSysKey));
}

// Without a selected coordinate system the event is not touched and keeps the one it has.
void applyCoordinateSystem(const EventPointer& event, const DataBunch& bundle) {
    if (const auto system = selectedCoordinateSystemOf(bundle)) {
        event->setCoordinateSystem(system);
    }
}

std::array<SettedFloatValueWraper, 3> anglesOf(const DataBunch& bundle) {
    std::array<SettedFloatValueWraper, 3> angles;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The reset gives an angle missing from the bundle its unit and the unset state. With
        // nothing but orientationBeta at 30 the result is unset, 30, unset.
        angles[i] = SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle);
        (void)bundle.getValue(OrientationKeys[i], angles[i]);
    }
    return angles;
}

void applyAngles(const EventPointer& event, const std::array<SettedFloatValueWraper, 3>& angles) {
    const auto valueOf = [](const SettedFloatValueWraper& angle) {
        return angle.isSet ? angle.value.value : 0.0;
    };
    // The orientation is written even when no angle is set; unset, 30, unset becomes 0.0, 30, 0.0.
    // The order is that of OrientationKeys.
    event->setOrientation(valueOf(angles[0]), valueOf(angles[1]), valueOf(angles[2]));
}

std::uint64_t indexOfDefinition(const SetPointer& set, const icu::UnicodeString& name) {
    const auto members = set->getDefinitions();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->getName() == name) {
            return i;
        }
    }
    // Compare the result with the member count before indexing: among A, B and C, "B" gives 1 and
    // "D" gives 3.
    return members.size();
}

icu::UnicodeString joinTexts(const std::vector<icu::UnicodeString>& texts) {
    return Zyn::StringUtilityInstance_22_3::join(texts, Separator);
}

// A failed step does not end the judging, so the texts can name several failures. Texts alone do
// not mean failure, since a region warning adds one while success stays true.
StepJudgement judgeSteps(bool remoteApproach, const RemoteRegionObjectsRecord* remote,
                         ILoadRepUR* definitionStep, const ApplyObjectsRecord* applications, bool nodeTie) {
    StepJudgement judgement;
    const auto fail = [&](const icu::UnicodeString& text) {
        judgement.success = false;
        judgement.texts.push_back(text);
    };
    if (remoteApproach) {
        if (remote == nullptr) {
            fail(textOf(FailedRegionText));
        } else if (!remote->getRegion()) {
            fail(remote->message);
        } else if (!remote->message.isEmpty()) {
            // The region exists here, so its message is a warning and success is left alone.
            judgement.regionWarning = true;
            judgement.texts.push_back(remote->message);
        }
    }
    if (definitionStep == nullptr) {
        fail(textOf(FailedDefinitionText));
    } else if (!definitionStep->getLoadDefinitionSet()) {
        // The builders leave their message empty; the user still learns which step failed.
        const auto text = definitionStep->getMessage();
        fail(text.isEmpty() ? textOf(FailedDefinitionText) : text);
    }
    // Returns before the applications are looked at, so a null pointer for them does not count as
    // a failure on a node tie.
    if (nodeTie) {
        return judgement;
    }
    if (applications == nullptr) {
        fail(textOf(FailedApplyText));
    } else if (applications->getApplyLoadEvents().empty()) {
        fail(applications->getApplyRegionMessage());
    }
    return judgement;
}

bool isNodeTiePick(const host::EntityReferenceSequence& regions) {
    // The size test comes first because regions[0] needs an entry; two picked ties do not count as
    // a node tie pick.
    return regions.size() == 1 && host::DiscreteTieHelper::isNodeTie(regions[0]);
}

void placeOnNodeTie(const EventPointer& event, const host::EntityReference& tie) {
    const auto point = host::TieAssistantTool::getReferencePoint(tie);
    if (!point) {
        return;
    }
    // A reference point that is an EOM point takes the tie's common instance; another kind of
    // region takes its own instance at index 0.
    const auto instance = softCast<Zyn::EOM::IEOMPointInterface>(point)
                              ? host::TieAssistantTool::getNodeTieCommonInstance(tie)
                              : host::RegionHelper::getInstance(point, 0);
    // Both sequences get one entry, the instance matching the region.
    Zyn::EOM::IEOMRegionSequence regions;
    regions.push_back(point);
    Zyn::EOM::IEOMObjectSequence instances;
    instances.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(instance));
    event->setNodeTieRegions(regions, instances);
}

}  // namespace drovek::vorla::plugin::modeling::loadevents
