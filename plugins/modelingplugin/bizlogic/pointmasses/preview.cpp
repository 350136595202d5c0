// The point-mass tool's spider, lines from the location to each attachment point shown as a
// temporary preview, and the trash bin's hooks for the point masses the tool made, which file the
// coordinate systems they were oriented by as their use asks.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;

// The spider's drawing: lines, plain for the orientation step and highlighted otherwise.
constexpr std::int32_t LineMode = 5;
constexpr std::uint32_t PlainStyle = 0;
constexpr std::uint32_t HighlightedStyle = 2;
constexpr float UnitWidth = 1.0F;
constexpr std::uint32_t RedShift = 16;
constexpr std::uint32_t GreenShift = 8;
constexpr std::uint32_t ByteMask = 0xFF;

std::uint8_t channel(std::uint32_t colour, std::uint32_t shift) {
    return static_cast<std::uint8_t>((colour >> shift) & ByteMask);
}

// The systems go into the browser group their use asks for once the point masses have gone into
// the bin or come back from it; undo and redo of either give the groups back with the model.
void regroup(const Zyn::EOM::IEOMObjectSequence& systems) {
    if (!systems.empty()) {
        CoordiSysReparentingBizlogic().runExtraLogic(systems);
    }
}

}  // namespace

void PointMassBizLogicSS::setSpiderAttributes(host::ZynI3DAttributesAdapterInterface& attributes,
                                              std::uint32_t colour) {
    attributes.setStyle(colour == colour::Orientation ? PlainStyle : HighlightedStyle);
    attributes.setMode(LineMode);
    attributes.setOpacity(UnitWidth);
    attributes.setLineWidth(UnitWidth);
    attributes.setColor(channel(colour, RedShift), channel(colour, GreenShift), channel(colour, 0));
    attributes.setPointSize(UnitWidth, false);
}

void PointMassBizLogicSS::updateSpiderPreview(const Zyn::ZynFloat3DPoint& centre, const Points& endPoints,
                                              std::uint32_t colour, bool remove) {
    if (remove) {
        if (spiderPreview_) {
            (void)spiderPreview_->remove();
            spiderPreview_.release();
        }
        return;
    }
    Points all{centre};
    for (const Zyn::ZynFloat3DPoint& point : endPoints) {
        all.push_back(point);
    }
    // A spider drawn with as many end points is moved in place; any other count draws it anew, so
    // that its lines never name a point it lacks.
    if (spiderPreview_ && endPoints.size() == spiderEndPoints_) {
        updateSpiderInPlace(all, colour);
        return;
    }
    if (spiderPreview_) {
        (void)spiderPreview_->remove();
        spiderPreview_.release();
    }
    buildSpider(all, colour);
}

void PointMassBizLogicSS::buildSpider(const Points& all, std::uint32_t colour) {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (!display) {
        return;
    }
    host::PreviewDisplayRecord record;
    record.points = all;
    host::D3DPreviewTessData lines = host::initD3DPreviewTessData();
    lines.primitiveKind = static_cast<std::uint32_t>(host::PreviewPrimitive::Segments);
    if (display->createAttributesAdapter(lines).isOk() && lines.attributes) {
        setSpiderAttributes(*lines.attributes, colour);
        for (std::size_t end = 1; end < all.size(); ++end) {
            lines.indices.push_back(0);
            lines.indices.push_back(static_cast<int>(end));
        }
    }
    record.records.push_back(lines);
    (void)display->create3DPreview(record, spiderPreview_);
    if (spiderPreview_) {
        spiderEndPoints_ = all.size() - 1;
        (void)spiderPreview_->show(1);
    }
}

void PointMassBizLogicSS::updateSpiderInPlace(const Points& all, std::uint32_t colour) {
    Zyn::ZynSequence<std::uint32_t> indices;
    for (std::uint32_t index = 0; index < all.size(); ++index) {
        indices.push_back(index);
    }
    (void)spiderPreview_->updatePoints(indices, all);
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    host::D3DPreviewTessData part;
    if (display && display->createAttributesAdapter(part).isOk() && part.attributes) {
        setSpiderAttributes(*part.attributes, colour);
        (void)spiderPreview_->setRecordAttributes(0, part.attributes);
    }
    (void)spiderPreview_->show(1);
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::recycle(const appfw::IEntities& entities,
                                                 icu::UnicodeString& trashKey) {
    const Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities);
    host::ModelBrowserHelper(0).removeNodes(entities);
    trashKey = host::ServiceHelper::getEntityFactory()->recycleEntities(entities);
    regroup(systems);
    if (entities.empty()) {
        host::MessageHandler::showMessage(static_cast<unsigned>(text::NothingToRecycle),
                                          host::Severity::Error);
    } else {
        host::MessageHandler::showMessage(host::LocalStr(text::Recycled).getUStr(), host::Severity::Info);
    }
    return trashKey.isEmpty() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::restore(const icu::UnicodeString& trashKey) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const Zyn::EOM::IEOMObjectSequence objects = host::EOMTrashbin::instance().contents(trashKey);
    Zyn::ZynResult_22_3 result = factory->restoreEntities(trashKey);
    appfw::IEntities restored;
    for (const auto& object : objects) {
        if (EntityPointer entity = factory->getEntityForObject(object)) {
            restored.push_back(entity);
        }
    }
    regroup(host::CoordinateHelper::collectRelatedCoordinateSystemObjects(restored));
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
