#pragma once
// The one home of what the headless view shows: display categories, which entities are shown or
// hidden, the colours the view paints and the palette new objects take theirs from, highlights,
// marker directions, the previews the tools show with their labels, and the pick container that
// snapping shows. It is view state: outside the journal and the fingerprint, started afresh with
// every model, and readable by tests and the workbench. The display data manager, the highlight
// manager, the colour manager and the display categories are the tools' ways in; what they are
// told lands here.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/attributesets.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/previewrecords.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/display/zynipickselectcontainerinterface.h"
#include "host/display/contourview.h"
#include "host/display/displaycategories.h"
#include "host/display/highlightchannels.h"
#include "host/display/renderstyleview.h"

namespace host {

// The display categories, in the order of the display menu's Show commands.
enum class DisplayCategory : std::uint32_t {
    Interactions = 0,
    BeamSpans2D = 1,
    BeamSpans3D = 2,
    Connections = 3,
    LoadsAndConstraints = 4,
    Sensors = 5,
    CoordinateSystems = 6,
    Joints = 7,
};
inline constexpr std::uint32_t DisplayCategoryCount = 8;

class DisplayState {
  public:
    static DisplayState& instance();
    static void startFresh();

    // Every category is shown until something hides it; an unknown category changes nothing.
    void setCategoryVisible(std::uint32_t category, bool shown);
    bool isCategoryVisible(std::uint32_t category) const;
    void setCategoryVisible(DisplayCategory category, bool shown) {
        setCategoryVisible(static_cast<std::uint32_t>(category), shown);
    }
    bool isCategoryVisible(DisplayCategory category) const {
        return isCategoryVisible(static_cast<std::uint32_t>(category));
    }
    // How often a category was switched, for tests of tools that show and restore it.
    int categorySwitches(std::uint32_t category) const;

    // Entities are shown until hidden.
    void setEntitiesVisible(const EntityReferenceSequence& entities, bool shown);
    void setEntityVisible(const EntityReference& entity, bool shown);
    bool isEntityVisible(const EntityReference& entity) const;
    // Shows every entity hidden so far.
    void showAllEntities() { hidden_.clear(); }
    std::size_t hiddenCount() const { return hidden_.size(); }

    // The colour the view paints an entity, as 0xAARRGGBB; 0 for an entity without one of its own.
    // The colour a model object keeps (a load's colour property, its "color" attribute) is model
    // state and lives on the object, not here.
    void setEntityColor(const EntityReference& entity, std::uint32_t argb);
    std::uint32_t entityColor(const EntityReference& entity) const;
    // The view's emphasis of entities, and four display flags of each.
    void setEntityEmphasis(const EntityReference& entity, bool on);
    bool isEntityEmphasized(const EntityReference& entity) const { return emphasized_.count(entity) != 0; }
    void setDisplayFlags(const EntityReference& entity, const DisplayFlags& flags);
    DisplayFlags displayFlags(const EntityReference& entity) const;
    // How fully the view draws an entity, 1 until set; a value of 1 is kept as no value at all.
    void setDisplayValue(const EntityReference& entity, float value);
    float displayValue(const EntityReference& entity) const;
    std::size_t displayValueCount() const { return displayValues_.size(); }
    // Whether the view shows entities of a type (`EntityTypeID`); every type is shown until hidden.
    void setTypeVisible(std::uint64_t typeId, bool shown);
    bool isTypeVisible(std::uint64_t typeId) const { return hiddenTypes_.count(typeId) == 0; }
    // How opaque the view draws the entities of a type, from 0 to 1; every type is opaque until set.
    void setTypeOpacity(std::uint64_t typeId, float factor);
    float typeOpacity(std::uint64_t typeId) const;

    // The thickness contour and the display choices it is drawn under.
    ContourView& contour() { return contour_; }
    const ContourView& contour() const { return contour_; }

    // The rendering styles of the view and the render modes of entities.
    RenderStyleView& renderStyles() { return renderStyles_; }
    const RenderStyleView& renderStyles() const { return renderStyles_; }

    // How many palette colours objects of a type have taken, and taking more. Undo gives none back.
    std::int64_t colorsTaken(const icu::UnicodeString& typeKey) const;
    void takeColors(const icu::UnicodeString& typeKey, std::int64_t count);

    // The display menu's categories as the library is told of them: their entities and what a tool
    // does with them at its start and end.
    DisplayCategories& displayCategories() { return categories_; }
    const DisplayCategories& displayCategories() const { return categories_; }

    // Highlight styles by index, what each index lights, the size of lit nodes.
    AttributeSets& attributeSets() { return attributeSets_; }
    const AttributeSets& attributeSets() const { return attributeSets_; }

    HighlightManager& highlights() { return highlights_; }
    const HighlightManager& highlights() const { return highlights_; }

    // The numbered channels that light what a tool edits, apart from the pick highlights.
    HighlightChannels& highlightChannels() { return channels_; }
    const HighlightChannels& highlightChannels() const { return channels_; }

    // The direction of the marker an entity draws (at its first anchor); false when none was set.
    bool markerDirection(const EntityReference& entity, Zyn::ZynFloat3DPoint& direction) const;
    void setMarkerDirection(const EntityReference& entity, const Zyn::ZynFloat3DPoint& direction);
    // The directions at each anchor of an entity, from `first` on; those before keep theirs.
    void setMarkerDirections(const EntityReference& entity, std::size_t first,
                             const Zyn::ZynFloat3DPointSequence& directions);
    // The entity's directions by anchor; empty when none was set.
    std::vector<Zyn::ZynFloat3DPoint> markerDirections(const EntityReference& entity) const;
    std::size_t markerCount() const { return markers_.size(); }

    // The previews the display data manager shows for the tools, with their labels and points,
    // in the order they were made.
    std::vector<ShownPreview> previews() const;
    std::uint64_t addPreview(ShownPreview preview);
    // False for a preview no longer shown.
    bool removePreview(std::uint64_t id);
    ShownPreview* findPreview(std::uint64_t id);

    // The display objects the view draws a coordinate system with (its pieces, as the system's
    // entity lists them), by the system's entity; empty pieces take the system out of the view.
    void setCoordinateSystemPieces(const EntityReference& system, EntityReferenceSequence pieces);
    EntityReferenceSequence coordinateSystemPieces(const EntityReference& system) const;
    std::size_t coordinateSystemsDrawn() const;
    // Whether the view writes the axis names beside the triads of the systems it draws; off until
    // a tool that places a system switches it on. The count is of the systems drawn with names.
    void setCoordinateSystemLabels(bool shown) { coordinateLabels_ = shown; }
    bool coordinateSystemLabels() const { return coordinateLabels_; }
    std::size_t coordinateSystemsLabelled() const { return coordinateLabels_ ? coordinateSystemsDrawn() : 0; }
    // Whether a running tool has the view draw its own display over the model.
    void setToolDisplay(bool on) { toolDisplay_ = on; }
    bool isToolDisplay() const { return toolDisplay_; }

    // The picks the view shows as snapped; empty when none.
    const Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface>& pickContainer() const {
        return pickContainer_;
    }
    void setPickContainer(const Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface>& container) {
        pickContainer_ = container;
    }

    // The meshes whose faces the mesh view draws glued (model object ids), and how often it was
    // told that glue changed; the mesh plug-in's business logic keeps them.
    void recordGluedMeshes(const std::vector<std::int64_t>& meshes) {
        gluedMeshes_.insert(meshes.begin(), meshes.end());
    }
    const std::set<std::int64_t>& gluedMeshes() const { return gluedMeshes_; }
    void noteGlueChanged() { ++glueChanges_; }
    std::uint64_t glueChanges() const { return glueChanges_; }

    // "categories: 0 on, 1 on, ... | hidden: <n> | coloured: <m> | labelled systems: <k>"
    std::string describe() const;

  private:
    std::set<std::uint32_t> hiddenCategories_;
    std::map<std::uint32_t, int> switches_;
    std::set<EntityReference> hidden_;
    std::set<std::uint64_t> hiddenTypes_;
    // Only the types drawn less than opaque.
    std::map<std::uint64_t, float> typeOpacities_;
    ContourView contour_;
    RenderStyleView renderStyles_;
    std::map<EntityReference, std::uint32_t> colors_;
    std::set<EntityReference> emphasized_;
    std::map<EntityReference, DisplayFlags> displayFlags_;
    std::map<EntityReference, float> displayValues_;
    std::map<std::u16string, std::int64_t> colorsTaken_;
    DisplayCategories categories_;
    HighlightManager highlights_;
    HighlightChannels channels_;
    AttributeSets attributeSets_;
    std::map<EntityReference, std::vector<Zyn::ZynFloat3DPoint>> markers_;
    std::map<std::uint64_t, ShownPreview> previews_;
    std::map<EntityReference, EntityReferenceSequence> coordinatePieces_;
    bool coordinateLabels_ = false;
    bool toolDisplay_ = false;
    std::set<std::int64_t> gluedMeshes_;
    std::uint64_t glueChanges_ = 0;
    std::uint64_t nextPreview_ = 1;
    Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface> pickContainer_;
};

}  // namespace host
