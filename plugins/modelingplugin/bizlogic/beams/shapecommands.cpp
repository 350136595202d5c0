// The beam shapes the host's commands make: a new shape of the kind the bundle's source names
// (standard, numeric or 1-D profiling), with the bundle's other values applied, optionally in
// place of the shapes of another kind that the bundle names, whose spans then take the new shape;
// and a copy of a shape of any kind. Each hands back one undo command.

#include <array>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamrecycleur.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char* UnknownSource = "Unknown Beam Shape Source";
constexpr const char* NotCreated = "Create Beam Shape Entity fail";
constexpr const char* UnsupportedSource = "Invalid or Unsupported source entity";
constexpr const char16_t* CloneLabel = u"Clone Beam Shape";

using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

struct ShapeSource {
    const char16_t* source;
    const char16_t* typeKey;
};

const std::array<ShapeSource, 3> ShapeSources{{
    {host::beamkey::SourceStandard, host::entitytype::BeamShapeStandard},
    {host::beamkey::SourceNumeric, host::entitytype::BeamShapeNumeric},
    {host::beamkey::SourceProfiling, host::beamtype::ShapeProfiling},
}};

// The failure of an operation: the frame's failure status with one text.
Zyn::ZynResult_22_3 failedWith(const char* text) {
    return {Zyn::ZynStatusFailure, "", {text}};
}

// The shape type of a source, or null for a source that is none of the three (compared exactly).
const char16_t* typeKeyOf(const icu::UnicodeString& source) {
    for (const ShapeSource& known : ShapeSources) {
        if (source == known.source) {
            return known.typeKey;
        }
    }
    return nullptr;
}

// The shape type of an existing shape entity, or null for an entity of another type.
const char16_t* typeKeyOfShape(const IBeamBizLogic::EntityPointer& shape) {
    const icu::UnicodeString typeName = shape->getTypeName();
    for (const ShapeSource& known : ShapeSources) {
        if (typeName == known.typeKey) {
            return known.typeKey;
        }
    }
    return nullptr;
}

IBeamBizLogic::EntityPointer newShapeOfType(const char16_t* typeKey, const icu::UnicodeString& name) {
    const auto manager = strictCast<appfw::IEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(icu::UnicodeString(typeKey)));
    return manager->createEntity(name, {});
}

// Takes the replaced shapes out of their managers and into the trash bin; answers the trash key.
icu::UnicodeString trashReplaced(const appfw::IEntities& replaced) {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& shape : replaced) {
        beamshapes::takeOutOfModel(shape);
        objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(shape));
    }
    return host::EOMTrashbin::instance().recycle(objects);
}

// Brings replaced shapes back when no shape could be made in their place.
void restoreReplaced(const icu::UnicodeString& trashKey, const appfw::IEntities& replaced) {
    if (trashKey.isEmpty() || !host::EOMTrashbin::instance().restore(trashKey)) {
        return;
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& shape : replaced) {
        (void)factory->createEntityForObject(strictCast<Zyn::EOM::IEOMObjectInterface>(shape),
                                             shape->getTypeName());
    }
}

icu::UnicodeString shapeName(const DataBunch& parameters) {
    const icu::UnicodeString fallback = host::LocalStr(host::beamtext::ShapeDefaultName).getUStr();
    const auto name = parameters.getValueOr<icu::UnicodeString>(host::propertykey::Name, fallback);
    return name.isEmpty() ? fallback : name;
}

}  // namespace

Zyn::ZynResult_22_3 BeamBizlogic::createShape(const Zyn::CmdParameters& parameters, EntityPointer& newShape,
                                              Command& command) {
    newShape = EntityPointer();
    command = Command();
    DataBunch bunch(parameters);
    const char16_t* typeKey =
        typeKeyOf(bunch.getValueOr<icu::UnicodeString>(host::beamkey::ShapeSource, icu::UnicodeString()));
    if (typeKey == nullptr) {
        return failedWith(UnknownSource);
    }
    Zyn::ZynSmartPointer<BeamRecycleUR> recycle(
        new BeamRecycleUR(host::LocalStr(host::beamtext::ShapeCreate).getUStr(), {}));
    appfw::IEntities replaced;
    icu::UnicodeString trashKey;
    if (EntityList changed; bunch.getValue(host::beamkey::ChangedShapeSource, changed) && !changed.isNull()) {
        replaced = host::EntConvert::toEntities(changed);
        recycle->setReplaceMode();
        recycle->recordRemoved(replaced);
        trashKey = trashReplaced(replaced);
    }
    const EntityPointer shape = newShapeOfType(typeKey, shapeName(bunch));
    if (shape.isNull()) {
        restoreReplaced(trashKey, replaced);
        return failedWith(NotCreated);
    }
    // The source and the replaced shapes describe the command, not the shape; the rest is the shape's.
    bunch.remove(host::propertykey::Name);
    bunch.remove(host::beamkey::ShapeSource);
    bunch.remove(host::beamkey::ChangedShapeSource);
    Command applied;
    (void)shape->applyParameters(bunch.toCmdParams(), applied);
    host::EntityObserverManager::instance()->entityAdded(shape);
    recycle->addCreated(strictCast<IBaseEntityInterface>(shape));
    recycle->apply();
    command = recycle;
    newShape = shape;
    return {};
}

Zyn::ZynResult_22_3 BeamBizlogic::cloneShape(const EntityPointer& source, EntityPointer& newShape,
                                             Command& command) {
    newShape = EntityPointer();
    command = Command();
    const auto original = softCast<IBeamShapeEntityInterface>(source);
    const char16_t* typeKey = original.isNull() ? nullptr : typeKeyOfShape(source);
    if (typeKey == nullptr) {
        return failedWith(UnsupportedSource);
    }
    const EntityPointer shape = newShapeOfType(typeKey, source->getName());
    if (shape.isNull()) {
        return failedWith(NotCreated);
    }
    strictCast<IBeamShapeEntityInterface>(shape)->copyFrom(original);
    Zyn::ZynSmartPointer<BeamRecycleUR> recycle(new BeamRecycleUR(icu::UnicodeString(CloneLabel), {}));
    recycle->addCreated(strictCast<IBaseEntityInterface>(shape));
    recycle->apply();
    command = recycle;
    newShape = shape;
    host::EntityObserverManager::instance()->entityAdded(shape);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
