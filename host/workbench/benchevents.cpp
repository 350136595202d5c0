// The load and constraint events the workbench makes, as the load and constraint tools leave
// them in the model.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/scenarioobjects.h"
#include "host/workbench/workbench.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using BasePointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;

// From is deduced from the argument, so a caller names only the interface it wants, as in
// as<Zyn::EOM::IEOMObjectInterface>(set).
template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

// A definition is filled in from two sides: its state is set on the object that the set creates,
// and its loading approach is a property of the entity made for that object. The object therefore
// has to exist before the entity.
void addDefinition(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>& set,
                   const BenchDefinition& definition) {
    const auto factory = ServiceHelper::getEntityFactory();
    const auto object = set->createDefinition(definition.className, definition.name);
    as<Zyn::EOM::IEOMLoadDefinitionInterface>(object)->setState(definition.state);
    const auto entity = factory->createEntityForObject(object, entitytype::LoadDefinition);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    Zyn::ZynAny_22_3 approach;
    approach <<= definition.loadingApproach;
    (void)entity->setProperty(definitionkey::LoadingApproach, approach, command);
}

}  // namespace

// Builds from the inside out: the definition set, its definitions, the active index, and last the
// event that refers to the set. An empty definitions list skips the loop and still gives an event
// with its set. For the name "Lift" the set is called "Lift Definitions".
BasePointer Workbench::addLoadEvent(const icu::UnicodeString& name,
                                    const std::vector<BenchDefinition>& definitions,
                                    std::uint64_t activeIndex) {
    BasePointer event;
    act([&] {
        const auto factory = ServiceHelper::getEOMObjectFactory();
        const auto set = as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(factory->createObject(
            objectclass::LoadDefinitionSet2, name + u" Definitions", ServiceHelper::getCurrentModel()));
        for (const auto& definition : definitions) {
            addDefinition(set, definition);
        }
        // The index is set after the loop, when the definitions it chooses among are in the set.
        set->setActiveIndex(activeIndex);
        const auto manager = as<modeling::IModelLoadEventEntityManagerInterface>(
            ServiceHelper::getEntityFactory()->getEntityManager(entitytype::ModelLoadEvent));
        event = manager->createModelLoadEvent(0, name, as<Zyn::EOM::IEOMObjectInterface>(set), {}, {});
    });
    return event;
}

// Makes a set with a single definition, which holds the whole pressure table, and then the event
// over that set.
BasePointer Workbench::addVariablePressureLoad(const icu::UnicodeString& name,
                                               const modeling::MeshPressureSequence& table) {
    BasePointer event;
    // The table is checked before the user action begins, so a malformed one changes nothing in
    // the model and the answer is a null pointer.
    if (!modeling::isWellFormed(table)) {
        return event;
    }
    act([&] {
        const auto set =
            as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(ServiceHelper::getEOMObjectFactory()->createObject(
                objectclass::LoadDefinitionSet2, name + u" Definitions", ServiceHelper::getCurrentModel()));
        set->setLoadKind(static_cast<std::int32_t>(LoadKind::VariablePressure));
        // The set hands back a plain object, while the pressures are set through the entity
        // interface, so an entity is created for the object first.
        const auto object = set->createDefinition(objectclass::VariablePressure, name + u" Pressures");
        const auto pressure = as<modeling::IVariablePressureEntityInterface>(
            ServiceHelper::getEntityFactory()->createEntityForObject(object,
                                                                     entitytype::VariablePressureLoad));
        (void)pressure->setMeshPressures(table);
        const auto manager = as<modeling::IModelLoadEventEntityManagerInterface>(
            ServiceHelper::getEntityFactory()->getEntityManager(entitytype::ModelLoadEvent));
        event = manager->createModelLoadEvent(0, name, as<Zyn::EOM::IEOMObjectInterface>(set), {}, {});
    });
    return event;
}

// Creates the event entity and the constraint separately, then joins them by writing the
// constraint's id into the event's model object.
BasePointer Workbench::addConstraintEvent(const icu::UnicodeString& name, std::int32_t kind) {
    BasePointer event;
    act([&] {
        const auto entity = ServiceHelper::getEntityFactory()->createEntity(entitytype::ModelConstraintEvent,
                                                                            name, {}, false);
        const auto constraint = ServiceHelper::getEOMObjectFactory()->createObject(
            objectclass::FixedConstraint, name + u" Constraint", ServiceHelper::getCurrentModel());
        // The entity leads to its model object through an EntityLink. dynamic_cast gives null for
        // a null pointer as well as for a wrong type, so a failure at either step shows up in the
        // one test below.
        auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
        auto* eventObject =
            dynamic_cast<ModelConstraintEventObject*>(link == nullptr ? nullptr : link->modelObject());
        auto* fixed = dynamic_cast<FixedConstraintObject*>(modelObjectOf(constraint));
        if (eventObject == nullptr || fixed == nullptr) {
            // This leaves only the lambda; the method then returns the event pointer, which is
            // still null.
            return;
        }
        // The kind is set before the event is given the constraint's id, so the event never refers
        // to a constraint whose kind is still to come.
        fixed->setKindCode(kind);
        eventObject->setConstraint(fixed->id());
        // Assigned last, so the caller gets an event only once its constraint is linked.
        event = as<modeling::IBaseEntityInterface>(entity);
    });
    return event;
}

}  // namespace host
