#pragma once
// The quantity and unit codes of panel numbers and model values. Each code names one unit of one
// quantity; codes of the same quantity convert into each other, others do not.

#include <cstdint>

namespace host {

struct UnitCode {
    static constexpr std::uint16_t None = 0;  // a dimensionless factor
    static constexpr std::uint16_t Length = 1;
    static constexpr std::uint16_t MotionMagnitude = 5;
    static constexpr std::uint16_t Mass = 16;
    static constexpr std::uint16_t Force = 41;
    static constexpr std::uint16_t Angle = 61;         // radians
    static constexpr std::uint16_t SectionAngle = 62;  // degrees, as the section panel shows them
    static constexpr std::uint16_t Pressure = 91;
    static constexpr std::uint16_t BondStress = 151;  // a layered panel's allowable inter-laminar stress
    static constexpr std::uint16_t Area = 171;
    static constexpr std::uint16_t Stress = 181;  // also a modulus of elasticity
    static constexpr std::uint16_t Density = 191;
    static constexpr std::uint16_t Moment = 201;
    static constexpr std::uint16_t Velocity = 221;
    static constexpr std::uint16_t AngularVelocity = 306;
    static constexpr std::uint16_t Acceleration = 236;
    static constexpr std::uint16_t AngularAcceleration = 316;
    static constexpr std::uint16_t Frequency = 251;
    static constexpr std::uint16_t Inertia = 291;
    static constexpr std::uint16_t SecondMomentOfArea = 326;
    static constexpr std::uint16_t TranslationalStiffness = 336;
    static constexpr std::uint16_t TranslationalDamping = 356;
    static constexpr std::uint16_t RotationalStiffness = 376;
    static constexpr std::uint16_t RotationalDamping = 396;
};

// Descriptors of the two columns of a time history: time, and the value over time.
struct TimeHistoryQuantity {
    static constexpr std::uint32_t Time = 393247;
    static constexpr std::uint32_t Value = 393257;
};

// Unit codes of model values carry tags of the unit system above the quantity code: the low 16
// bits are the quantity (`UnitCode`), so two values of one quantity compare whatever their tags.
struct TaggedUnitCode {
    static constexpr std::int32_t Hertz = 0x060600FB;
};
inline constexpr std::uint16_t quantityOf(std::int32_t taggedCode) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(taggedCode) & 0xFFFFU);
}

// A model value with the unit it is given in.
struct FloatValue {
    std::int32_t unitCode = 0;
    double value = 0.0;
    friend bool operator==(const FloatValue&, const FloatValue&) = default;
};

// The display precision, in significant digits, that panels ask numbers to be made with.
inline constexpr std::int32_t PanelPrecision = 12;

}  // namespace host
