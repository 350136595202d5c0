#pragma once
// The kinds of a displacement constraint as the panel names them, and the component code each
// writes: a decimal number whose digits are the held degrees of freedom, 1 to 6 for TransX,
// TransY, TransZ, RotatX, RotatY, RotatZ, in rising order (123 pinned, 123456 clamped).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/kernel/zynany.h"
#include "host/api/loads/constraints.h"

namespace drovek::vorla::plugin::modeling {

namespace constraintkind {
inline constexpr const char* General = "general";
inline constexpr const char* Axial = "axial";
inline constexpr const char* Cylindrical = "cylindrical";
inline constexpr const char* Symmetry = "symmetry";
inline constexpr const char* Pinned = "pinned";
inline constexpr const char* Clamped = "clamped";
}  // namespace constraintkind

// What a kind writes on its fixed constraint: the kind to set (none for a general or unknown one)
// and the component code, or no code at all for a general constraint that holds nothing.
struct KindComponents {
    std::optional<host::ConstraintKind> kind;
    std::optional<std::int32_t> code;
};

// Whether the panel has a kind of that name.
bool isKnownKind(const std::string& type);
KindComponents componentsOfKind(const std::string& type, const Zyn::ZynAny_22_3& kindData);
// The code of the held degrees of freedom, TransX first; 0 when none is held.
std::int32_t codeOfDofs(const std::array<bool, 6>& fixed);
// The degrees of freedom a code names; digits other than 1 to 6 are ignored.
std::array<bool, 6> dofsOfCode(std::int32_t code);
// The panel's name of a kind code; empty for a code no kind has.
std::string kindName(std::int32_t kindCode);
// Makes the fixed constraint of the kind through its kind setter.
void setConstraintKind(Zyn::EOM::IEOMFixedConstraintInterface& fixed, host::ConstraintKind kind);

}  // namespace drovek::vorla::plugin::modeling
