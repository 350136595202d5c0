#pragma once
// The markers the view draws on the items of variable pressure loads are coloured along one scale
// for the whole model: from the smallest pressure any variable pressure of the model holds to the
// largest. The controller keeps that range; whoever changes many loads at once (an import) asks it
// to take the range afresh from the model. The range is view state and starts afresh with every
// model.

#include <optional>

namespace host {

struct PressureRange {
    double smallest = 0.0;
    double largest = 0.0;
    friend bool operator==(const PressureRange&, const PressureRange&) = default;
};

class VariablePressureMarkerController {
  public:
    static VariablePressureMarkerController& instance();
    VariablePressureMarkerController* operator->() { return this; }
    static void startFresh();

    // Takes the range from the tables of the model's live variable pressures; none without any
    // pressure in them.
    void calculateLoadRange();
    const std::optional<PressureRange>& loadRange() const { return range_; }

  private:
    std::optional<PressureRange> range_;
};

}  // namespace host
