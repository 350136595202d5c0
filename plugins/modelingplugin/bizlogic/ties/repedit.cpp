// The representation's property view: a discrete tie renamed or given other degrees of freedom,
// which reach all its node ties, with an undo step of its own; and the value the view shows.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/tierecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/uniquenameregistry.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* EntityKey = "entRef";
constexpr const char* ChangesKey = "params";
constexpr const char* DofKey = "dof";
constexpr const char* NameKey = "name";
constexpr const char16_t* EditRepLabel = u"Edit Discrete Tie Rep";

// The representation a reference names, seen as its model discrete tie; the cast of the entity
// found raises for anything but a representation.
Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityInterface> repOf(const host::EntityReference& reference) {
    return strictCast<appfw::IDiscreteTieRepEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(reference));
}

// The ties panel's edits find a discrete tie of a container by its name, so a tie renamed to the
// name of another tie of its container takes the first free "name (N)", as a rename in the panel
// does.
icu::UnicodeString nameInContainer(const Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityInterface>& rep,
                                   const icu::UnicodeString& requested) {
    const auto container = rep->getParent();
    if (!container || !container->getChildren()) {
        return requested;
    }
    UniqueNameRegistry names({});
    const auto self = softCast<appfw::IEntityInterface>(rep);
    for (const auto& sibling : container->getChildren()->getEntities()) {
        if (softCast<appfw::IDiscreteTieRepEntityInterface>(sibling) && !(sibling == self)) {
            (void)names.makeUnique(sibling->getName(), false);
        }
    }
    return names.makeUnique(requested, true);
}

}  // namespace

void DiscreteTieBizLogicSS::getTieRepValue(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                           std::uint64_t& value) {
    result = Zyn::ZynResult_22_3();
    host::EntityReference reference;
    if (!DataBunch(parameters).getValue(EntityKey, reference)) {
        return;
    }
    if (const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(repOf(reference))) {
        value = tie->getCustomDof();
    }
}

void DiscreteTieBizLogicSS::editRep(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                    Command& command) {
    result = Zyn::ZynResult_22_3();
    const DataBunch bundle(parameters);
    host::EntityReference reference;
    Zyn::CmdParameters changes;
    if (!bundle.getValue(EntityKey, reference) || !bundle.getValue(ChangesKey, changes) ||
        reference.typeId() !=
            host::EntityTypeID(icu::UnicodeString(host::entitytype::DiscreteTieRep)).typeID()) {
        return;
    }
    const auto rep = repOf(reference);
    const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(rep);
    if (!tie) {
        return;
    }
    const DataBunch changed(changes);
    std::string text;
    if (changed.getValue(DofKey, text)) {
        const std::uint64_t dof =
            host::BitDegreeFreedom::fromDegreeFreedom(host::DegreeFreedom(dofCodeOf(text))).toInt();
        tie->setCustomDof(dof);
        for (const auto& nodeTie : tie->getNodeTies()) {
            if (nodeTie) {
                auto definition = nodeTie->getDefinition();
                definition.dof = dof;
                nodeTie->setDefinition(definition);
            }
        }
    }
    icu::UnicodeString name;
    if (changed.getValue(NameKey, name)) {
        (void)tie->setName(nameInContainer(rep, name));
    }
    const auto record = URFactory::getURFull(EditRepLabel);
    record->addEntitiesNeedToUpdate({strictCast<appfw::IEntityInterface>(rep)});
    command = Command(record);
}

void DiscreteTieBizLogicSS::getDeletedNodeTies(
    appfw::IEntities& owners, Zyn::ZynSequence<Zyn::ZynSequence<icu::UnicodeString>>& names) {
    if (deletedTieOwners_.empty() || deletedTieOwners_.size() != deletedNodeTieNames_.size()) {
        return;
    }
    for (std::size_t i = 0; i < deletedTieOwners_.size(); ++i) {
        owners.push_back(strictCast<appfw::IEntityInterface>(deletedTieOwners_[i]));
        names.push_back(deletedNodeTieNames_[i]);
    }
}

}  // namespace drovek::vorla::plugin::modeling
