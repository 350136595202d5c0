// The beam span entity's property rows (its end shapes, values, references, numbers, offsets,
// unset marks and swept body) and the beam-span entity type's manager.

#include "host/properties/beamobjects.h"

#include <algorithm>
#include <cmath>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beamspanmanager.h"
#include "host/api/properties/profiles.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"

namespace host {
namespace {

using ShapePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;

// The property rows receive the span's entity, while its shapes and body are kept on the model
// object behind it, so this goes through the entity's link. An object that is no entity link, a
// link without a model object and one to another kind of object all give null, since a
// `dynamic_cast` of null is null too. Callers must check the result.
BeamSpanObject* spanObjectOf(ModelObject& span) {
    const auto* link = dynamic_cast<const EntityLink*>(&span);
    return link == nullptr ? nullptr : dynamic_cast<BeamSpanObject*>(link->modelObject());
}

// The shape a value names, given as the shape's model object or as a reference to its entity:
// `NoObject` for an empty one, none for a value of another kind or one that names no shape.
std::optional<ObjectId> shapeNamedBy(ModelObject& span, const Zyn::ZynAny_22_3& value) {
    // A null object fails this cast as well, so a pointer or entity that leads to no model object
    // comes out as "names no shape" and not as the empty value `NoObject`. The two must stay
    // apart: the first is refused, the second clears the end's shape.
    const auto idOfShape = [](ModelObject* object) -> std::optional<ObjectId> {
        if (dynamic_cast<Zyn::EOM::IEOMBeamShapeInterface*>(object) == nullptr) {
            return std::nullopt;
        }
        return object->id();
    };
    // The typed pointer is tried first. When the value holds one, the answer is settled here, even
    // if the pointer is null; the reference form is looked at only when this extraction fails.
    if (ShapePointer shape; value >>= shape) {
        return shape.isNull() ? std::optional<ObjectId>(NoObject) : idOfShape(modelObjectOf(shape));
    }
    EntityReference reference;
    if (!(value >>= reference)) {
        return std::nullopt;
    }
    if (reference.isNull()) {
        return NoObject;
    }
    // The reference carries the id of the shape's entity, looked up in the span's own store, but
    // the result is the id of the model object behind that entity. With entity 12 linked to shape
    // object 7, the span keeps 7. A span outside a store can resolve no reference.
    const auto* entity = span.store() == nullptr ? nullptr
                                                 : dynamic_cast<const EntityLink*>(span.store()->find(
                                                       static_cast<ObjectId>(reference.objectId())));
    return entity == nullptr ? std::nullopt : idOfShape(entity->modelObject());
}

// The body a reference names, or null.
GeomBodyObject* bodyNamedBy(const EntityReference& reference) {
    // A key may also name a part of a body, such as a face. Only a key for the body as a whole is
    // taken, so a reference to a part gives null even though its body exists.
    const std::optional<TopoKey> key = topoKeyOf(reference);
    return key && key->id.isBody() ? GeomBodyObject::find(key->body) : nullptr;
}

// A span end's shape: an empty one clears it; anything but a shape is refused.
Property<ModelObject> spanShapeRow(const char* key, ObjectId (BeamSpanObject::*get)() const,
                                   void (BeamSpanObject::*set)(ObjectId)) {
    Property<ModelObject> row;
    row.key = key;
    row.read = [get](ModelObject& object, Zyn::ZynAny_22_3& value) {
        BeamSpanObject* span = spanObjectOf(object);
        if (span == nullptr) {
            return false;
        }
        // An end without a shape is still a successful read: the store is not asked, and the value
        // is filled from a null shape. False is kept for an object that has no span behind it.
        ModelObject* shape = (span->*get)() == NoObject ? nullptr : span->store()->find((span->*get)());
        value <<= pointerTo<Zyn::EOM::IEOMBeamShapeInterface>(shape);
        return true;
    };
    // `has_value()` is also true for `NoObject`, so an empty pointer or reference is accepted here
    // and reaches the write as a request to clear the end.
    row.accepts = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        return spanObjectOf(object) != nullptr && shapeNamedBy(object, value).has_value();
    };
    row.write = [get, set](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        BeamSpanObject* span = spanObjectOf(object);
        const std::optional<ObjectId> id = shapeNamedBy(object, value);
        // Naming the shape the end already has returns false without calling the setter. If the
        // end holds 7, writing 7 changes nothing, writing 9 sets 9, and an empty value sets
        // `NoObject`.
        if (span == nullptr || !id || *id == (span->*get)()) {
            return false;
        }
        (span->*set)(*id);
        return true;
    };
    return row;
}

// One of the span's values, carried in anys as it is kept.
template <class Value>
Property<ModelObject> spanValueRow(const char* key, Value BeamSpanValues::*field) {
    Property<ModelObject> row;
    row.key = key;
    // The cast is unchecked, so rows built here belong only in the table of `BeamSpanEntity`. The
    // values are on the entity itself, so unlike the shape rows this read needs no model object.
    row.read = [field](ModelObject& object, Zyn::ZynAny_22_3& value) {
        value <<= static_cast<BeamSpanEntity&>(object).values().*field;
        return true;
    };
    row.accepts = &properties::converts<Value, ModelObject>;
    row.write = [field](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Value converted{};
        // `setValue` runs only after the conversion succeeded; otherwise the default-made
        // `converted` would overwrite the span's value. The result is true only when the stored
        // value really changed.
        return static_cast<bool>(value >>= converted) &&
               static_cast<BeamSpanEntity&>(object).setValue(field, converted);
    };
    return row;
}

// References of the span, carried as an entity-reference list.
Property<ModelObject> spanReferencesRow(const char* key, std::vector<SpanReference> BeamSpanValues::*field) {
    using List = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;
    Property<ModelObject> row;
    row.key = key;
    row.read = [field, key](ModelObject& object, Zyn::ZynAny_22_3& value) {
        auto& span = static_cast<BeamSpanEntity&>(object);
        EntityReferenceSequence references;
        // References are kept as three plain ids and built anew on each read, in the order they
        // were written.
        for (const SpanReference& kept : span.values().*field) {
            references.push_back(EntityReference(kept.typeId, kept.objectId, kept.subId));
        }
        List list;
        list.narrowFrom(EntConvert::toEntRefList(references).target(), false);
        // Lists are lent by key, so a read of the edges does not release the list a read of the
        // plate faces handed out. A second read of the edges does replace the first one's list.
        span.lendList(key, list);
        value <<= list;
        return true;
    };
    row.accepts = &properties::converts<List, ModelObject>;
    row.write = [field](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        List list;
        if (!(value >>= list)) {
            return false;
        }
        // The write replaces the whole list and does not add to it: an empty list leaves the span
        // with no references under this key. `setValue` then compares the complete lists, so
        // writing the same references again returns false.
        std::vector<SpanReference> kept;
        for (const EntityReference& reference : EntConvert::toEntRefSeq(list)) {
            kept.push_back({reference.typeId(), reference.objectId(), reference.subId()});
        }
        return static_cast<BeamSpanEntity&>(object).setValue(field, kept);
    };
    return row;
}

// A number of the span: given as it is kept (set or not), or as a bare number, which sets it.
std::optional<BeamSpanValues::Number> spanNumberOf(const Zyn::ZynAny_22_3& value) {
    // The kept form goes first so that its set mark survives: an unset number holding 2.5 stays
    // unset with 2.5, while a bare 2.5 becomes a set 2.5 below.
    if (BeamSpanValues::Number kept; value >>= kept) {
        return kept;
    }
    if (drovek::vorla::plugin::modeling::SettedFloatValue bare; value >>= bare) {
        return BeamSpanValues::Number(true, bare);
    }
    return std::nullopt;
}

Property<ModelObject> spanNumberRow(const char* key, BeamSpanValues::Number BeamSpanValues::*field) {
    // Key and read come from the plain value row, so the number is read out with its set mark,
    // whichever form it was written in. Only `accepts` and `write` are replaced, and both use
    // `spanNumberOf` so that they agree on what converts.
    Property<ModelObject> row = spanValueRow(key, field);
    row.accepts = [](ModelObject&, const Zyn::ZynAny_22_3& value) { return spanNumberOf(value).has_value(); };
    row.write = [field](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        const auto number = spanNumberOf(value);
        return number && static_cast<BeamSpanEntity&>(object).setValue(field, *number);
    };
    return row;
}

// An end's offset as one point in the section's plane: both of its numbers are set.
Property<ModelObject> spanOffsetRow(const char* key, BeamSpanValues::Number BeamSpanValues::*x,
                                    BeamSpanValues::Number BeamSpanValues::*y) {
    using Point = drovek::vorla::plugin::modeling::SettedFloat2DPointValue;
    Property<ModelObject> row;
    row.key = key;
    row.read = [x, y](ModelObject& object, Zyn::ZynAny_22_3& value) {
        const BeamSpanValues& values = static_cast<BeamSpanEntity&>(object).values();
        // The point carries no set marks: an unset offset gives the numbers it still keeps. A
        // reader who must tell the two apart asks the end's unset row.
        value <<= Point{(values.*x).value, (values.*y).value};
        return true;
    };
    row.accepts = &properties::converts<Point, ModelObject>;
    row.write = [x, y](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Point point;
        if (!(value >>= point)) {
            return false;
        }
        auto& span = static_cast<BeamSpanEntity&>(object);
        // Both calls stand as statements of their own, because joining them directly with `||`
        // would skip y whenever x had changed. Going from (1, 2) to (3, 4) would then end at (3,
        // 2).
        const bool movedX = span.setValue(x, BeamSpanValues::Number(true, point.first));
        const bool movedY = span.setValue(y, BeamSpanValues::Number(true, point.second));
        return movedX || movedY;
    };
    return row;
}

// Whether an end's values are left unset: true while none is set. Writing true clears them (their
// numbers kept for the panel); false asks for nothing, since only a number sets a value.
Property<ModelObject> spanUnsetRow(const char* key,
                                   std::initializer_list<BeamSpanValues::Number BeamSpanValues::*> fields) {
    // An `initializer_list` does not own its elements, which are gone once the call that passed
    // them ends. The lambdas live as long as the static table, so they capture a vector of their
    // own.
    const std::vector<BeamSpanValues::Number BeamSpanValues::*> kept(fields);
    Property<ModelObject> row;
    row.key = key;
    row.read = [kept](ModelObject& object, Zyn::ZynAny_22_3& value) {
        const BeamSpanValues& values = static_cast<BeamSpanEntity&>(object).values();
        // One set number is enough to make this false: with x set and y not, the offset does not
        // count as unset.
        value <<= std::none_of(kept.begin(), kept.end(), [&](auto field) { return (values.*field).isSet; });
        return true;
    };
    row.accepts = &properties::converts<bool, ModelObject>;
    row.write = [kept](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        bool unset = false;
        if (!(value >>= unset) || !unset) {
            return false;
        }
        auto& span = static_cast<BeamSpanEntity&>(object);
        bool cleared = false;
        for (const auto field : kept) {
            const BeamSpanValues::Number& number = span.values().*field;
            // `setValue` stands left of `||` so that it runs for each field; the other way round
            // the loop would clear only the first one that changes. Offsets set to 3 and 4 become
            // unset, still holding 3 and 4. The new number is built from `number.value` before the
            // edit, as `number` refers into the state being edited.
            cleared = span.setValue(field, BeamSpanValues::Number(false, number.value)) || cleared;
        }
        return cleared;
    };
    return row;
}

// The span's swept body as the reference of the body: given one, the span takes that body as its
// own (attached); an empty reference lets the span's body go.
Property<ModelObject> sweptBodyRow() {
    Property<ModelObject> row;
    row.key = parameterkey::span::SweptBody;
    row.read = [](ModelObject& object, Zyn::ZynAny_22_3& value) {
        BeamSpanObject* span = spanObjectOf(object);
        if (span == nullptr) {
            return false;
        }
        // The reference names the body as a whole, the same form `bodyNamedBy` asks for, so a
        // value read here can be written back. A span without a body reads as an empty reference,
        // which is also what clears it.
        value <<= span->bodyId() == NoObject ? EntityReference()
                                             : topoReference(TopoKey{span->bodyId(), TopoId::body()});
        return true;
    };
    // An empty reference is accepted without a lookup; any other must lead to an existing body.
    row.accepts = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        EntityReference reference;
        return spanObjectOf(object) != nullptr && (value >>= reference) &&
               (reference.isNull() || bodyNamedBy(reference) != nullptr);
    };
    row.write = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        BeamSpanObject* span = spanObjectOf(object);
        EntityReference reference;
        if (span == nullptr || !(value >>= reference)) {
            return false;
        }
        GeomBodyObject* body = reference.isNull() ? nullptr : bodyNamedBy(reference);
        // With no body on either side, or the same body on both, the write ends before anything is
        // attached or set. `NoObject` stands in for a missing body so that one comparison covers
        // both cases.
        if ((body == nullptr ? NoObject : body->id()) == span->bodyId()) {
            return false;
        }
        if (body != nullptr) {
            // The body is attached to the id of the span's model object, not to that of the entity
            // this row was called with.
            body->attachTo(span->id());
        }
        span->setSweptBody(pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(body));
        return true;
    };
    return row;
}

}  // namespace

// One table serves all spans: it is built on the first call, and its rows keep no span but are
// handed one each time. Several rows share a field: `OffsetAX`, `OffsetA` and `OffsetAUnset` all
// work on `offsetAX`, so a write through one shows in the others. The orientations use the number
// row and so take a bare number as well. `complete` and `reversed` have no row here.
const EntityProperties& BeamSpanEntity::properties() const {
    namespace key = parameterkey::span;
    static const EntityProperties Table{{
        spanShapeRow(beamkey::SpanShapeA, &BeamSpanObject::shapeId, &BeamSpanObject::setShape),
        spanShapeRow(beamkey::SpanShapeB, &BeamSpanObject::shapeBId, &BeamSpanObject::setShapeB),
        spanValueRow(key::Stiffener, &BeamSpanValues::stiffener),
        spanValueRow(key::Tapered, &BeamSpanValues::tapered),
        spanReferencesRow(key::Edges, &BeamSpanValues::edges),
        spanReferencesRow(key::PlateFace, &BeamSpanValues::plateFaces),
        spanValueRow(key::PlateSide, &BeamSpanValues::plateSide),
        spanValueRow(key::StiffenerShapeSide, &BeamSpanValues::shapeSide),
        spanValueRow(key::DistanceA, &BeamSpanValues::distanceA),
        spanValueRow(key::DistanceB, &BeamSpanValues::distanceB),
        spanValueRow(key::OffsetAX, &BeamSpanValues::offsetAX),
        spanValueRow(key::OffsetAY, &BeamSpanValues::offsetAY),
        spanValueRow(key::OffsetBX, &BeamSpanValues::offsetBX),
        spanValueRow(key::OffsetBY, &BeamSpanValues::offsetBY),
        spanNumberRow(key::OrientationA, &BeamSpanValues::orientationA),
        spanNumberRow(key::OrientationB, &BeamSpanValues::orientationB),
        spanOffsetRow(key::OffsetA, &BeamSpanValues::offsetAX, &BeamSpanValues::offsetAY),
        spanOffsetRow(key::OffsetB, &BeamSpanValues::offsetBX, &BeamSpanValues::offsetBY),
        spanUnsetRow(key::OrientationAUnset, {&BeamSpanValues::orientationA}),
        spanUnsetRow(key::OrientationBUnset, {&BeamSpanValues::orientationB}),
        spanUnsetRow(key::OffsetAUnset, {&BeamSpanValues::offsetAX, &BeamSpanValues::offsetAY}),
        spanUnsetRow(key::OffsetBUnset, {&BeamSpanValues::offsetBX, &BeamSpanValues::offsetBY}),
        sweptBodyRow(),
    }};
    return Table;
}

}  // namespace host

namespace host {
namespace {

// The beam-span entity type's manager: the spans' entities, new spans, and the entities of spans a
// model holds without one.
class BeamSpanManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                           drovek::vorla::plugin::modeling::IBeamSpanEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return entitytype::BeamSpan; }
    // The manager keeps no list of its own. The factory is asked on each call, and `getCount`
    // counts that same answer, so the two cannot drift apart through a stale copy.
    drovek::vorla::appfw::IEntities getEntities() override {
        return ServiceHelper::getEntityFactory()->getEntitiesOfType(entitytype::BeamSpan);
    }
    std::uint64_t getCount() override { return getEntities().size(); }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> createEntity(
        const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(entitytype::BeamSpan, name, parent, false);
    }
    void wrapBeamSpans(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>& container,
        drovek::vorla::appfw::IEntities& entities) override {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface> model;
        model.narrowFrom(container.target(), false);
        // A container that is no EOM model narrows to null, and `entities` is then left as it came
        // in.
        if (model.isNull()) {
            return;
        }
        const auto factory = ServiceHelper::getEntityFactory();
        for (const auto& span : model->getObjectsOfKind(icu::UnicodeString(objectclass::BeamSpan))) {
            // A span that already has an entity is passed over, so it does not get a second one,
            // and it is not added to `entities` either. Of five spans with two already wrapped, at
            // most three are appended.
            if (!factory->getEntityForObject(span).isNull()) {
                continue;
            }
            // Only an entity that was really made is appended. A span for which the factory
            // returns none is skipped, and the loop goes on with the next.
            if (const auto entity =
                    factory->createEntityForObject(span, icu::UnicodeString(entitytype::BeamSpan))) {
                entities.push_back(entity);
            }
        }
    }
};

// The constant exists for its initializer, which registers the manager when the program's static
// objects are set up. The lambda ignores its argument and makes a new manager on each call, which
// does no harm because the manager has no state.
const bool ManagerRegistered = EntityKinds::addManager(entitytype::BeamSpan, [](const icu::UnicodeString&) {
    return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
        Zyn::Framework::makeObject<BeamSpanManager>());
});

}  // namespace
}  // namespace host
