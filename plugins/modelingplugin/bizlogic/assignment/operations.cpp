// The assignment operations that change the model: each makes its change through the host's
// `AttributeAssigning` and keeps one undo command for the caller.

#include <optional>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/association.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/urassignimp.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> compositeService();

namespace {

constexpr int UnassignLabel = 110009;
constexpr const char* ShellSectionRefresh = "ShellSection";

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// Whether a visit of a section suspends the section panel's refresh around it: an assignment does,
// a mere look at the kind does not, so that it refreshes no panel.
enum class SectionRefresh : bool { Kept, Suspended };

// Calls `visit` with the property's kind (material, section or behaviour property, the first that
// holds); false when it is none of them.
template <class Visit>
bool withKind(const ObjectPointer& property, Visit&& visit,
              SectionRefresh refresh = SectionRefresh::Suspended) {
    const auto persistent = property->getPersistentObject();
    if (const auto material = softCast<Zyn::EOM::IMaterialInterface>(persistent); !material.isNull()) {
        visit(material);
        return true;
    }
    if (const auto section = softCast<Zyn::EOM::ISectionPropertyInterface>(persistent); !section.isNull()) {
        std::optional<SuspendedRefresh> suspended;
        if (refresh == SectionRefresh::Suspended) {
            suspended.emplace(ShellSectionRefresh);
        }
        visit(section);
        return true;
    }
    if (const auto behavior = softCast<Zyn::EOM::IBehaviorPropertyInterface>(persistent);
        !behavior.isNull()) {
        visit(behavior);
        return true;
    }
    return false;
}

bool hasKind(const ObjectPointer& property) {
    return !property.isNull() && withKind(
                                     property, [](const auto&) {}, SectionRefresh::Kept);
}

void collectAssociations(host::IEOMAssociationSequence& associations, const ObjectPointer& object) {
    if (const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object);
        !association.isNull()) {
        associations.push_back(association);
        return;
    }
    if (object.isNull()) {
        return;
    }
    for (const auto& related : object->getReferencingObjects(host::objectclass::Association)) {
        if (const auto association = strictCast<Zyn::EOM::IEOMAssociationInterface>(related);
            !association.isNull()) {
            associations.push_back(association);
        }
    }
}

}  // namespace

URCommandPtr AssignPropertyBizlogic::removeLayeredPanels(const EntityList& targets) {
    URCommandPtr removal;
    if (const auto composite = compositeService(); !composite.isNull()) {
        (void)composite->removePanels(targets, removal);
    }
    return removal;
}

void AssignPropertyBizlogic::handOver(host::URAssignRecords records, const icu::UnicodeString& label,
                                      const URCommandPtr& pre) {
    auto* command = new URAssignImp(std::move(records), label);
    const URCommandPtr held(command);
    command->updateModelBrowser();
    if (pre) {
        command->setPreCommand(pre);
    }
    lastCommand.keep(held);
}

void AssignPropertyBizlogic::handOver(host::URAssignRecords records, int labelId) {
    auto* command = new URAssignImp(std::move(records), labelId);
    const URCommandPtr held(command);
    command->updateModelBrowser();
    lastCommand.keep(held);
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::assignToTargets(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& property, const EntityList& targets,
    host::URAssignRecords& records) {
    const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(property);
    if (object.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const host::SelectionDivider divider(targets);
    auto& assigning = host::AttributeAssigning::instance();
    (void)withKind(object, [&](const auto& kind) {
        assigning.assign(kind, divider.getParts(), records);
        assigning.assign(kind, divider.getGeomBodies(), records);
        assigning.assign(kind, divider.getMeshes(), records);
        assigning.assign(kind, divider.getGeometries(), false, records);
        assigning.assign(kind, divider.getElementIds(false), records);
    });
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::assign(const Zyn::ZynSmartPointer<IBaseEntityInterface>& property,
                                                   const EntityList& targets) {
    lastCommand.clear();
    // The kind is known before anything changes: a property of no kind removes no panels.
    if (property.isNull() || !hasKind(softCast<Zyn::EOM::IEOMObjectInterface>(property))) {
        return Zyn::ZynResult_22_3::failure();
    }
    const URCommandPtr removal = removeLayeredPanels(targets);
    host::URAssignRecords records;
    (void)assignToTargets(property, targets, records);
    handOver(std::move(records),
             host::AssignPropertyMessageHelper::getSuccessMessage(property->getEntityReference(), targets),
             removal);
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::assignToElements(const ObjectPointer& property,
                                                             const MeshBodyIdMap& elements) {
    const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(property);
    if (object.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Only the composite service removes layered panels; without it the elements' references, a
    // million for a large mesh, would be made for nobody.
    URCommandPtr removal;
    if (!compositeService().isNull()) {
        host::SelectionMakeup makeup;
        makeup.add(elements, false);
        removal = removeLayeredPanels(host::EntConvert::toEntRefList(makeup.getEntityReferences()));
    }
    host::URAssignRecords records;
    auto& assigning = host::AttributeAssigning::instance();
    const auto persistent = object->getPersistentObject();
    if (const auto material = softCast<Zyn::EOM::IMaterialInterface>(persistent); !material.isNull()) {
        assigning.assign(material, elements, records);
    } else if (const auto section = softCast<Zyn::EOM::ISectionPropertyInterface>(persistent);
               !section.isNull()) {
        assigning.assign(section, elements, records);
    } else if (const auto behavior = softCast<Zyn::EOM::IBehaviorPropertyInterface>(persistent);
               !behavior.isNull()) {
        assigning.assign(behavior, elements, records);
    }
    handOver(std::move(records), icu::UnicodeString(), removal);
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::assignSectionsToGeometry(
    const Zyn::ZynSequence<ObjectPointer>& sections, const GeometryLists& faces) {
    if (sections.empty() || sections.size() != faces.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::ISectionPropertySequence assigned;
    std::vector<host::IGeometrySequence> geometries;
    host::EntityReferenceSequence references;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto object = strictCast<Zyn::EOM::IEOMObjectInterface>(sections[i]);
        if (object.isNull()) {
            continue;
        }
        const auto section = softCast<Zyn::EOM::ISectionPropertyInterface>(object->getPersistentObject());
        host::IGeometrySequence pieces;
        for (const host::GeomTopo& face : faces[i]) {
            if (face.isValid()) {
                pieces.push_back(face);
                references.push_back(face.reference());
            }
        }
        if (!section.isNull() && !pieces.empty()) {
            assigned.push_back(section);
            geometries.push_back(std::move(pieces));
        }
    }
    const URCommandPtr removal = removeLayeredPanels(host::EntConvert::toEntRefList(references));
    host::URAssignRecords records;
    {
        const SuspendedRefresh refresh(ShellSectionRefresh);
        host::AttributeAssigning::instance().assign(assigned, geometries, records);
    }
    handOver(std::move(records), icu::UnicodeString(), removal);
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::unassign(const EntityList& targets) {
    // Dropped first, so that the caller never finds the former command again.
    lastCommand.clear();
    if (targets.isNull()) {
        return {};
    }
    host::IEOMAssociationSequence associations;
    const auto root = host::ServiceHelper::getRootManager();
    for (const host::EntityReference& reference : targets->references()) {
        collectAssociations(associations,
                            strictCast<Zyn::EOM::IEOMObjectInterface>(root->getEntity(reference)));
    }
    host::URAssignRecords records;
    if (!associations.empty()) {
        host::AttributeAssigning::instance().unassign(associations, records);
    }
    handOver(std::move(records), UnassignLabel);
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::reassign(const EntityList& associations,
                                                     const EntityList& targets) {
    lastCommand.clear();
    if (associations.isNull()) {
        return {};
    }
    host::IEOMAssociationSequence moved;
    ObjectPointer property;
    const auto root = host::ServiceHelper::getRootManager();
    for (const host::EntityReference& reference : associations->references()) {
        const auto association = strictCast<Zyn::EOM::IEOMAssociationInterface>(root->getEntity(reference));
        const auto assigned = association.isNull() ? ObjectPointer() : association->getProperty();
        if (assigned.isNull() || !assigned->isActive()) {
            continue;
        }
        if (property.isNull()) {
            property = assigned;
        } else if (!property->isSame(assigned)) {
            continue;
        }
        moved.push_back(association);
    }
    const auto entity = strictCast<IBaseEntityInterface>(property);
    if (entity.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::URAssignRecords records;
    host::AttributeAssigning::instance().unassign(moved, records);
    (void)assignToTargets(entity, targets, records);
    handOver(std::move(records),
             host::AssignPropertyMessageHelper::getSuccessMessage(entity->getEntityReference(), targets), {});
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::unassignSections(const MeshBodyIdMap& elements) {
    host::URAssignRecords records;
    host::AttributeAssigning::instance().unassignSections(elements, records);
    handOver(std::move(records), icu::UnicodeString(), {});
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
