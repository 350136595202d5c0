#pragma once
// How the view draws the model: the rendering style of its geometry and of its meshes, and the
// render mode of single entities, which overrides the style for them. The display commands of the
// geometry, mesh and shell plug-ins set them; while the view's own handler of render changes is
// on, a style change counts as the user's. View state: outside the journal, started afresh with
// every model.

#include <cstdint>
#include <map>

#include "host/api/base/entityreference.h"

namespace host {

class RenderStyleView {
  public:
    // The styles a new view starts with.
    static constexpr std::int32_t DefaultGeometryStyle = 1;
    static constexpr std::int32_t DefaultMeshStyle = 1;
    // The render mode of an entity that has none of its own: it follows the view's style.
    static constexpr std::int32_t FollowsStyle = -1;

    std::int32_t geometryStyle() const { return geometryStyle_; }
    std::int32_t meshStyle() const { return meshStyle_; }
    void setGeometryStyle(std::int32_t style);
    void setMeshStyle(std::int32_t style);

    std::int32_t renderMode(const EntityReference& entity) const;
    void setRenderMode(const EntityReference& entity, std::int32_t mode);

    // Off while a tool changes a style itself, so that its own change is not taken for the user's.
    void enableHandler(bool enabled) { handlerEnabled_ = enabled; }
    bool isHandlerEnabled() const { return handlerEnabled_; }
    // How many style changes the handler took for the user's.
    int userStyleChanges() const { return userStyleChanges_; }

  private:
    void noteStyleChange();

    std::int32_t geometryStyle_ = DefaultGeometryStyle;
    std::int32_t meshStyle_ = DefaultMeshStyle;
    std::map<EntityReference, std::int32_t> renderModes_;
    bool handlerEnabled_ = true;
    int userStyleChanges_ = 0;
};

}  // namespace host
