#include "host/api/commands/geomoperationprogress.h"

#include <algorithm>

#include "framework/kernel/zynobjectimpl.h"

namespace host {
namespace {

constexpr double BarStart = 0.0;
constexpr double BarEnd = 1.0;

GeomOperationProgress& liveProgress() {
    static GeomOperationProgress progress;
    return progress;
}

class ProgressService final : public Zyn::Framework::ZynObjectImpl<ZynIGeomOperationProgressInterface> {
  public:
    void setRange(double start, double span) override {
        GeomOperationProgress::instance().setRange(start, span);
    }
    void getRange(double& start, double& span) override {
        start = GeomOperationProgress::instance().rangeStart();
        span = GeomOperationProgress::instance().rangeSpan();
    }
    void setValue(double value, bool running) override {
        GeomOperationProgress::instance().setValue(value, running);
    }
    void setCommand(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface>& command) override {
        if (command.isNull()) {
            GeomOperationProgress::instance().end();
        } else {
            GeomOperationProgress::instance().begin();
        }
    }
};

}  // namespace

GeomOperationProgress& GeomOperationProgress::instance() {
    return liveProgress();
}

void GeomOperationProgress::startFresh() {
    liveProgress() = GeomOperationProgress();
}

void GeomOperationProgress::setRange(double start, double span) {
    start_ = std::clamp(start, BarStart, BarEnd);
    span_ = std::clamp(span, BarStart, BarEnd - start_);
    running_ = true;
}

void GeomOperationProgress::setValue(double value, bool running) {
    value_ = std::clamp(value, BarStart, BarEnd);
    running_ = running;
}

void GeomOperationProgress::begin() {
    running_ = true;
}

void GeomOperationProgress::end() {
    const int endings = endings_ + 1;
    *this = GeomOperationProgress();
    endings_ = endings;
}

Zyn::ZynIService getGeomOpeProgress() {
    return Zyn::ZynSmartPointer<ZynIGeomOperationProgressInterface>(new ProgressService());
}

}  // namespace host
