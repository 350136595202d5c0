/*
 * Turns connector definitions, stored on child objects of the given holders, into connection
 * entities. For a child with an unread definition, the connector group of the holder's owner is
 * found or made, and the child's entity is hung under it with a new element object, its ends,
 * description and values. A definition is emptied once its connector exists, so reading the same
 * holders again does not make it twice. Showing the results and adding browser nodes come last,
 * over everything made in the call.
 */
#include "host/api/connections/eomreader.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/connections.h"
#include "host/api/tools/entconvert.h"
#include "host/connections/connectordefinition.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {

namespace {

namespace records = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Numbers = std::vector<records::SettedFloatValueWraper>;

// A definition may list fewer numbers than its kind has places; a missing one becomes a
// default-constructed value instead of a read past the end.
records::SettedFloatValueWraper numberAt(const Numbers& numbers, std::size_t index) {
    return index < numbers.size() ? numbers[index] : records::SettedFloatValueWraper();
}

// The definition's values as the record of its kind; none for a rigid link.
Zyn::ZynAny_22_3 kindRecord(const ConnectorDefinition& definition) {
    const auto& numbers = definition.values.numbers;
    if (definition.elementClass == objectclass::SpringElement) {
        return Zyn::ZynAny_22_3(records::SpringValues{numberAt(numbers, 0)});
    }
    if (definition.elementClass == objectclass::BushingElement) {
        records::BushingValues bushing;
        // Numbers are matched by position. With two given, places 0 and 1 take them and the others
        // get the default; numbers beyond the last place are ignored.
        for (std::size_t index = 0; index < bushing.values.size(); ++index) {
            bushing.values.at(index) = numberAt(numbers, index);
        }
        return Zyn::ZynAny_22_3(bushing);
    }
    // readConnector tests for this empty record and then leaves the kind values unset.
    return {};
}

// The entity the connector group of a holder hangs under: the part's, or the assembly's.
EntityPointer groupOwnerOf(ModelObject& holder) {
    ModelObject* owner = entityOf(holder);
    // The holder's own entity comes first; the assembly's is asked for only when there is none.
    // Any other holder gives an empty pointer, which makes readConnectors leave its children
    // alone.
    if (owner == nullptr) {
        if (const auto* assembly = dynamic_cast<const AssemblyObject*>(&holder)) {
            owner = assembly->shownBy();
        }
    }
    return owner == nullptr ? EntityPointer() : pointerTo<drovek::vorla::appfw::IEntityInterface>(owner);
}

// Element ids for the connector's element and for the spreading element of each end that has one,
// as the connection tool gives them.
void giveElementIds(Zyn::EOM::IEOMConnectionInterface& connection,
                    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    // An id of zero or less is not passed on, so the connection keeps the one it has.
    if (const auto id = ModelingIDHelper::getNextAvaialbleElementID(object); id > 0) {
        connection.setElementId(id);
    }
    for (std::size_t end = 0; end < Zyn::EOM::IEOMConnectionInterface::ElementPartCount; ++end) {
        if (!connection.hasElementPart(end)) {
            continue;
        }
        if (const auto id = ModelingIDHelper::getNextAvaialbleElementID(object); id > 0) {
            connection.setElementPartId(end, id);
        }
    }
}

// The entity of one defined connector under `group`; empty when the host makes none.
EntityPointer readConnector(ModelObject& object, const EntityPointer& group) {
    const auto connection = pointerTo<Zyn::EOM::IEOMConnectionInterface>(&object);
    const auto defined = pointerTo<Zyn::EOM::IEOMConnectorDefinitionInterface>(&object);
    // This is a copy, so its values stay usable after the object's own definition is emptied at
    // the end.
    const ConnectorDefinition definition = defined->getDefinition();
    const auto asObject = pointerTo<Zyn::EOM::IEOMObjectInterface>(&object);
    EntityPointer entity = ServiceHelper::getEntityFactory()->createEntityForObject(
        asObject, icu::UnicodeString(entitytype::Connection));
    Zyn::ZynSmartPointer<records::IConnectionEntityInterface> connector;
    connector.narrowFrom(entity.target(), false);
    ModelObject* element = connector ? EntityKinds::makeObject(definition.elementClass) : nullptr;
    // A null element covers two failures: the entity is not a connection entity, or no object
    // could be made for the element class. Returning here leaves the definition in place, since it
    // is emptied only after success.
    if (element == nullptr) {
        return {};
    }
    object.store()->add(*element, object.name());
    EntityKinds::setUp(*element);
    (void)entity->setParent(group);
    connector->setElement(pointerTo<Zyn::EOM::IEOMObjectInterface>(element));
    connector->setConnectionData(definition.ends);
    connector->setDescription(definition.description);
    if (const auto values = kindRecord(definition); !values.isEmpty()) {
        (void)connector->setKindValues(values);
    }
    giveElementIds(*connection, asObject);
    // An empty definition marks the object as read, because readConnectors skips one without an
    // element class.
    defined->setDefinition({});
    return entity;
}

}  // namespace

// Returns only what this call made, a new group ahead of its connectors. A holder with two
// readable definitions gives three entities when its group is new, and two when the group was
// already there.
drovek::vorla::appfw::IEntities EOMReader::readConnectors(const Zyn::EOM::IEOMObjectSequence& holders,
                                                          bool addToBrowser, bool show) {
    drovek::vorla::appfw::IEntities read;
    drovek::vorla::appfw::IEntities browserList;
    const icu::UnicodeString connectionClass(objectclass::Connection);
    for (const auto& handle : holders) {
        ModelObject* holder = modelObjectOf(handle);
        if (holder == nullptr || holder->store() == nullptr || !holder->live()) {
            continue;
        }
        EntityPointer group;
        // The connectors' elements join the store as they are made, so the holder's children are
        // taken first.
        const std::vector<ModelObject*> children = holder->store()->children(holder->id());
        for (ModelObject* child : children) {
            const auto defined = pointerTo<Zyn::EOM::IEOMConnectorDefinitionInterface>(child);
            // The order of the tests matters: the definition is asked for only after the interface
            // pointer is known to be set. A child that already has an entity is skipped even if it
            // still holds a definition.
            if (child->typeKey() != connectionClass || !defined || entityOf(*child) != nullptr ||
                defined->getDefinition().elementClass.isEmpty()) {
                continue;
            }
            // The group is looked up at the first readable definition and kept for the holder's
            // other children, so a holder with nothing to read gets no group.
            if (!group) {
                const EntityPointer owner = groupOwnerOf(*holder);
                auto& groups = DisplayNodeManager::instance();
                // Querying first tells an existing group from one made now; only the latter joins
                // the lists.
                group = owner ? groups.queryConnectorGroup(owner) : EntityPointer();
                if (!group && owner) {
                    group = groups.getConnectorGroup(owner, false);
                    read.push_back(group);
                    browserList.push_back(group);
                }
                if (!group) {
                    // This ends the current holder only; the next one is still read.
                    break;
                }
            }
            if (const EntityPointer entity = readConnector(*child, group)) {
                read.push_back(entity);
                browserList.push_back(entity);
            }
        }
    }
    if (show && !browserList.empty()) {
        PluginHelper::setShellVisibleCell(EntConvert::toEntRefSeq(browserList), true);
    }
    if (addToBrowser && !browserList.empty()) {
        ModelBrowserHelper(MBTab::Model).addNodes(browserList);
    }
    return read;
}

}  // namespace host
