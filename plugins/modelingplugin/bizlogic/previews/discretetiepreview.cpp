/*
 * Builds and refreshes the discrete-tie preview, a spider and a marker part fed from the shared
 * lists primary_ and secondary_. The mode chosen before build decides part ids, marker key and
 * initial colour; afterwards the update methods copy the lists into the parts and redraw them.
 */
#include "plugins/modelingplugin/bizlogic/previews/discretetiepreview.h"

namespace drovek::vorla::plugin::modeling {

namespace {

enum PartId : std::uint32_t { SpiderId = 1, MakerId = 2, ReferenceSpiderId = 4, ReferenceMakerId = 5 };

const char16_t* const ReferencePointKey = u"Simulation.Modeling.DiscreteTiepRreview_ReferencePoint";
const char16_t* const AveragePointKey = u"Simulation.Modeling.DiscreteTie_AveragePoint";

}  // namespace

void DiscreteTiePreview::build() {
    PreviewManager::build();
    if (!layerEntity()) {
        return;
    }
    spider_.replace();
    // The two modes use separate ids: 1 and 2 for an average point, 4 and 5 for a reference point.
    addPart(referencePointMode_ ? ReferenceSpiderId : SpiderId, u"Spider", spider_);
    marker_.replace();
    addPart(referencePointMode_ ? ReferenceMakerId : MakerId, u"Maker", marker_);
    if (referencePointMode_) {
        // Only a starting colour; a later setColor replaces it.
        spider_->setColor(White);
        marker_->setMarkerTypeKey(ReferencePointKey);
        marker_->setReferencePoint(true);
    } else {
        marker_->setMarkerTypeKey(AveragePointKey);
    }
    showLayer();
}

void DiscreteTiePreview::tearDown() {
    PreviewManager::tearDown();
    spider_.release();
    marker_.release();
}

void DiscreteTiePreview::setColor(std::uint32_t rgb) {
    if (spider_) {
        setSpiderColor(*spider_, rgb);
    }
    if (marker_) {
        marker_->setColor(rgb);
    }
}

// The markers take secondary_, which also supplies the spider's legs, so a change to that list
// needs both updates.
void DiscreteTiePreview::updateMaker(bool setVisible, bool visible) {
    if (!marker_) {
        return;
    }
    marker_->setPoints(secondary_);
    refresh(*marker_, marker_.entity, setVisible, visible);
}

void DiscreteTiePreview::updateSpider(bool setVisible, bool visible) {
    if (!spider_) {
        return;
    }
    spider_->setCentres(primary_);
    spider_->setLegs(secondary_);
    refresh(*spider_, spider_.entity, setVisible, visible);
}

// Emptying comes before the updates, so the hidden parts hold no old points when shown again.
void DiscreteTiePreview::clear() {
    secondary_.clear();
    primary_.clear();
    updateMaker(true, false);
    updateSpider(true, false);
}

}  // namespace drovek::vorla::plugin::modeling
