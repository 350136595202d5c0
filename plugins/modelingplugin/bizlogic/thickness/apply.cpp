// Applying the picks of the thickness tool: the picks and the panel's options become the request
// of one assignment command, which the registry's object of the tool runs; what that run counted is
// then reported to the user.

#include <cmath>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/geomoperationprogress.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;
namespace commandname = host::commandname::thickness;
using thickness::ThicknessStage;

namespace {

// The share of a sheet's elements the measurement samples: all of them.
constexpr float AssignPrecision = 1.0F;

using Arguments = Zyn::ZynSequence<Zyn::ZynAny_22_3>;

Arguments argumentsOf(std::initializer_list<std::int32_t> values) {
    Arguments out;
    for (const std::int32_t value : values) {
        out.push_back(Zyn::ZynAny_22_3(value));
    }
    return out;
}

}  // namespace

// Finds the object whose counters, status and measurements the report reads: the one the factory
// keeps under the AutoAssign name, for the face-pair command too. Without a factory, or when the
// registered object is of another type, the cast result is null and this object takes the role, so
// callers must allow for run and this being the same object.
AutoThicknessBizlogic& AutoThicknessBizlogic::commandObject() {
    auto* factory = host::InterfaceStub::getIBizlogicFactory();
    auto* shared = factory == nullptr
                       ? nullptr
                       : dynamic_cast<AutoThicknessBizlogic*>(factory->getBizlogic(commandname::AutoAssign));
    return shared == nullptr ? *this : *shared;
}

// Only reads the cached panel values and the picks and changes neither. semiAutoAssignRequest
// copies its options from here, so a change in how an option is read touches both methods.
AutoAssignData AutoThicknessBizlogic::autoAssignRequest() const {
    AutoAssignData request;
    request.name = getCachedPropertyValueOr(panelkeys::Name, {});
    request.description = getCachedPropertyValueOr(panelkeys::Description, {});
    request.midSurfaces = host::EntConvert::toOrderEntRefList(midSurfaceRefs_);
    request.solids = host::EntConvert::toOrderEntRefList(solidRefs_);
    (void)(getCachedPropertyValue(panelkeys::MaxThickness) >>= request.maxThickness);
    (void)(getCachedPropertyValue(panelkeys::Tolerance) >>= request.tolerance);
    // The sign of a typed tolerance does not count: -0.2 is sent as 0.2.
    request.tolerance.value = std::abs(request.tolerance.value);
    std::int32_t approach = 0;
    (void)(getCachedPropertyValue(panelkeys::Approaches) >>= approach);
    // A number that is neither Constant nor Variable falls to Auto, so an unknown choice still
    // gives a usable request.
    request.approach = approach == thickness::approach::Constant   ? ApproachConstant
                       : approach == thickness::approach::Variable ? ApproachVariable
                                                                   : ApproachAuto;
    request.precision = AssignPrecision;
    bool ignoreOffset = false;
    (void)(getCachedPropertyValue(panelkeys::IgnoreOffset) >>= ignoreOffset);
    // The panel asks whether to ignore the offset and the request says whether to use it, so the
    // flag is turned round: ignore set to true gives useOffset false.
    request.useOffset = !ignoreOffset;
    return request;
}

SemiAutoAssignData AutoThicknessBizlogic::semiAutoAssignRequest() const {
    const AutoAssignData options = autoAssignRequest();
    SemiAutoAssignData request;
    request.name = options.name;
    request.description = options.description;
    // The mid face travels as a list of one, because takeFacePair refuses a request whose list
    // does not hold exactly one reference.
    request.midFace = host::EntConvert::toOrderEntRefList({midFaceRef_});
    request.topFaces = host::EntConvert::toOrderEntRefList(topFaceRefs_);
    request.bottomFaces = host::EntConvert::toOrderEntRefList(bottomFaceRefs_);
    request.maxThickness = options.maxThickness;
    request.tolerance = options.tolerance;
    request.approach = options.approach;
    // This request carries the option in its negative form again, so the flag is turned back.
    request.ignoreOffset = !options.useOffset;
    return request;
}

void AutoThicknessBizlogic::applyAutoAssign() {
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(thickness::ModelLock);
    using Type = host::SelectFilterType;
    host::SelectFilter::instance().initStageFilter(
        {static_cast<std::uint32_t>(Type::SheetBody), static_cast<std::uint32_t>(Type::GeneralBody),
         static_cast<std::uint32_t>(Type::Face)},
        true, thickness::filter::MidSurface);
    clearPickHighlights();
    // Stage, filter and body visibility are set before the check for picks, so the early return
    // below also leaves the tool in the mid-surface stage, with the picks made so far kept.
    stage_ = ThicknessStage::MidSurface;
    showSolidBodies(false);
    showSheetBodies(true);
    if (midSurfaceRefs_.empty() || solidRefs_.empty()) {
        return;
    }
    const AutoAssignData request = autoAssignRequest();
    AutoThicknessBizlogic& run = commandObject();
    // beginOperation empties the counters but not lastResult_, and autoAssign sets it only when
    // there is nothing to measure. Without this reset, the status of an earlier run would be
    // reported for a run that went well.
    run.lastResult_ = {};
    // The question is put only when a meshed face already has a section; otherwise the first
    // operand settles it and no message appears.
    const bool goOn = !hasAssignedMeshedFace(request) ||
                      host::MessageHandler::showPopMessage(
                          host::LocalStr(thickness::text::Overwrite, "").getUStr(), host::Severity::Warning,
                          host::LocalStr(thickness::text::OverwriteYes, "").getUStr(), icu::UnicodeString())
                          .isOk();
    const auto progress = softCast<host::ZynIGeomOperationProgressInterface>(host::getGeomOpeProgress());
    if (goOn) {
        if (!progress.isNull()) {
            progress->setRange(0.0, thickness::progress::PreparedShare);
        }
        // The pairs found here are stored in this object. If the command runs on this same object,
        // autoAssign uses them; on another object it prepares its own when its pending pairs are
        // empty.
        const Result prepared = prepareFacePairs(request);
        // Without a sheet to measure the command is not invoked, so the status is written straight
        // into the object the report reads.
        if (prepared.status() == NoOppositeFace || pendingSheetIds_.empty()) {
            run.lastResult_ = Result(thickness::text::NoFacePair);
        } else {
            DataBunch bundle;
            bundle.setValue(host::thicknesskey::AssignData, request);
            host::CmdInvoker invoker(commandname::AutoAssign, host::plugins::ModelingPlugin);
            (void)invoker.invoke(bundle);
            showMeasuredThickness(run);
            if (!progress.isNull()) {
                // The arguments carry on from the first range. With a share of 0.25 the two calls
                // would get 0 and 0.25, then 0.25 and 0.75.
                progress->setRange(thickness::progress::PreparedShare,
                                   1.0 - thickness::progress::PreparedShare);
                progress->setValue(1.0, false);
            }
        }
    }
    // The picks of the finished run are gone, in the view's selection too.
    midSurfaceRefs_.clear();
    solidRefs_.clear();
    selectInHost({});
    // A declined question assigned nothing: the counts of the run before would tell of faces this
    // run never touched, so there is nothing to report.
    if (goOn) {
        reportAutoAssign(run);
    }
}

// Turns the status and counters into one message. With 10 sheets attempted, 2 failed and 3
// clamped, the text gets 8, 10 and 3; with only the 2 failed, 8 and 10; with only the 3 clamped, 3
// and 10; with neither, 10 and 10.
void AutoThicknessBizlogic::reportAutoAssign(const AutoThicknessBizlogic& run) {
    // The status goes before the counters: when no pair was found the command did not run, and the
    // counters may still hold the numbers of an earlier run.
    const std::int32_t status = run.lastResult_.status();
    if (status != 0) {
        host::MessageHandler::showMessage(host::LocalStr(status, "").getUStr(), host::Severity::Warning,
                                          false);
        return;
    }
    const std::int32_t total = run.pairTotal_;
    const std::int32_t failed = run.pairFailed_;
    const std::int32_t warned = run.pairWarnings_;
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setErrorIcon(failed <= 0 && warned <= 0 ? thickness::NoIcon : thickness::WarningIcon);
    const auto report = [&instruction](int id, const Arguments& arguments, host::Severity severity) {
        instruction.show(thickness::text::PickMidSurfaces, {}, id, arguments);
        host::MessageHandler::showMessage(static_cast<unsigned>(id), arguments, severity, false);
    };
    // The combined case is tested first, since either later condition would also be true for it
    // and would tell only half of the outcome.
    if (failed > 0 && warned > 0) {
        report(thickness::text::SomeFailedSomeClamped, argumentsOf({total - failed, total, warned}),
               host::Severity::Warning);
    } else if (failed > 0) {
        report(thickness::text::SomeFailed, argumentsOf({total - failed, total}), host::Severity::Warning);
    } else if (warned > 0) {
        report(thickness::text::SomeClamped, argumentsOf({warned, total}), host::Severity::Info);
    } else {
        instruction.show(thickness::text::PickMidSurfaces, {});
        host::MessageHandler::showMessage(thickness::text::AllAssigned, argumentsOf({total, total}),
                                          host::Severity::Info, false);
    }
    // The instruction object is shared, so the icon chosen for this report must not carry over to
    // the next hint.
    instruction.setErrorIcon(thickness::ErrorIcon);
}

void AutoThicknessBizlogic::applySemiAutoAssign() {
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(thickness::ModelLock);
    // A pair needs both sides. The return comes before the picks are touched, so the side already
    // picked remains.
    if (topFaceRefs_.empty() || bottomFaceRefs_.empty()) {
        return;
    }
    const SemiAutoAssignData request = semiAutoAssignRequest();
    AutoThicknessBizlogic& run = commandObject();
    run.lastResult_ = {};
    auto& refreshes = host::UIUpdateManager::instance();
    // Holds back the refresh of the section views while the command runs. The matching
    // enableRefresh must use the same key and be reached on every path, so no return belongs
    // between the two.
    refreshes.disableRefresh(panelkeys::ShellSectionRefresh);
    DataBunch bundle;
    bundle.setValue(host::thicknesskey::AssignData, request);
    host::CmdInvoker invoker(commandname::SemiAutoAssign, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bundle);
    refreshes.enableRefresh(panelkeys::ShellSectionRefresh, true);
    showMeasuredThickness(run);
    // The picks are emptied after the command, because takeFacePair fills the mid, top and bottom
    // picks again from the request when run is this object.
    emptyMidFace();
    topFaceRefs_.clear();
    bottomFaceRefs_.clear();
    midSurfaceRefs_.clear();
    solidRefs_.clear();
    pairRestored_ = false;
    selectInHost({});
    reportSemiAutoAssign(run);
}

void AutoThicknessBizlogic::reportSemiAutoAssign(const AutoThicknessBizlogic& run) {
    auto& instruction = host::AtMouseInstruction::instance();
    const std::int32_t status = run.lastResult_.status();
    // A failed measurement is told before a status, so a status that measureFacePair also left in
    // lastResult_ does not hide the failure.
    if (run.pairFailed_ > 0) {
        instruction.setErrorIcon(thickness::ErrorIcon);
        instruction.show(thickness::text::PickMidSurfaces, {}, thickness::text::PairFailed, {});
        host::MessageHandler::showMessage(thickness::text::PairFailed, host::Severity::Error, false);
    } else if (status != 0) {
        instruction.setErrorIcon(thickness::WarningIcon);
        instruction.show(thickness::text::PickMidSurfaces, {}, status, {});
        host::MessageHandler::showMessage(host::LocalStr(status, "").getUStr(), host::Severity::Warning,
                                          false);
    } else if (run.pairWarnings_ == 0) {
        host::MessageHandler::showMessage(thickness::text::PairAssigned, host::Severity::Info, false);
    } else {
        instruction.setErrorIcon(thickness::WarningIcon);
        instruction.show(thickness::text::PickMidSurfaces, {}, thickness::text::PairClamped, {});
        host::MessageHandler::showMessage(thickness::text::PairClamped, host::Severity::Warning, false);
    }
}

// The gesture colours what the registry's object measured, and keeps it to colour it again after
// a restart.
void AutoThicknessBizlogic::showMeasuredThickness(const AutoThicknessBizlogic& run) {
    // beginOperation clears the records, so a run that measured nothing leaves them empty. The
    // colouring already on show then stays as it is.
    const auto query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    if (query.isNull() || run.measuredData_.empty()) {
        return;
    }
    // When run is this object the records are already here and need no copy.
    if (&run != this) {
        measuredData_ = run.measuredData_;
    }
    thicknessDisplay_.clearLookupMaps();
    applyThicknessRenderStyles();
    colourMeasuredData(true);
}

// The order matters: the records get their visible values first, the range is computed from them
// next, and the display is refreshed with both last.
void AutoThicknessBizlogic::colourMeasuredData(bool withFaces) {
    thicknessDisplay_.fillVisibleThickness(measuredData_);
    ValueRange range;
    thicknessDisplay_.computeValueRange(measuredData_, range);
    // The four fields are replaced here, not widened, because range starts new in each call. The
    // two Type1 fields hold the offsets.
    maxThickness_ = range.maxThickness;
    minThickness_ = range.minThickness;
    maxThicknessType1_ = range.maxOffset;
    minThicknessType1_ = range.minOffset;
    // With false, the values and colours are renewed but no face is added to the display.
    if (withFaces) {
        host::GeometryObjectSequence faces;
        for (const AutoThickData& record : measuredData_) {
            faces.push_back(host::GeomTopo(record.geometryReference).getIGeometry());
        }
        thicknessDisplay_.appendFaces(faces);
    }
    thicknessDisplay_.refreshDisplay(measuredData_, range);
    refreshColorRange(true);
}

// Whether a meshed face of the picked mid-surfaces has a section already: a picked face, or a face
// of a picked sheet.
bool AutoThicknessBizlogic::hasAssignedMeshedFace(const AutoAssignData& request) {
    if (request.midSurfaces.isNull()) {
        return false;
    }
    for (const host::EntityReference& reference : request.midSurfaces->references()) {
        const host::GeomTopo piece(reference);
        std::vector<std::int32_t> faces;
        if (piece.isFace() && thickness::hasSurfaceMesh(reference)) {
            faces.push_back(host::topologyIdOf(reference));
        } else if (piece.isBody() && !piece.is3DBody()) {
            // A body that is not 3D is a sheet, and its faces are looked at one by one, leaving
            // out those without a mesh. A picked solid adds nothing.
            for (const host::GeomTopo& face : piece.getChildFaces()) {
                if (thickness::hasSurfaceMesh(
                        host::PluginHelper::getDisplayEnityReference(face.getIGeometry()))) {
                    faces.push_back(host::topologyIdOf(face.key()));
                }
            }
        }
        // An empty list gives false, and the first piece with an assigned face ends the search.
        if (std::any_of(faces.begin(), faces.end(), isFaceSectionAssigned)) {
            return true;
        }
    }
    return false;
}

bool AutoThicknessBizlogic::isFaceSectionAssigned(std::int32_t faceId) {
    host::SectionFacePairs::SectionPointer section;
    // The lookup comes first because it fills section, and the null test must precede isDeleted,
    // which is called through the pointer. A deleted section counts as none.
    return host::SectionFacePairs::findAssociatedSection(faceId, section) && !section.isNull() &&
           !section->isDeleted();
}

}  // namespace drovek::vorla::plugin::modeling
