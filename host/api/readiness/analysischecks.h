#pragma once
// The readiness checks of the analysis itself: its scenario's steps and settings and the damping
// of the model.

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A damping table whose frequency and damping lists differ in length or hold a negative damping,
// and a global structural damping with a negative coefficient.
class InvalidSystemDampingCheck final : public ReadinessCheck {
  public:
    InvalidSystemDampingCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A buckling step without a linear-static step before it to stiffen the model.
class MissingPreStiffeningEffectCheck final : public ReadinessCheck {
  public:
    MissingPreStiffeningEffectCheck();

  private:
    void examine(CheckScope& scope) override;
};

// Modes or buckling settings that ask for no mode and give no frequency range.
class MissingSimParamRequirementCheck final : public ReadinessCheck {
  public:
    MissingSimParamRequirementCheck();

  private:
    void examine(CheckScope& scope) override;
};

// Frequency-response settings without a frequency selection method.
class MissingFreqSelectionSetCheck final : public ReadinessCheck {
  public:
    MissingFreqSelectionSetCheck();

  private:
    void examine(CheckScope& scope) override;
};

// Frequency-response settings whose response goes undamped: they name neither a damping table nor
// a global structural damping, and the model makes neither active.
class MissingSystemDampingCheck final : public ReadinessCheck {
  public:
    MissingSystemDampingCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
