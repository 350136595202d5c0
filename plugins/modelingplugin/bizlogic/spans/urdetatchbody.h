#pragma once
// The undo command that sets the swept bodies of spans free: each body stays in the model as an
// ordinary body, no longer attached to its span. Built from spans (their bodies, which the spans
// let go) or from bodies; either way the bodies are detached as the command is made. Undo attaches
// again exactly the bodies that were attached before; redo detaches them all again. Once the
// command has left the undo stack it holds nothing and changes nothing.

#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/urbase.h"
#include "host/api/properties/beams.h"

namespace drovek::vorla::plugin::modeling {

class URDetatchBody final : public URBase {
  public:
    using SpanObjects = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>>;
    using Bodies = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>>;

    explicit URDetatchBody(const SpanObjects& spans);
    explicit URDetatchBody(const Bodies& bodies);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

    const Bodies& bodies() const { return bodies_; }

  private:
    ~URDetatchBody() override = default;

    Bodies bodies_;
    std::vector<bool> attachedBefore_;
};

}  // namespace drovek::vorla::plugin::modeling
