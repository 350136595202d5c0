// The shell's show and hide commands, which the user runs on entities of the browser: each tells
// the entity domain's handlers that it starts, changes what the view shows, and tells them it is
// done. An entity is seen in the view while it and every entity that holds it are shown, so
// showing an entity shows what holds it too.

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/browser/mbtab.h"
#include "host/api/keys/display.h"
#include "host/api/keys/shell.h"
#include "host/api/keys/tools.h"
#include "host/api/keys/view.h"
#include "host/api/tools/domainevents.h"
#include "host/api/tools/eventhandler.h"
#include "host/base/liveparts.h"
#include "host/browser/browsertree.h"
#include "host/commands/commandhandlers.h"
#include "host/display/displaystate.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

namespace shell = commandname::shell;

constexpr auto ModelTab = static_cast<int>(MBTab::Model);

EntityReference referenceOf(ObjectId entity) {
    const auto pointer = pointerTo<drovek::vorla::appfw::IEntityInterface>(LiveParts::store().find(entity));
    return pointer ? pointer->getEntityReference() : EntityReference();
}

void setShown(ObjectId entity, bool shown) {
    DisplayState::instance().setEntityVisible(referenceOf(entity), shown);
}

ObjectId holderOf(ObjectId entity) {
    const ModelObject* object = LiveParts::store().find(entity);
    return object == nullptr ? NoObject : object->parentId();
}

std::set<ObjectId> idsOf(const EntityReferenceSequence& entities) {
    std::set<ObjectId> ids;
    for (const auto& entity : entities) {
        ids.insert(static_cast<ObjectId>(entity.objectId()));
    }
    return ids;
}

// The entity the browser lists for a model object (a part for its body's holder): the object's
// own entity, or the object itself when it is one or has none.
ObjectId listedAs(ObjectId id) {
    const ModelObject* object = LiveParts::store().find(id);
    const ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity == nullptr ? id : entity->id();
}

// The listed entities, and every entity above each of them, each with the entity that lists it.
std::set<ObjectId> withHolders(const std::set<ObjectId>& listed) {
    std::set<ObjectId> all;
    for (const ObjectId entity : listed) {
        for (ObjectId at = entity; at != NoObject && all.insert(at).second; at = holderOf(at)) {
            all.insert(listedAs(at));
        }
    }
    return all;
}

bool isUnder(ObjectId entity, const std::set<ObjectId>& holders) {
    for (ObjectId at = entity; at != NoObject; at = holderOf(at)) {
        if (holders.count(at) != 0) {
            return true;
        }
    }
    return false;
}

void show(const EntityReferenceSequence& entities) {
    for (const ObjectId entity : withHolders(idsOf(entities))) {
        setShown(entity, true);
    }
}

void hide(const EntityReferenceSequence& entities) {
    DisplayState::instance().setEntitiesVisible(entities, false);
}

// The listed entities and what holds them are shown, with what they hold as it was; every other
// entity is hidden: the browser's top entities apart from them, and what lies beside them.
void showOnly(const EntityReferenceSequence& entities) {
    const std::set<ObjectId> listed = idsOf(entities);
    const std::set<ObjectId> kept = withHolders(listed);
    for (const ObjectId top : BrowserTree(LiveParts::store()).topEntities(ModelTab)) {
        if (kept.count(top) == 0 && !isUnder(top, listed)) {
            setShown(top, false);
        }
    }
    for (const ObjectId entity : kept) {
        setShown(entity, true);
        if (listed.count(entity) != 0) {
            continue;
        }
        for (ModelObject* child : LiveParts::store().children(entity)) {
            if (kept.count(child->id()) == 0 && pointerTo<drovek::vorla::appfw::IEntityInterface>(child)) {
                setShown(child->id(), false);
            }
        }
    }
}

void hideAll(const EntityReferenceSequence& /*entities*/) {
    for (const ObjectId entity : BrowserTree(LiveParts::store()).topEntities(ModelTab)) {
        setShown(entity, false);
    }
}

void showAll(const EntityReferenceSequence& /*entities*/) {
    DisplayState::instance().showAllEntities();
}

struct ShellCommand {
    const char* name;
    void (*change)(const EntityReferenceSequence&);
    // Whether it runs on the entities of its bundle, which it then must have.
    bool onEntities;
};

const std::array Commands{
    ShellCommand{shell::ShowOnly, showOnly, true},
    ShellCommand{shell::Show, show, true},
    ShellCommand{shell::Hide, hide, true},
    ShellCommand{shell::ShowAll, showAll, false},
    ShellCommand{shell::HideAll, hideAll, false},
    ShellCommand{commandname::view::ShowOnlyEntities, showOnly, true},
    ShellCommand{commandname::view::ShowAll, showAll, false},
};

const ShellCommand* commandOf(const std::string& name) {
    const auto found = std::find_if(Commands.begin(), Commands.end(),
                                    [&](const ShellCommand& command) { return name == command.name; });
    return found == Commands.end() ? nullptr : &*found;
}

}  // namespace

// The shell's "Show" of a list: with the hierarchy's logic, what holds the entities is shown too.
Zyn::ZynResult_22_3 commands::showEntityList(CommandCall& call) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
    bool withHolders = false;
    if (!LiveParts::isLive() ||
        !call.parameters().getValue(parameterkey::renderstyle::EntityRefs, entities) || entities.isNull() ||
        !call.parameters().getValue(parameterkey::renderstyle::ApplyHALogic, withHolders)) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (withHolders) {
        show(entities->references());
    } else {
        DisplayState::instance().setEntitiesVisible(entities->references(), true);
    }
    return {};
}

// A command that runs on entities and is given none fails, and changes nothing.
Zyn::ZynResult_22_3 commands::shellVisibility(CommandCall& call) {
    const ShellCommand* command = commandOf(call.name());
    if (command == nullptr || !LiveParts::isLive()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    const bool listed = call.parameters().getValue(parameterkey::Entities, list) && list;
    if (command->onEntities && !listed) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityReferenceSequence entities = listed ? list->references() : EntityReferenceSequence();
    auto& events = EventHandler::instance();
    events.notifyCommand(call.name(), CommandNotification::Starting, entities);
    command->change(entities);
    events.notifyCommand(call.name(), CommandNotification::Done, entities);
    return {};
}

}  // namespace host
