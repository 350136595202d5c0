#pragma once
// The readiness checks of loads and constraints, over the load and constraint events the context
// uses (a scenario's switched-on events, otherwise the model's).

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A context without constraint events.
class MissingConstraintsCheck final : public ReadinessCheck {
  public:
    MissingConstraintsCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A context without load events or gravity.
class MissingLoadsCheck final : public ReadinessCheck {
  public:
    MissingLoadsCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A load applied to an instance of a part without a mesh.
class LoadAppliedToUnmeshedGeometryCheck final : public ReadinessCheck {
  public:
    LoadAppliedToUnmeshedGeometryCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A constraint applied to an instance of a part without a mesh.
class ConstraintAppliedToUnmeshedGeometryCheck final : public ReadinessCheck {
  public:
    ConstraintAppliedToUnmeshedGeometryCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A load through a remote point that is applied to nothing.
class UnattachedRemoteLoadCheck final : public ReadinessCheck {
  public:
    UnattachedRemoteLoadCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A constraint through a remote point that is applied to no region.
class UnattachedRemoteConstraintCheck final : public ReadinessCheck {
  public:
    UnattachedRemoteConstraintCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A load event applied to nothing at all.
class InvalidLoadDistributionCheck final : public ReadinessCheck {
  public:
    InvalidLoadDistributionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A constraint event applied to nothing at all.
class InvalidConstraintDistributionCheck final : public ReadinessCheck {
  public:
    InvalidConstraintDistributionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A constraint application whose instance is gone.
class SuspectConstraintReferenceCheck final : public ReadinessCheck {
  public:
    SuspectConstraintReferenceCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A load event without definitions (code 33), and one none of whose definitions is in use (34).
class LoadDefinitionCheck final : public ReadinessCheck {
  public:
    LoadDefinitionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A constraint that fixes no component.
class SuspectConstraintDefinitionCheck final : public ReadinessCheck {
  public:
    SuspectConstraintDefinitionCheck();

  private:
    void examine(CheckScope& scope) override;
};

// An instance that is both constrained and moved by an enforced motion.
class ConflictingEnvironmentalConditionsCheck final : public ReadinessCheck {
  public:
    ConflictingEnvironmentalConditionsCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
