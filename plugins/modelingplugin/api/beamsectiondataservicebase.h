#pragma once
// The data service behind the beam-section panel, implemented by the beam section feature and found
// through the registry's beam lookup. The panel attaches a listener; the service gathers what the
// panel must show into pending lists and tells the listener by a bare event name, and the panel
// then takes the list (by exchange) or copies the selected shape. Edits go back as commands.

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling {

// The panel's side: told the name of the event ("Zyn.ModelingPlugin.Beam.Shape.Add", ...).
class BeamSectionPanelListener {
  public:
    virtual ~BeamSectionPanelListener() = default;
    virtual void notify(const char* eventName) = 0;
};

class BeamSectionDataServiceBase {
  public:
    virtual ~BeamSectionDataServiceBase() = default;

    virtual BeamSectionPanelListener* getPanelListener() = 0;
    // A listener starts the observation of the model's shapes and of the assignment tool's state;
    // null ends it. Answers 0.
    virtual std::int32_t setPanelListener(BeamSectionPanelListener* listener) = 0;
    virtual std::int32_t detachPanel() = 0;
    // Sends the record as the command that creates a shape (or replaces one of another kind).
    virtual void submitShape(const BeamShapeRecord& record) = 0;
    virtual void cloneShapeById(std::uint32_t shapeId) = 0;
    virtual void removeShapeById(std::uint32_t shapeId) = 0;
    // Writes the record's values into the existing shape it names.
    virtual void applyShapeEdits(const BeamShapeRecord& record) = 0;
    // Announces every shape of the model afresh: a clear, then one add.
    virtual void reloadShapes() = 0;
    // Refills the selected shape, with its section values, and announces it.
    virtual void selectShape(std::uint32_t shapeId) = 0;
    virtual BeamShapeRecord getSelectedShape() = 0;
    // Each take exchanges the pending list with the caller's.
    virtual void takeAddedShapes(BeamShapeRecords& records) = 0;
    virtual void takeDeletedShapes(BeamShapeRecords& records) = 0;
    virtual void takeChangedShapes(BeamShapeRecords& records) = 0;
    // Announces every span of the model afresh: a clear, then one add.
    virtual void reloadSpans() = 0;
    virtual void takeAddedSpans(BeamSpanRecords& records) = 0;
    virtual void takeDeletedSpans(BeamSpanRecords& records) = 0;
    virtual void takeChangedSpans(BeamSpanRecords& records) = 0;
    // Sends the record as the command that makes a span; only the values that are set and not marked
    // unset go with it.
    virtual void submitSpan(const BeamSpanRecord& record) = 0;
    // Sends the span with the id to the command that copies spans.
    virtual void cloneSpanById(std::uint32_t spanId) = 0;
    // Writes the record's set values (its name when not empty, its shapes when given) into the span
    // it names.
    virtual void applySpanEdits(const BeamSpanRecord& record) = 0;
    // 0 when a stress recovery location is not given; 1 with the 0-based positions of coinciding
    // ones, or with the faulty edges when the four make no proper quadrilateral; 2 when they do.
    virtual std::int32_t checkStressRecoveryPoints(const BeamShapeRecord& record,
                                                   std::vector<std::int32_t>& coincident,
                                                   std::vector<std::int32_t>& edges) = 0;
    // Appends the 1-based positions of the dimensions that break the rules of the record's form;
    // all of them, with an error shown later, when the stored shape it names has no area.
    virtual void checkShapeDimensions(const BeamShapeRecord& record,
                                      std::vector<std::int32_t>& positions) = 0;
    virtual void ignoreText(std::wstring text) = 0;
    // The profile record the panel keeps as its current one; never filled, so a new record.
    virtual Profile1DRecord getSelectedProfile() = 0;
    // Makes sure every 1-D profile of the model's profile container has its entity; tells nothing.
    virtual void reloadProfiles() = 0;
    virtual void takeAddedProfiles(Profile1DRecords& records) = 0;
    virtual void takeChangedProfiles(Profile1DRecords& records) = 0;
    virtual void takeDeletedProfileNames(std::vector<std::wstring>& names) = 0;
    virtual void unassignSpanById(std::uint32_t spanId) = 0;
    // The span's state query (whether it can be assigned; false for no span) and its action (it is
    // drawn again).
    virtual void updateSpanById(std::uint32_t spanId) = 0;
    virtual bool querySpanById(std::uint32_t spanId) = 0;
    // Whether the beam assignment tool runs, and whether it edits a span's assignment.
    virtual bool isAssignToolActive() = 0;
    virtual bool isAssignToolEditing() = 0;
    // Ends the beam assignment tool when it runs to assign or to edit a span.
    virtual void exitAssignTool() = 0;
    // Starts the beam assignment tool on the span to move it to other edges (edit), or ends the
    // tool when it edits a span (not edit).
    virtual void editSpanAssignment(std::uint32_t spanId, bool edit) = 0;
    // Starts the span tool.
    virtual void startSpanTool() = 0;
    // Starts the beam assignment tool with the span as its pre-selection (startTool), or hands the
    // span to the running tool as the pick of its stage.
    virtual void assignSpan(std::uint32_t spanId, bool startTool) = 0;
    // Enters the geometry plug-in's sketch of 1-D profiles, or opens the profile of that name in it.
    virtual void enterProfileSketch() = 0;
    virtual void openProfile(std::wstring name) = 0;
    // Whether the two 1-D profiling shapes with these ids are drawn from profiles of one outline.
    virtual bool compareProfiles(std::uint32_t shapeIdA, std::uint32_t shapeIdB) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
