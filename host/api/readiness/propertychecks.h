#pragma once
// The readiness checks of what is assigned to parts: materials, shell sections and beam spans.

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A meshed part with no material assigned.
class MissingMaterialAssignmentCheck final : public ReadinessCheck {
  public:
    MissingMaterialAssignmentCheck();

  private:
    void examine(CheckScope& scope) override;
};

// An assigned material without elasticity, Poisson's ratio or density.
class MissingMaterialRequirementCheck final : public ReadinessCheck {
  public:
    MissingMaterialRequirementCheck();

  private:
    void examine(CheckScope& scope) override;
};

// An assigned material whose elasticity or density is not positive, or whose Poisson's ratio lies
// outside (-1, 0.5).
class InvalidMaterialPropertyValueCheck final : public ReadinessCheck {
  public:
    InvalidMaterialPropertyValueCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A part with shell elements and no shell section assigned.
class MissingSectionAssignmentCheck final : public ReadinessCheck {
  public:
    MissingSectionAssignmentCheck();

  private:
    void examine(CheckScope& scope) override;
};

// An assigned shell section that defines no thickness.
class MissingSectionRequirementCheck final : public ReadinessCheck {
  public:
    MissingSectionRequirementCheck();

  private:
    void examine(CheckScope& scope) override;
};

// An assigned shell section whose constant thickness is not a positive number.
class InvalidSectionPropertyValueCheck final : public ReadinessCheck {
  public:
    InvalidSectionPropertyValueCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A part with beam elements and no beam span (code 14), and a beam span without a body (15).
class MissingSpanCheck final : public ReadinessCheck {
  public:
    MissingSpanCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A beam span whose entity says it is incomplete.
class IncompatibleSpanCheck final : public ReadinessCheck {
  public:
    IncompatibleSpanCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
