#pragma once
// The readiness checks of connectors, glue, joints and discrete ties.

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A connector without the element of its kind.
class InvalidConnectionDefinitionCheck final : public ReadinessCheck {
  public:
    InvalidConnectionDefinitionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A connector, joint or discrete tie with an end attached to nothing.
class UnattchedConnectorCheck final : public ReadinessCheck {
  public:
    UnattchedConnectorCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A connector end that spreads over a region holding nothing.
class InvalidDistributionConnectionCheck final : public ReadinessCheck {
  public:
    InvalidDistributionConnectionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// Glue with a side gone, or a side whose contact region holds no faces.
class EmptyGluePatchCheck final : public ReadinessCheck {
  public:
    EmptyGluePatchCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A discrete tie without node ties.
class BrokenNodeTieCheck final : public ReadinessCheck {
  public:
    BrokenNodeTieCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A discrete tie whose instance is gone.
class BrokenNodeTieReferencedCheck final : public ReadinessCheck {
  public:
    BrokenNodeTieReferencedCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
