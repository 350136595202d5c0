#pragma once
// The readiness checks of meshes: parts without a mesh, geometry no mesh was made of, parts with
// nothing in them, and elements folded or too distorted to compute with.

#include "host/api/readiness/readinesscheck.h"

namespace host {

// A part with geometry but no mesh.
class NonExistentMeshCheck final : public ReadinessCheck {
  public:
    NonExistentMeshCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A geometry body no mesh was made of.
class UnmeshedGeometryCheck final : public ReadinessCheck {
  public:
    UnmeshedGeometryCheck();

  private:
    void examine(CheckScope& scope) override;
};

// A part without bodies, or an assembly representation without members.
class EmptyModelObjectCheck final : public ReadinessCheck {
  public:
    EmptyModelObjectCheck();

  private:
    void examine(CheckScope& scope) override;
};

// Folded elements (a Jacobian ratio at or below zero), and distorted ones (aspect ratio or skew
// past their limits), one finding per mesh.
class ElementQualityCheck final : public ReadinessCheck {
  public:
    ElementQualityCheck();

  private:
    void examine(CheckScope& scope) override;
};

}  // namespace host
