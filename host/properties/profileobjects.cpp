/*
 * Keeps 1-D profiles and the beam shapes drawn from them as journaled model objects, each fronted
 * by an entity. drawProfile1D finds or makes a profile by name, turns flat coordinates into
 * points, stores them as segments and then tells the observers. Those segments feed two readers:
 * the kernel, which pulls them through a registered function with the object id as its tag, and
 * the section, which is built from the closed polylines. A shape holds its profile by id and looks
 * it up at each use, so a replaced drawing reaches the shape without an update. The sketch state
 * at the end stands apart from the model and its journal.
 */
#include "host/properties/profileobjects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/box3.h"
#include "host/api/geometry/profilekernel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/kernelprofiles.h"
#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;

// The observers' kind of an entity that left the model for good, beside the removal of an entity
// put in the trash.
constexpr std::int32_t DiscardedKind = 4;

// A 1-D profile's entity. A profile leaves the model only when its drawing is undone, so the
// observers hear it discarded then, and made again when the drawing is redone. The undone drawing
// takes the entity's name and its link to the profile back with it before the observers hear of
// it, so the entity keeps what it was last drawn as, outside the journal, and answers as that
// profile while it is discarded: whoever hears of it can still tell which profile went.
class Profile1DEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IBaseEntityInterface> {
  public:
    explicit Profile1DEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    // The entity is drawn (made or drawn again) or brought back: what it now is, is kept.
    void keepDrawn() {
        // With the link to the profile gone there is nothing to record, so the earlier record
        // stays; it is what a discarded entity answers from.
        if (const ModelObject* profile = modelObject()) {
            drawn_ = Drawn{profile->id(), name()};
        }
    }
    // The entity's own interfaces come first. The profile is asked just for those the entity
    // lacks, and just while it is discarded.
    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override {
        const std::int32_t status = EntityImpl::getInterface(id, out);
        if (status == Zyn::ZynInterfaceFound || !discarded()) {
            return status;
        }
        // The lookup goes by the recorded id because the entity's own link is already undone. If
        // the store has no such object either, the caller gets the entity's own status.
        ModelObject* profile = store()->findAny(drawn_->profile);
        return profile == nullptr ? status : profile->answerOwnInterface(id, out);
    }
    icu::UnicodeString getName() const override { return discarded() ? drawn_->name : EntityImpl::getName(); }
    std::wstring getWideName() override {
        if (!discarded()) {
            return EntityImpl::getWideName();
        }
        // Copies the UTF-16 units one for one, which is also what length() counts, so a surrogate
        // pair gives two wide characters.
        const icu::UnicodeString& text = drawn_->name;
        return std::wstring(text.getBuffer(), text.getBuffer() + text.length());
    }
    void changedByUndo(bool wasLive) override {
        // A live entity that an undo takes away is reported as discarded and the base handling is
        // skipped. The record is left alone here, since the observers being told now read the name
        // and profile from it.
        if (wasLive && !live()) {
            entityops::notify(*this, DiscardedKind);
            return;
        }
        // The record is renewed before the base handling runs, so whatever that handling calls
        // already finds the entity's present name and profile.
        keepDrawn();
        EntityImpl::changedByUndo(wasLive);
    }

  private:
    struct Drawn {
        ObjectId profile = NoObject;
        icu::UnicodeString name;
    };
    // Needs all three: an entity never drawn has no record to answer from, one without a store
    // could not look the profile up, and one that still has its model object answers by itself.
    bool discarded() const { return drawn_.has_value() && store() != nullptr && modelObject() == nullptr; }
    std::optional<Drawn> drawn_;
};

// Runs during static initialization; the constant exists to give the registrations a place to run.
const bool Registered = [] {
    EntityKinds::addObjectClass(beamtype::ProfileObject, EntityKinds::makerOf<Profile1DObject>());
    EntityKinds::addObjectClass(beamtype::ShapeProfilingObject,
                                EntityKinds::makerOf<BeamShapeProfilingObject>());
    EntityKinds::add(beamtype::OneDProfile, EntityKinds::makerOf<Profile1DEntity>());
    EntityKinds::add(beamtype::ShapeProfiling, EntityKinds::makerOf<BeamShapeProfilingEntity>());
    // Pairs each entity type with the class of its model object. drawProfile1D creates just the
    // entity and then takes the profile object from it, so it depends on this pairing.
    EntityKinds::addModelObjectClass(beamtype::OneDProfile, beamtype::ProfileObject);
    EntityKinds::addModelObjectClass(beamtype::ShapeProfiling, beamtype::ShapeProfilingObject);
    return true;
}();

// A closed polyline repeats its first point last, so it has at least four points for a loop.
constexpr std::size_t ClosedLoopPoints = 4;
// The fewest points that make a line. A segment with fewer is still kept in its profile, but does
// not by itself give the profile kernel geometry.
constexpr std::size_t PolylinePoints = 2;

// Active with an empty name means a sketch entered without opening a profile; active with a name
// means that profile was opened.
struct SketchState {
    bool active = false;
    icu::UnicodeString profile;
};

// One state for the whole process, made on first use. It is not journaled, so undo and redo do not
// change it.
SketchState& sketch() {
    static SketchState state;
    return state;
}

// The triangle (0,0), (1,0), (0,1), (0,0) has the required four points and is closed. The line
// (0,0), (1,0), (0,0) also ends where it began, but with three points it encloses nothing and is
// refused.
bool isClosed(const std::vector<Point2>& points) {
    return points.size() >= ClosedLoopPoints && points.front() == points.back();
}

// An object of another kind comes out as null, so callers may pass whatever bears a name and test
// the result.
Profile1DObject* profileObjectOf(ModelObject* object) {
    return dynamic_cast<Profile1DObject*>(underlyingObject(object));
}

// The kernel's tag of a profile is its object's id, while that fits one.
std::optional<std::int32_t> kernelTagOf(ObjectId id) {
    // Cutting a larger id down to 32 bits could yield the tag of a different object. Ids outside 1
    // to 2147483647 therefore get no tag, and a profile with such an id reports no kernel geometry
    // and an empty kernel key.
    if (id <= 0 || id > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}

std::optional<std::vector<KernelProfileSegment>> kernelSegmentsOf(std::int32_t tag) {
    ModelStore* store = ModelStore::live();
    auto* profile = store == nullptr ? nullptr : dynamic_cast<Profile1DObject*>(store->find(tag));
    // A tag may outlast its profile, and may name an object of another class, so the object's
    // class, its liveness and its geometry are checked at each request.
    if (profile == nullptr || !profile->live() || !profile->hasKernelGeometry()) {
        return std::nullopt;
    }
    std::vector<KernelProfileSegment> segments;
    // Segments go over unfiltered: hasKernelGeometry asks for one segment with two points, so
    // shorter ones can be among those handed on.
    for (const ProfileSegment& segment : profile->segments()) {
        segments.push_back({segment.id, segment.points});
    }
    return segments;
}

// Hands the kernel side a function to call for segments by tag, which is why setSegments makes no
// call to the kernel.
const bool KernelKnowsProfiles = [] {
    setKernelProfileSource(&kernelSegmentsOf);
    return true;
}();

}  // namespace

icu::UnicodeString Profile1DObject::getProfileName() {
    const ModelObject* entity = entityOf(*this);
    // A profile object without an entity falls back to its own name.
    return entity == nullptr ? name() : entity->name();
}

void Profile1DObject::getSegments(Zyn::ZynSequence<icu::UnicodeString>& names,
                                  std::vector<std::uint32_t>& ids) {
    // Both lists are emptied first and then filled in step, so names[i] and ids[i] belong to the
    // same segment.
    names = {};
    ids.clear();
    for (const ProfileSegment& segment : state_.state().segments) {
        names.push_back(segment.name);
        ids.push_back(segment.id);
    }
}

bool Profile1DObject::hasKernelGeometry() {
    const auto& segments = state_.state().segments;
    return kernelTagOf(id()).has_value() &&
           std::any_of(segments.begin(), segments.end(),
                       [](const ProfileSegment& s) { return s.points.size() >= PolylinePoints; });
}

std::string Profile1DObject::getKernelKey() {
    const auto tag = kernelTagOf(id());
    return tag ? kernelProfileKey(*tag) : std::string();
}

std::vector<std::pair<std::uint32_t, std::int32_t>> Profile1DObject::kernelKeysOfSegments() const {
    std::vector<std::pair<std::uint32_t, std::int32_t>> keys;
    const auto tag = kernelTagOf(id());
    const auto entity = tag ? kernelProfileEntity(*tag) : Zyn::ZynSmartPointer<ZynITevkEntityInterface>();
    Zyn::ZynSmartPointer<ZynITevk1DProfileInterface> kernel;
    // A missing tag, a missing kernel entity and an entity of another kind all end in a null
    // pointer here, so the one test below covers them and the result is empty.
    kernel.narrowFrom(entity.target(), false);
    Zyn::ZynSequence<TevkSegmentPair> pairs;
    if (kernel.isNull() || !kernel->getSegmentPairs(pairs).isOk()) {
        return keys;
    }
    for (const TevkSegmentPair& pair : std::as_const(pairs)) {
        // The kernel's pairs hold the curve key first and the segment id second; they are turned
        // round so that callers search by segment id.
        keys.emplace_back(static_cast<std::uint32_t>(pair.second), pair.first);
    }
    return keys;
}

void Profile1DObject::setSegments(std::vector<ProfileSegment> segments) {
    Profile1DState next{std::move(segments)};
    // Equal segments never reach edit(), so drawing a profile again unchanged makes no journaled
    // change.
    if (!sameState(next, state_.state())) {
        state_.edit() = std::move(next);
    }
}

// A rectangle drawn as (0,0), (2,0), (2,1), (0,1), (0,0) gives a loop of its first four points.
// Open polylines are passed over without leaving a gap, so if the first segment is open, the next
// closed one becomes the first loop and with it the outline.
std::vector<ProfileLoop> Profile1DObject::sectionLoops() const {
    std::vector<ProfileLoop> loops;
    for (const ProfileSegment& segment : state_.state().segments) {
        if (isClosed(segment.points)) {
            loops.push_back(ProfileLoop::polygon({segment.points.begin(), segment.points.end() - 1}));
        }
    }
    return loops;
}

// The way back from getKernelKey. A key that yields no tag, or a tag whose object is not a
// profile, gives null.
Profile1DObject* Profile1DObject::byKernelKey(const std::string& key) {
    ModelStore* store = ModelStore::live();
    const auto tag = kernelProfileTag(key);
    return store == nullptr || !tag ? nullptr : dynamic_cast<Profile1DObject*>(store->find(*tag));
}

Profile1DObject* Profile1DObject::named(const icu::UnicodeString& name) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return nullptr;
    }
    // Other objects may bear the same name and are skipped; among several profiles of one name,
    // the first in the store's order is taken. drawProfile1D decides by this result whether to
    // make a profile or redraw one.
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

// Looks the id up at each call instead of keeping a pointer, so callers must be ready for null
// even when an id is held.
Profile1DObject* BeamShapeProfilingObject::profile() const {
    const ObjectId held = state_.state().profile;
    return held == NoObject || store() == nullptr ? nullptr
                                                  : dynamic_cast<Profile1DObject*>(store()->find(held));
}

void BeamShapeProfilingObject::setProfile(ObjectId profile) {
    if (state_.state().profile == profile) {
        return;
    }
    // The old id has to be read before the edit overwrites it, because relink needs both ids to
    // move the shape's link from one profile to the other.
    const ObjectId before = state_.state().profile;
    state_.edit().profile = profile;
    relink(*this, before, profile);
}

// Changes this list alone. Until setThicknessSegments has followed, the two lists may differ in
// length, which getSegmentThicknesses allows for.
void BeamShapeProfilingObject::setThicknesses(std::vector<FloatValue> thicknesses) {
    if (!sameState(state_.state().thicknesses, thicknesses)) {
        state_.edit().thicknesses = std::move(thicknesses);
    }
}

void BeamShapeProfilingObject::setThicknessSegments(std::vector<std::uint32_t> segments) {
    if (state_.state().thicknessSegments != segments) {
        state_.edit().thicknessSegments = std::move(segments);
    }
}

// Looks at the stored lists alone. The answer can be true while getSegmentThicknesses returns
// nothing, for instance when the shape has no profile.
bool BeamShapeProfilingObject::hasSegmentThicknesses() {
    const BeamShapeProfilingState& shape = state_.state();
    return !shape.thicknesses.empty() && !shape.thicknessSegments.empty();
}

void BeamShapeProfilingObject::getSegmentThicknesses(std::vector<FloatValue>& values,
                                                     std::vector<std::uint32_t>& kernelKeys) {
    values.clear();
    kernelKeys.clear();
    const Profile1DObject* drawn = profile();
    if (drawn == nullptr) {
        return;
    }
    const auto keys = drawn->kernelKeysOfSegments();
    const BeamShapeProfilingState& shape = state_.state();
    // With thicknesses 2, 3, 4 for segments 7, 9 and kernel pairs (7, 101), (8, 102), two entries
    // are tried. Segment 7 gives value 2 with key 101, segment 9 is not found, and the 4 has no
    // segment and is not reached. The results stay aligned because both are pushed together.
    const std::size_t given = std::min(shape.thicknesses.size(), shape.thicknessSegments.size());
    for (std::size_t i = 0; i < given; ++i) {
        const auto found = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) {
            return entry.first == shape.thicknessSegments[i];
        });
        if (found != keys.end()) {
            values.push_back(shape.thicknesses[i]);
            kernelKeys.push_back(static_cast<std::uint32_t>(found->second));
        }
    }
}

// Goes through the setters, so the link to the profile moves along with its id and parts that are
// already equal are not edited.
void BeamShapeProfilingObject::copyFrom(const BeamShapeProfilingState& source) {
    setProfile(source.profile);
    setLoadInput(source.loadInput);
    setThicknesses(source.thicknesses);
    setThicknessSegments(source.thicknessSegments);
}

BeamShapeProfilingObject* BeamShapeProfilingEntity::shapeObject() const {
    return dynamic_cast<BeamShapeProfilingObject*>(modelObject());
}

void BeamShapeProfilingEntity::copyFrom(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& source) {
    const ModelObject* from = shapeObjectOf(source);
    BeamShapeProfilingObject* to = shapeObject();
    // A missing object on either side, or a shape copied onto itself, leaves everything as it is.
    if (to == nullptr || from == nullptr || from == to) {
        return;
    }
    if (const auto* profiling = dynamic_cast<const BeamShapeProfilingObject*>(from); profiling != nullptr) {
        to->copyFrom(profiling->shape());
    } else if (const auto* other = dynamic_cast<const BeamShapeObject*>(from); other != nullptr) {
        // Another kind of beam shape shares just the load flag with this one, so the profile and
        // thicknesses held here stay.
        to->setLoadInput(other->shape().loadInput);
    }
}

// A closed polyline is enough. Whether the loops also yield area properties is not tried, so a
// valid shape can still be reported without a section by getProfile1DShapeInfo.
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

BeamShapeProfilingEntity::SettedFloatValueSequence BeamShapeProfilingEntity::getThicknesses() {
    SettedFloatValueSequence thicknesses;
    if (const BeamShapeProfilingObject* shape = shapeObject(); shape != nullptr) {
        for (const FloatValue& thickness : shape->shape().thicknesses) {
            thicknesses.push_back(SettedFloatValue(thickness.value, quantityOf(thickness.unitCode)));
        }
    }
    return thicknesses;
}

bool BeamShapeProfilingEntity::setThicknesses(const SettedFloatValueSequence& thicknesses) {
    BeamShapeProfilingObject* shape = shapeObject();
    if (shape == nullptr) {
        return false;
    }
    std::vector<FloatValue> kept;
    for (const SettedFloatValue& thickness : thicknesses) {
        // FloatValue takes the unit code first and the number second, the reverse of the order
        // getThicknesses uses to build a SettedFloatValue.
        kept.push_back({thickness.unitCode, thickness.value});
    }
    // The true below says that the shape holds this list now, even if it held an equal one before
    // and nothing was edited.
    shape->setThicknesses(std::move(kept));
    return true;
}

Zyn::ZynSequence<std::uint32_t> BeamShapeProfilingEntity::getThicknessSegments() {
    Zyn::ZynSequence<std::uint32_t> segments;
    if (const BeamShapeProfilingObject* shape = shapeObject(); shape != nullptr) {
        for (const std::uint32_t segment : shape->shape().thicknessSegments) {
            segments.push_back(segment);
        }
    }
    return segments;
}

bool BeamShapeProfilingEntity::setThicknessSegments(const Zyn::ZynSequence<std::uint32_t>& segments) {
    BeamShapeProfilingObject* shape = shapeObject();
    if (shape == nullptr) {
        return false;
    }
    shape->setThicknessSegments({segments.begin(), segments.end()});
    return true;
}

icu::UnicodeString BeamShapeProfilingEntity::getProfileName() {
    const BeamShapeProfilingObject* shape = shapeObject();
    Profile1DObject* profile = shape == nullptr ? nullptr : shape->profile();
    return profile == nullptr ? icu::UnicodeString() : profile->getProfileName();
}

// The name is turned into an id at once, so renaming the profile later does not detach the shape.
// An unknown name is refused and the present profile stays.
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
    // One table, built at the first call, serves all entities of the class. It holds member
    // pointers and no values, so property access passes through the getters and setters above.
    static const EntityProperties Table{{
        readWrite<BeamShapeProfilingEntity>(beamkey::ProfileName, &BeamShapeProfilingEntity::getProfileName,
                                            &BeamShapeProfilingEntity::setProfileName),
        readWrite<BeamShapeProfilingEntity>(beamkey::LoadInput, &BeamShapeProfilingEntity::getLoadInput,
                                            &BeamShapeProfilingEntity::setLoadInput),
        readWriteSequence<BeamShapeProfilingEntity, SettedFloatValue>(
            beamkey::ProfileThickness, &BeamShapeProfilingEntity::getThicknesses,
            &BeamShapeProfilingEntity::setThicknesses),
        readWriteSequence<BeamShapeProfilingEntity, std::uint32_t>(
            beamkey::ProfileSegments, &BeamShapeProfilingEntity::getThicknessSegments,
            &BeamShapeProfilingEntity::setThicknessSegments),
    }};
    return Table;
}

std::vector<ProfileLoop> profileSectionOf(const ModelObject* shape) {
    // The cast serves underlyingObject, which takes a mutable pointer; the result returns to const
    // at once and is just read.
    const auto* object =
        dynamic_cast<const BeamShapeProfilingObject*>(underlyingObject(const_cast<ModelObject*>(shape)));
    const Profile1DObject* profile = object == nullptr ? nullptr : object->profile();
    return profile == nullptr ? std::vector<ProfileLoop>() : profile->sectionLoops();
}

namespace {

class Profile1DContainer final
    : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMProfile1DContainerInterface> {
  public:
    // Gathers the profiles afresh at each call, so a container kept by a caller also shows
    // profiles drawn after it was obtained.
    Zyn::EOM::IEOMObjectSequence getProfiles() override {
        Zyn::EOM::IEOMObjectSequence profiles;
        if (ModelStore* store = ModelStore::live(); store != nullptr) {
            for (ModelObject* object : store->ofType(icu::UnicodeString(beamtype::ProfileObject))) {
                profiles.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
            }
        }
        return profiles;
    }
};

}  // namespace

Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DContainerInterface> profile1DContainer() {
    ModelStore* store = ModelStore::live();
    // A model without profiles gives a null pointer instead of a container with an empty list, so
    // callers have to test the pointer first.
    if (store == nullptr || store->countOfType(icu::UnicodeString(beamtype::ProfileObject)) == 0) {
        return {};
    }
    return Zyn::Framework::makeObject<Profile1DContainer>();
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> drawProfile1D(
    const icu::UnicodeString& name, const std::vector<ProfileSegmentDrawing>& segments) {
    const auto factory = ServiceHelper::getEntityFactory();
    if (factory.isNull() || ModelStore::live() == nullptr) {
        return {};
    }
    Profile1DObject* profile = Profile1DObject::named(name);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    const bool made = profile == nullptr;
    if (made) {
        entity = factory->createEntity(icu::UnicodeString(beamtype::OneDProfile), name, {}, false);
        profile = profileObjectOf(modelObjectOf(entity));
    } else {
        // Drawing again reuses the object and its id, so the shapes that hold this id follow the
        // new drawing.
        entity = pointerTo<drovek::vorla::appfw::IEntityInterface>(entityOf(*profile));
    }
    if (profile == nullptr) {
        return {};
    }
    std::vector<ProfileSegment> drawn;
    drawn.reserve(segments.size());
    for (const ProfileSegmentDrawing& segment : segments) {
        ProfileSegment kept{segment.id, segment.name, {}};
        // Coordinates come as x, y, x, y. The values 0, 0, 4, 0, 9 give (0,0) and (4,0), and the
        // unpaired 9 is dropped. Writing the test as i + 1 keeps it right for an empty list, where
        // size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < segment.coordinates.size(); i += 2) {
            kept.points.push_back({segment.coordinates[i], segment.coordinates[i + 1]});
        }
        drawn.push_back(std::move(kept));
    }
    // The observers hear of the profile as drawn: a new one once its segments are in place, one
    // drawn again when its segments changed.
    const bool changed = !sameState(profile->segments(), drawn);
    profile->setSegments(std::move(drawn));
    // By now the entity has its name and its link to the profile, both of which the record needs
    // and an undo would take back.
    if (auto* kept = dynamic_cast<Profile1DEntity*>(entity.target())) {
        kept->keepDrawn();
    }
    // A profile drawn again with equal segments falls through both branches, and the observers
    // hear nothing.
    if (made) {
        EntityObserverManager::instance().entityAdded(entity);
    } else if (changed) {
        (void)EntityObserverManager::instance().entityChanged(entity, ChangeKind::Updated);
    }
    return entity;
}

namespace {

void addPolyline(const TevkPolyline& polyline, TevkBeamShapeInfo& info, Box3& extent) {
    ++info.segmentCount;
    // Wraps round for an empty polyline, but the value is used just after the size test has
    // passed, so the order of the conditions below matters.
    const std::size_t last = polyline.size() - 1;
    const bool closed = polyline.size() >= ClosedLoopPoints && polyline[0].x == polyline[last].x &&
                        polyline[0].y == polyline[last].y;
    if (closed) {
        ++info.closedLoopCount;
    } else if (polyline.size() >= PolylinePoints) {
        ++info.openPolylineCount;
    }
    // A unit square given as five points adds 4 to the length and 5 to the point count, as the
    // closing edge and the repeated point both count. The open line (0,0), (3,4) adds 5 and 2. A
    // single point widens the extent but is counted neither as open nor as closed.
    for (std::size_t i = 0; i < polyline.size(); ++i) {
        extent.add(Zyn::ZynDouble3DPoint{polyline[i].x, polyline[i].y, 0.0});
        if (i > 0) {
            info.length += std::hypot(polyline[i].x - polyline[i - 1].x, polyline[i].y - polyline[i - 1].y);
        }
    }
    info.pointCount += static_cast<std::int32_t>(polyline.size());
}

// Works from the drawn segments, whereas the counts, length and extent are measured on the outline
// the kernel returns.
void addSection(const Profile1DObject& profile, TevkBeamShapeInfo& info) {
    const std::vector<ProfileLoop> loops = profile.sectionLoops();
    if (loops.empty()) {
        return;
    }
    try {
        // Computed before any field of info is written, so when it throws, hasSection stays false
        // and the other fields keep their reset values.
        const AreaProperties section = areaProperties(loops);
        info.hasSection = true;
        info.area = section.area;
        info.centroidX = section.centroid.x;
        info.centroidY = section.centroid.y;
        info.ixx = section.ixx;
        info.iyy = section.iyy;
        info.ixy = section.ixy;
        info.i1 = section.i1;
        info.i2 = section.i2;
        info.principalAngle = section.principalAngle;
    } catch (const std::invalid_argument&) {
        // Loops that cross or holes outside the outline make no section.
    }
}

}  // namespace

bool BeamHelper::getProfile1DShapeInfo(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeProfile1DInterface>& shape, TevkBeamShapeInfo& info,
    bool withSection) {
    info = TevkBeamShapeInfo();
    const auto* object = dynamic_cast<const BeamShapeProfilingObject*>(modelObjectOf(shape));
    const Profile1DObject* profile = object == nullptr ? nullptr : object->profile();
    const auto tag = profile == nullptr ? std::nullopt : kernelTagOf(profile->id());
    Zyn::ZynSmartPointer<ZynITevk1DProfileInterface> kernel;
    if (tag) {
        kernel.narrowFrom(kernelProfileEntity(*tag).target(), false);
    }
    Zyn::ZynSequence<TevkPolyline> outline;
    if (kernel.isNull() || !kernel->getOutline(outline).isOk()) {
        return false;
    }
    Box3 extent;
    for (const TevkPolyline& polyline : std::as_const(outline)) {
        addPolyline(polyline, info, extent);
    }
    // Polylines without points have raised segmentCount but added nothing to the extent. The
    // counts are cleared again so that a refusal leaves info in its default state.
    if (extent.isEmpty()) {
        info = TevkBeamShapeInfo();
        return false;
    }
    info.minX = extent.min.x;
    info.minY = extent.min.y;
    info.maxX = extent.max.x;
    info.maxY = extent.max.y;
    if (withSection) {
        // The profile cannot be null here: a kernel pointer needs a tag, and a tag needs a
        // profile. Lacking a section does not fail the call; hasSection tells the caller.
        addSection(*profile, info);
    }
    return true;
}

void ProfileSketch::enter() {
    sketch() = {true, {}};
}

bool ProfileSketch::open(const icu::UnicodeString& name) {
    const Profile1DObject* profile = Profile1DObject::named(name);
    // An unknown name leaves the current sketch as it was, active or not.
    if (profile == nullptr) {
        return false;
    }
    // Stores a copy of the name, so a later renaming of the profile does not show in openProfile.
    // The cast is needed because getProfileName is not const.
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
