#include "host/api/connections/selectionparser.h"

#include <unordered_set>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/model/frameworkobject.h"

namespace host {

namespace {

// The part an entity lies on, by its id; none for an entity of no part.
ObjectId partOf(const EntityReference& entity) {
    return idOf(PluginHelper::getPart(entity).target());
}

bool namesSomething(const EntityReference& entity) {
    if (entity.isNull()) {
        return false;
    }
    const auto root = ServiceHelper::getRootManager();
    return LocationHelper::getLocation(entity).has_value() || (root && root->getEntity(entity));
}

// The selection the host's own source makes, replacing what was selected.
constexpr std::int32_t HostSource = 8888;
constexpr std::int32_t ReplaceSelection = 4;

}  // namespace

bool SelectionParser::isCrossPartEntities(const EntityReferenceSequence& entities) {
    std::unordered_set<ObjectId> parts;
    for (const auto& entity : entities) {
        parts.insert(partOf(entity));
        if (parts.size() > 1) {
            return true;
        }
    }
    return false;
}

bool SelectionParser::isCrossPartEntities(const EntityReference& entity,
                                          const EntityReferenceSequence& entities) {
    const ObjectId part = partOf(entity);
    for (const auto& each : entities) {
        if (partOf(each) != part) {
            return true;
        }
    }
    return false;
}

bool SelectionParser::parse(const EntityReferenceSequence& entities, EntityReferenceSequence& parsed,
                            bool keepUnresolved) {
    EntityReferenceSequence kept;
    bool anyResolved = false;
    for (const auto& entity : entities) {
        const bool resolved = namesSomething(entity);
        anyResolved = anyResolved || resolved;
        if (resolved || keepUnresolved) {
            kept.push_back(entity);
        }
    }
    if (!anyResolved) {
        return false;
    }
    parsed = kept;
    return true;
}

void SelectionParser::updateSelection(const EntityReferenceSequence& entities) {
    Zyn::ZynSmartPointer<ISelectionManagerInterface> selection;
    selection.narrowFrom(ServiceHelper::getSelectionManager().target(), false);
    if (selection) {
        selection->setSelection(HostSource, ReplaceSelection, EntConvert::toEntRefList(entities), false);
    }
}

EntityReferenceSequence SelectionParser::getEntRefsForTypes(const EntityReferenceSequence& entities,
                                                            const Zyn::ZynSequence<std::uint32_t>& types) {
    const std::unordered_set<std::uint32_t> wanted(types.begin(), types.end());
    EntityReferenceSequence kept;
    for (const EntityReference& entity : entities) {
        if (wanted.contains(filterTypeId(entity))) {
            kept.push_back(entity);
        }
    }
    return kept;
}

}  // namespace host
