#pragma once
// The commands of the auto-thickness tool, as the host's thickness commands call them on the one
// object the registry files under the tool's command names. An operation that changes the model
// keeps what it changed as one undo command, which the caller takes with `takeUndoCommand` and
// stacks; an operation that fails keeps nothing to undo.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/properties/thicknessrecords.h"

namespace drovek::vorla::plugin::modeling {

class IAutoThicknessBizlogic {
  public:
    virtual ~IAutoThicknessBizlogic() = default;

    // Measures the picked mid-surfaces against the picked solids and gives them shell sections.
    virtual Zyn::ZynResult_22_3 autoAssign(const AutoAssignData& request) = 0;
    // Measures one mid face between the picked top and bottom faces and gives it a shell section.
    virtual Zyn::ZynResult_22_3 semiAutoAssign(const SemiAutoAssignData& request) = 0;
    // Edits the thickness, offset and largest thickness of one face's section (`attributes`, by the
    // keys of `host::thicknesskey`): in place when the section is the face's alone, else on a copy
    // the face takes. Failure for a face the section is not assigned to.
    virtual Zyn::ZynResult_22_3 editFaceSection(const host::EntityReference& face,
                                                const host::EntityReference& section,
                                                const DataBunch& attributes) = 0;
    // One new constant section of that thickness for the faces; their elements leave older fields
    // and element-level sections.
    virtual Zyn::ZynResult_22_3 assignSectionToFaces(const EntityListPointer& faces,
                                                     const SettedFloatValue& thickness) = 0;
    // Measures one assigned mid face again between the faces stored with its section and writes
    // the result back: into the section itself when it holds that face pair alone, else into a new
    // section the face takes. `attributes` may change the approach and the largest thickness (the
    // keys of `host::thicknesskey`). Success without a change for a face with no stored pair.
    virtual Zyn::ZynResult_22_3 recalculateThickness(const host::EntityReference& face,
                                                     const host::EntityReference& section,
                                                     const DataBunch& attributes) = 0;
    // The recalculation of the face open in the tool's edit panel, as its button asks for it.
    virtual Zyn::ZynResult_22_3 recalculateEditFace() = 0;
    // Measures every mid face of the listed sections again between the faces recorded for it, and
    // writes the results back into the same sections: the mean of the faces' values for a section
    // of one thickness, new fields over the elements for one that varies. Says how many sections
    // it updated.
    virtual Zyn::ZynResult_22_3 recalculateSections(const EntityListPointer& sections) = 0;
    // Groups the face pairs by thickness and offset within `tolerance`, a share of each group's
    // mean, and gives each group one constant section: the section of an equal stored pair, or a
    // new one. `storedPairs` are pairs recorded on sections already, regrouped with the others.
    // Pairs without a bottom face are passed by; with none left, success with the one parameter
    // -1 and nothing changed.
    virtual Zyn::ZynResult_22_3 assignFacePairGroups(const FacePairRecords& updatedPairs,
                                                     const FacePairRecords& storedPairs,
                                                     double tolerance) = 0;
    // Shows the assigned thickness of the model's solids and sheets as a colour contour, in the
    // view's styles for it and with its legend, or takes it away with them. Always success.
    virtual void showThicknessDisplay(Zyn::ZynResult_22_3& result, bool on) = 0;
    // Draws the contour of the display's faces again over the range they span; `type` is not read
    // (the display draws in the host's show type).
    virtual Zyn::ZynResult_22_3 redisplayThickness(std::int32_t type) = 0;
    // The side of a meshed mid face's shell: every node of its mesh moved to the top (or bottom) of
    // the shell there, from the thickness and offset its elements' sections give, handed to the
    // geometry kernel's modify tool, which builds a sheet through them in the part of the body
    // `firstId` (0: the sheet's own). `firstOut` receives the new sheet's topology id and
    // `secondOut` its number of faces. Failure, and nothing made, without a mesh or a modify tool.
    virtual Zyn::ZynResult_22_3 buildShellSideSurface(std::int32_t firstId, std::int32_t sheetId,
                                                      bool topSide, std::int32_t unused,
                                                      std::int32_t& firstOut, std::int32_t& secondOut) = 0;
    // Gives the display again the faces it works on (while the show-thickness button is on) and
    // those undo or redo added or took away; draws nothing.
    virtual void updateDisplayFaces() = 0;
    // The undo command of the last operation that changed the model; a command with nothing in it
    // when there was none. The caller owns it.
    virtual Zyn::ZynSmartPointer<appfw::IURCommandInterface> takeUndoCommand() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
