#pragma once
// The connection tool's preview of a two-ended connector: a spider at each end from the end point
// to the end's region, the connector's axis from end to end with the marker of its kind, and a
// triad at the middle of the axis that shows the connector's orientation.

#include "host/api/base/utmposition.h"
#include "host/api/connections/connections.h"
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class ConnectionMgr : public PreviewManager {
  public:
    // What the triad shows: the local frame turned into the connector's, or the connector's own.
    enum AxesMode : std::int32_t { LocalFrame = 0, ConnectorFrame = 1 };
    // The kinds of connector, by the marker their axis shows.
    enum Kind : std::uint32_t {
        Spring = 0,
        RigidLink = 1,
        SpringDamper = 2,
        Damper = 3,
        Bushing = 4,
        FlexLink = 5
    };
    // What clearEnd and getEndPoints name.
    enum End : std::uint32_t {
        FirstRegion = 0,
        SecondRegion = 1,
        FirstEnd = 2,
        SecondEnd = 3,
        Everything = 4
    };

    // Makes layer, group and the four parts, with identity frames; the state starts again.
    void buildParts();
    // Takes layer and group off the browser and frees the parts.
    void tearDown() override;

    void setFirstEndPoints(const Zyn::ZynDouble3DPointSequence& points) { firstEnd_ = points; }
    void setSecondEndCenter(const Zyn::ZynDouble3DPointSequence& points) { secondRegion_ = points; }
    void setSecondEndPoints(const Zyn::ZynDouble3DPointSequence& points) { secondEnd_ = points; }
    void setState(const std::int32_t& state) { state_ = state; }
    std::int32_t getState() const { return state_; }
    // The connector's own orientation relative to its axis.
    void setAxisFrame(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y,
                      const Zyn::ZynDouble3DPoint& z);
    void resetAxisFrame();
    // Colour of the axis and both spiders.
    void setColor(std::uint32_t rgb);
    // The axis marker of the kind; an unknown kind keeps the marker.
    void setConnectorKind(const std::uint32_t& kind);

    void updateSpider1(bool visible, bool normal);
    void updateSpider2(bool visible, bool normal);
    // Works out the connector's frame from its ends and draws the axis and the triad again.
    void updateAxis(bool visible, bool normal);
    void clearEnd(const std::uint32_t& which);
    // Fills ends, regions and frames from an existing connector and draws everything again.
    void loadFromConnector(const Zyn::ZynIService& connector);

    Zyn::ZynDouble3DPointSequence getEndPoints(const std::uint32_t& which) const;
    Zyn::ZynDouble3DPoint getAxisMidpoint() const;
    host::ZynDoubleMatrix33 getAxisMatrix() const;
    Zyn::ZynDouble3DPoint getTriadAxisX() const;
    Zyn::ZynDouble3DPoint getTriadAxisY() const;
    Zyn::ZynDouble3DPoint getTriadAxisZ() const;

    std::int32_t axesMode() const { return axesMode_; }
    const Axes& connectorFrame() const { return connectorFrame_; }
    SpiderTesslation* spider1() const { return spider1_.get(); }
    SpiderTesslation* spider2() const { return spider2_.get(); }
    AxisTesslation* axis() const { return axis_.get(); }
    XYZAxisTesslation* triad() const { return triad_.get(); }

  private:
    // The axes the triad shows for the present ends; false without both ends.
    bool frameOfEnds(Axes& shown);
    // While the connector's kind uses a coordinate system of the model, the axes follow it.
    void orientBySystemInUse(const Zyn::ZynDouble3DPoint& firstEnd, Axes& shown);
    void drawAxis(const Axes& shown, bool visible, bool normal);
    // Reads the frames of the connector's orientation.
    void loadOrientation(const Zyn::ZynSmartPointer<IConnectionEntityInterface>& entity,
                         const Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface>& model);

    std::int32_t axesMode_ = ConnectorFrame;
    std::int32_t state_ = 0;
    Zyn::ZynDouble3DPointSequence firstEnd_;
    Zyn::ZynDouble3DPointSequence secondRegion_;
    Zyn::ZynDouble3DPointSequence secondEnd_;
    Axes localFrame_ = IdentityAxes;
    Axes connectorFrame_ = IdentityAxes;
    PartSlot<SpiderTesslation> spider1_;
    PartSlot<SpiderTesslation> spider2_;
    PartSlot<AxisTesslation> axis_;
    PartSlot<XYZAxisTesslation> triad_;
};

}  // namespace drovek::vorla::plugin::modeling
