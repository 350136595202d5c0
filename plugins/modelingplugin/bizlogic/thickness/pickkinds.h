#pragma once
// What the thickness tool's stages tell apart among picks and stages: solids, sheets, general
// bodies and faces by their entity types, faces meshed with shell elements, and the stages of each
// method.

#include "host/api/base/entityreference.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"

namespace drovek::vorla::plugin::modeling::thickness {

inline std::uint32_t typeIdOf(const char16_t* key) {
    return host::filterTypeId(icu::UnicodeString(key));
}

inline bool isOfType(const host::EntityReference& reference, const char16_t* key) {
    return host::filterTypeId(reference) == typeIdOf(key);
}

inline bool isGeneralBody(const host::EntityReference& reference) {
    return host::filterTypeId(reference) ==
           host::SelectFilter::getTypeID(host::SelectFilterType::GeneralBody);
}

// A sheet, a general body or a face.
inline bool isMidSurfacePick(const host::EntityReference& reference) {
    return isOfType(reference, host::GeometryTypeKeys::SheetBody) || isGeneralBody(reference) ||
           isOfType(reference, host::GeometryTypeKeys::Face);
}

// A body or face with a mesh of shell elements on it.
inline bool hasSurfaceMesh(const host::EntityReference& reference) {
    const auto mesh = host::PluginHelper::getMeshForGeometry(reference);
    return !mesh.isNull() && host::PluginHelper::isSurfaceMesh(mesh);
}

inline bool isAutomaticStage(ThicknessStage stage) {
    return stage == ThicknessStage::MidSurface || stage == ThicknessStage::SolidBody;
}

inline bool isFacePairStage(ThicknessStage stage) {
    return stage == ThicknessStage::MidFace || stage == ThicknessStage::TopFace ||
           stage == ThicknessStage::BottomFace;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
