#pragma once
// The readiness checks of point masses and composite lay-ups.

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A point mass with neither a location nor attachment regions.
class UnattachedPointMassCheck final : public ReadinessCheck {
  public:
    UnattachedPointMassCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A point mass whose mass is unset, not positive or not finite, or whose inertia diagonal is
// negative.
class InvalidPointMassDefinitionCheck final : public ReadinessCheck {
  public:
    InvalidPointMassDefinitionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A point mass attached to a region that holds nothing.
class InvalidPointMassDistributionCheck final : public ReadinessCheck {
  public:
    InvalidPointMassDistributionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A layered panel without plies or without the body it lies on.
class InvalidPanelCheck final : public ReadinessCheck {
  public:
    InvalidPanelCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A ply without a sheet stock, or whose stock has no material or no positive thickness.
class InvalidPlyCheck final : public ReadinessCheck {
  public:
    InvalidPlyCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A ply whose angle lies beyond a quarter turn either way.
class SuspectPlyCheck final : public ReadinessCheck {
  public:
    SuspectPlyCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
