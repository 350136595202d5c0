#pragma once
// The progress bar of a long geometry operation. A tool hands it the share of the bar the coming
// work fills (a start and a span, both of the whole bar from 0 to 1), moves it to a value as the
// work goes, and tells it which command the work belongs to; an empty command ends the operation.
// It is view state, outside the journal.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/commands/icmdcommandinterface.h"

namespace host {

class ZynIGeomOperationProgressInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Geom.ZynIGeomOperationProgress",
                                                        {0x1d7e4a92c6b35f08, 0xa4c8e2170b9d6f53}};
    // The share the coming work fills; a share outside the bar is clamped to it.
    virtual void setRange(double start, double span) = 0;
    virtual void getRange(double& start, double& span) = 0;
    // The bar at `value` of the whole; `running` false says the work of the share is done.
    virtual void setValue(double value, bool running) = 0;
    // The command the work belongs to; empty: the operation is over and the bar goes.
    virtual void setCommand(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface>& command) = 0;
    ~ZynIGeomOperationProgressInterface() override = default;
};

// The service of the live host (a `ZynIGeomOperationProgressInterface`).
Zyn::ZynIService getGeomOpeProgress();

// The readable side of the bar.
class GeomOperationProgress {
  public:
    static GeomOperationProgress& instance();
    static void startFresh();

    void setRange(double start, double span);
    double rangeStart() const { return start_; }
    double rangeSpan() const { return span_; }
    void setValue(double value, bool running);
    double value() const { return value_; }
    bool isRunning() const { return running_; }
    // A command's work starts; ending it takes the bar away, back to its whole range at 0.
    void begin();
    void end();
    // How often an operation ended.
    int endings() const { return endings_; }

  private:
    double start_ = 0.0;
    double span_ = 1.0;
    double value_ = 0.0;
    bool running_ = false;
    int endings_ = 0;
};

}  // namespace host
