#pragma once
// The host's 1-D profiles and the beam shapes drawn from them, each an entity over its model object.
// A profile keeps its drawn segments; a profiling shape keeps the profile it is drawn from (by its
// object) and whether it takes loads as input. The section a span sweeps is read from the profile:
// its closed polylines, the first the outline and the others holes.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <utility>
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
    // The kernel's key of each segment's curve, by segment id.
    std::vector<std::pair<std::uint32_t, std::int32_t>> kernelKeysOfSegments() const;
    // The profile object the kernel holds under `key`, or null.
    static Profile1DObject* byKernelKey(const std::string& key);
    // The live profile object of that name, or null.
    static Profile1DObject* named(const icu::UnicodeString& name);

  private:
    Journaled<Profile1DState> state_{this};
};

// The thicknesses given to segments of the profile, by segment id: `thicknesses[i]` is that of
// `thicknessSegments[i]` (the panel writes the two lists one after the other).
struct BeamShapeProfilingState {
    ObjectId profile = NoObject;
    bool loadInput = false;
    std::vector<FloatValue> thicknesses;
    std::vector<std::uint32_t> thicknessSegments;
};

class BeamShapeProfilingObject final : public EOMObjectImpl<Zyn::EOM::IEOMBeamShapeProfile1DInterface> {
  public:
    explicit BeamShapeProfilingObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool getLoadInput() override { return state_.state().loadInput; }
    void setLoadInput(bool loadInput) override;
    bool hasProfile() override { return profile() != nullptr; }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DInterface> getProfile() override;
    bool hasSegmentThicknesses() override;
    // Pairs the two lists up to the shorter; a segment the profile's kernel curves do not know is
    // left out.
    void getSegmentThicknesses(std::vector<FloatValue>& values,
                               std::vector<std::uint32_t>& kernelKeys) override;
    Profile1DObject* profile() const;
    void setProfile(ObjectId profile);
    void setThicknesses(std::vector<FloatValue> thicknesses);
    void setThicknessSegments(std::vector<std::uint32_t> segments);
    const BeamShapeProfilingState& shape() const { return state_.state(); }
    void copyFrom(const BeamShapeProfilingState& source);

  private:
    Journaled<BeamShapeProfilingState> state_{this};
};

class BeamShapeProfilingEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBeamShape1DProfilingEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface> {
  public:
    using SettedFloatValueSequence = drovek::vorla::plugin::modeling::SettedFloatValueSequence;

    explicit BeamShapeProfilingEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
    void copyFrom(const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>&
                      source) override;
    // Valid while its profile draws a section.
    bool isValid() override;
    bool getLoadInput();
    void setLoadInput(bool loadInput);
    SettedFloatValueSequence getThicknesses();
    bool setThicknesses(const SettedFloatValueSequence& thicknesses);
    Zyn::ZynSequence<std::uint32_t> getThicknessSegments();
    bool setThicknessSegments(const Zyn::ZynSequence<std::uint32_t>& segments);
    icu::UnicodeString getProfileName() override;
    bool setProfileName(const icu::UnicodeString& name) override;
    const EntityProperties& properties() const override;
    BeamShapeProfilingObject* shapeObject() const;
};

// The container of the open model's 1-D profiles; empty while the model holds none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DContainerInterface> profile1DContainer();

// The section of the profile a shape (an entity or its model object) is drawn from; empty for a
// shape of another kind, one without a profile or a profile without a closed loop.
std::vector<ProfileLoop> profileSectionOf(const ModelObject* shape);

}  // namespace host
