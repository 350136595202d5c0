#pragma once
// The host's 1-D profiles and the beam shapes drawn from them, each an entity over its model object.
// A profile keeps its drawn segments; a profiling shape keeps the profile it is drawn from (by its
// object) and whether it takes loads as input. The section a span sweeps is read from the profile:
// its closed polylines, the first the outline and the others holes.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/properties/profiles.h"
#include "host/geometry/profile.h"
#include "host/properties/propertyobjects.h"

namespace host {

struct ProfileSegment {
    std::uint32_t id = 0;
    icu::UnicodeString name;
    std::vector<Point2> points;
};

struct Profile1DState {
    std::vector<ProfileSegment> segments;
};

class Profile1DObject final : public EOMObjectImpl<Zyn::EOM::IEOMProfile1DInterface> {
  public:
    explicit Profile1DObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The name of the profile's entity, which the user gives it.
    icu::UnicodeString getProfileName() override;
    bool hasSegments() override { return !state_.state().segments.empty(); }
    void getSegments(Zyn::ZynSequence<icu::UnicodeString>& names, std::vector<std::uint32_t>& ids) override;
    // The kernel holds every profile with a polyline of two points or more.
    bool hasKernelGeometry() override;
    std::string getKernelKey() override;

    const std::vector<ProfileSegment>& segments() const { return state_.state().segments; }
    void setSegments(std::vector<ProfileSegment> segments);
    // The section: each closed polyline a loop (its repeated last point dropped), in drawing order.
    std::vector<ProfileLoop> sectionLoops() const;
    // The profile object the kernel holds under `key`, or null.
    static Profile1DObject* byKernelKey(const std::string& key);
    // The live profile object of that name, or null.
    static Profile1DObject* named(const icu::UnicodeString& name);

  private:
    Journaled<Profile1DState> state_{this};
};

struct BeamShapeProfilingState {
    ObjectId profile = NoObject;
    bool loadInput = false;
};

class BeamShapeProfilingObject final : public EOMObjectImpl<Zyn::EOM::IEOMBeamShapeProfile1DInterface> {
  public:
    explicit BeamShapeProfilingObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool getLoadInput() override { return state_.state().loadInput; }
    void setLoadInput(bool loadInput) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DInterface> getProfile() override;
    Profile1DObject* profile() const;
    void setProfile(ObjectId profile);
    const BeamShapeProfilingState& shape() const { return state_.state(); }
    void copyFrom(const BeamShapeProfilingState& source);

  private:
    Journaled<BeamShapeProfilingState> state_{this};
};

class BeamShapeProfilingEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface> {
  public:
    explicit BeamShapeProfilingEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
    void copyFrom(const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>&
                      source) override;
    // Valid while its profile draws a section.
    bool isValid() override;
    bool getLoadInput();
    void setLoadInput(bool loadInput);
    // The profile's name; empty while the shape names none.
    icu::UnicodeString getProfileName();
    // False, changing nothing, for a name no profile of the model has.
    bool setProfileName(const icu::UnicodeString& name);
    const EntityProperties& properties() const override;
    BeamShapeProfilingObject* shapeObject() const;
};

// The section of the profile a shape (an entity or its model object) is drawn from; empty for a
// shape of another kind, one without a profile or a profile without a closed loop.
std::vector<ProfileLoop> profileSectionOf(const ModelObject* shape);

}  // namespace host
