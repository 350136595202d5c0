#pragma once
// A load vector given as a magnitude and three Euler angles, or as three components, and turned
// from one form into the other. The vector points along the z axis of the frame the angles make
// (intrinsic z-x-z, radians: R = Rz(alpha) Rx(beta) Rz(gamma)); components turned into angles and
// back give the same components.

namespace host {

class MagnitudeComponent {
  public:
    void setEulerAngle(double alpha, double beta, double gamma);
    void getEulerAngle(double& alpha, double& beta, double& gamma) const;
    void setMagnitude(double magnitude);
    double getMagnitude() const { return magnitude_; }
    // The components of the magnitude along the angles' direction.
    void getComponent(double& x, double& y, double& z) const;
    // Sets magnitude and angles from the components; a zero vector keeps the angles at zero. The
    // magnitude is infinite only where it cannot be represented.
    void setComponent(double x, double y, double z);

  private:
    double alpha_ = 0.0;
    double beta_ = 0.0;
    double gamma_ = 0.0;
    double magnitude_ = 0.0;
};

}  // namespace host
