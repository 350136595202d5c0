#pragma once
// The host's span panel, one per host: opened, it lends its record and its edited span to the beam
// span tool; closed, the tool finds it gone. It keeps the actions the tool raised, in order, and
// hands a raised "ApplyCommand" back to the tool, as the panel's own Apply does. A value the user
// changes is written into the record and its name told to the tool; a number that is not finite is
// refused.

#include <functional>
#include <string>
#include <vector>

#include "host/api/panels/spandataservice.h"
#include "host/api/properties/beams.h"

namespace host {

class SpanPanel final : public ModelingServiceModule::ISpanDataService,
                        public ModelingServiceModule::ISpanPanelActions {
  public:
    using Data = ModelingServiceModule::SpanPanelData;
    using SpanPointer = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>;

    static SpanPanel& instance();
    static void startFresh();
    // Lends the panel to the span tool, editing `edited` (empty for a new span); false when the
    // library files no span tool.
    static bool open(const SpanPointer& edited = {});
    static void close();
    static bool isOpen();
    // The user changes the record and the panel tells the tool the property's name; false without
    // a tool, and when a number given is not finite: that is refused with an error, the record
    // keeps what it held and the tool hears nothing.
    static bool change(const std::string& name, const std::function<void(Data&)>& edit);

    ModelingServiceModule::ISpanPanelActions* getPanelActions() override { return this; }
    Data& getPanelData() override { return data_; }
    SpanPointer getEditedSpan() override { return edited_; }
    void raiseAction(const char* name) override;

    const std::vector<std::string>& raised() const { return raised_; }
    bool wasRaised(const std::string& name) const;
    void clearRaised() { raised_.clear(); }

  private:
    Data data_;
    SpanPointer edited_;
    std::vector<std::string> raised_;
};

}  // namespace host
