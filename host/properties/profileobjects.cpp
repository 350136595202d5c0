#include "host/properties/profileobjects.h"

#include <charconv>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/properties/beamkeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"

namespace host {
namespace {

const bool Registered = [] {
    EntityKinds::addObjectClass(beamtype::ProfileObject, EntityKinds::makerOf<Profile1DObject>());
    EntityKinds::addObjectClass(beamtype::ShapeProfilingObject,
                                EntityKinds::makerOf<BeamShapeProfilingObject>());
    EntityKinds::add(beamtype::OneDProfile, EntityKinds::makerOf<PlainEntity>());
    EntityKinds::add(beamtype::ShapeProfiling, EntityKinds::makerOf<BeamShapeProfilingEntity>());
    EntityKinds::addModelObjectClass(beamtype::OneDProfile, beamtype::ProfileObject);
    EntityKinds::addModelObjectClass(beamtype::ShapeProfiling, beamtype::ShapeProfilingObject);
    return true;
}();

// A profile is held in the kernel under its object's id after this prefix.
constexpr std::string_view KernelKeyPrefix = "profile:";
// A closed polyline repeats its first point last, so it has at least four points for a loop.
constexpr std::size_t ClosedLoopPoints = 4;
constexpr std::size_t PolylinePoints = 2;

struct SketchState {
    bool active = false;
    icu::UnicodeString profile;
};

SketchState& sketch() {
    static SketchState state;
    return state;
}

bool isClosed(const std::vector<Point2>& points) {
    return points.size() >= ClosedLoopPoints && points.front() == points.back();
}

Profile1DObject* profileObjectOf(ModelObject* object) {
    return dynamic_cast<Profile1DObject*>(underlyingObject(object));
}

}  // namespace

icu::UnicodeString Profile1DObject::getProfileName() {
    const ModelObject* entity = entityOf(*this);
    return entity == nullptr ? name() : entity->name();
}

void Profile1DObject::getSegments(Zyn::ZynSequence<icu::UnicodeString>& names,
                                  std::vector<std::uint32_t>& ids) {
    names = {};
    ids.clear();
    for (const ProfileSegment& segment : state_.state().segments) {
        names.push_back(segment.name);
        ids.push_back(segment.id);
    }
}

bool Profile1DObject::hasKernelGeometry() {
    const auto& segments = state_.state().segments;
    return std::any_of(segments.begin(), segments.end(),
                       [](const ProfileSegment& s) { return s.points.size() >= PolylinePoints; });
}

std::string Profile1DObject::getKernelKey() {
    return std::string(KernelKeyPrefix) + std::to_string(id());
}

void Profile1DObject::setSegments(std::vector<ProfileSegment> segments) {
    Profile1DState next{std::move(segments)};
    if (!sameState(next, state_.state())) {
        state_.edit() = std::move(next);
    }
}

std::vector<ProfileLoop> Profile1DObject::sectionLoops() const {
    std::vector<ProfileLoop> loops;
    for (const ProfileSegment& segment : state_.state().segments) {
        if (isClosed(segment.points)) {
            loops.push_back(ProfileLoop::polygon({segment.points.begin(), segment.points.end() - 1}));
        }
    }
    return loops;
}

Profile1DObject* Profile1DObject::byKernelKey(const std::string& key) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr || !key.starts_with(KernelKeyPrefix)) {
        return nullptr;
    }
    const std::string_view digits = std::string_view(key).substr(KernelKeyPrefix.size());
    ObjectId id = NoObject;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return nullptr;
    }
    return dynamic_cast<Profile1DObject*>(store->find(id));
}

Profile1DObject* Profile1DObject::named(const icu::UnicodeString& name) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return nullptr;
    }
    for (ModelObject* object : store->named(name)) {
        if (Profile1DObject* profile = profileObjectOf(object); profile != nullptr) {
            return profile;
        }
    }
    return nullptr;
}

void BeamShapeProfilingObject::setLoadInput(bool loadInput) {
    if (state_.state().loadInput != loadInput) {
        state_.edit().loadInput = loadInput;
    }
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DInterface> BeamShapeProfilingObject::getProfile() {
    return pointerTo<Zyn::EOM::IEOMProfile1DInterface>(profile());
}

Profile1DObject* BeamShapeProfilingObject::profile() const {
    const ObjectId held = state_.state().profile;
    return held == NoObject || store() == nullptr ? nullptr
                                                  : dynamic_cast<Profile1DObject*>(store()->find(held));
}

void BeamShapeProfilingObject::setProfile(ObjectId profile) {
    if (state_.state().profile == profile) {
        return;
    }
    const ObjectId before = state_.state().profile;
    state_.edit().profile = profile;
    relink(*this, before, profile);
}

void BeamShapeProfilingObject::copyFrom(const BeamShapeProfilingState& source) {
    setProfile(source.profile);
    setLoadInput(source.loadInput);
}

BeamShapeProfilingObject* BeamShapeProfilingEntity::shapeObject() const {
    return dynamic_cast<BeamShapeProfilingObject*>(modelObject());
}

void BeamShapeProfilingEntity::copyFrom(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& source) {
    const ModelObject* from = shapeObjectOf(source);
    BeamShapeProfilingObject* to = shapeObject();
    if (to == nullptr || from == nullptr || from == to) {
        return;
    }
    if (const auto* profiling = dynamic_cast<const BeamShapeProfilingObject*>(from); profiling != nullptr) {
        to->copyFrom(profiling->shape());
    } else if (const auto* other = dynamic_cast<const BeamShapeObject*>(from); other != nullptr) {
        to->setLoadInput(other->shape().loadInput);
    }
}

bool BeamShapeProfilingEntity::isValid() {
    return !profileSectionOf(this).empty();
}

bool BeamShapeProfilingEntity::getLoadInput() {
    const BeamShapeProfilingObject* shape = shapeObject();
    return shape != nullptr && shape->shape().loadInput;
}

void BeamShapeProfilingEntity::setLoadInput(bool loadInput) {
    if (BeamShapeProfilingObject* shape = shapeObject(); shape != nullptr) {
        shape->setLoadInput(loadInput);
    }
}

icu::UnicodeString BeamShapeProfilingEntity::getProfileName() {
    const BeamShapeProfilingObject* shape = shapeObject();
    Profile1DObject* profile = shape == nullptr ? nullptr : shape->profile();
    return profile == nullptr ? icu::UnicodeString() : profile->getProfileName();
}

bool BeamShapeProfilingEntity::setProfileName(const icu::UnicodeString& name) {
    BeamShapeProfilingObject* shape = shapeObject();
    const Profile1DObject* profile = Profile1DObject::named(name);
    if (shape == nullptr || profile == nullptr) {
        return false;
    }
    shape->setProfile(profile->id());
    return true;
}

const EntityProperties& BeamShapeProfilingEntity::properties() const {
    static const EntityProperties Table{{
        readWrite<BeamShapeProfilingEntity>(beamkey::ProfileName, &BeamShapeProfilingEntity::getProfileName,
                                            &BeamShapeProfilingEntity::setProfileName),
        readWrite<BeamShapeProfilingEntity>(beamkey::LoadInput, &BeamShapeProfilingEntity::getLoadInput,
                                            &BeamShapeProfilingEntity::setLoadInput),
    }};
    return Table;
}

std::vector<ProfileLoop> profileSectionOf(const ModelObject* shape) {
    const auto* object =
        dynamic_cast<const BeamShapeProfilingObject*>(underlyingObject(const_cast<ModelObject*>(shape)));
    const Profile1DObject* profile = object == nullptr ? nullptr : object->profile();
    return profile == nullptr ? std::vector<ProfileLoop>() : profile->sectionLoops();
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> drawProfile1D(
    const icu::UnicodeString& name, const std::vector<ProfileSegmentDrawing>& segments) {
    const auto factory = ServiceHelper::getEntityFactory();
    if (factory.isNull() || ModelStore::live() == nullptr) {
        return {};
    }
    Profile1DObject* profile = Profile1DObject::named(name);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    if (profile == nullptr) {
        entity = factory->createEntity(icu::UnicodeString(beamtype::OneDProfile), name, {}, true);
        profile = profileObjectOf(modelObjectOf(entity));
    } else {
        entity = pointerTo<drovek::vorla::appfw::IEntityInterface>(entityOf(*profile));
    }
    if (profile == nullptr) {
        return {};
    }
    std::vector<ProfileSegment> drawn;
    drawn.reserve(segments.size());
    for (const ProfileSegmentDrawing& segment : segments) {
        ProfileSegment kept{segment.id, segment.name, {}};
        for (std::size_t i = 0; i + 1 < segment.coordinates.size(); i += 2) {
            kept.points.push_back({segment.coordinates[i], segment.coordinates[i + 1]});
        }
        drawn.push_back(std::move(kept));
    }
    profile->setSegments(std::move(drawn));
    return entity;
}

void ProfileSketch::enter() {
    sketch() = {true, {}};
}

bool ProfileSketch::open(const icu::UnicodeString& name) {
    const Profile1DObject* profile = Profile1DObject::named(name);
    if (profile == nullptr) {
        return false;
    }
    sketch() = {true, const_cast<Profile1DObject*>(profile)->getProfileName()};
    return true;
}

void ProfileSketch::leave() {
    sketch() = {};
}

bool ProfileSketch::isActive() {
    return sketch().active;
}

icu::UnicodeString ProfileSketch::openProfile() {
    return sketch().profile;
}

}  // namespace host
