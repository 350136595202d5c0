#pragma once
// A running tool as the workbench's user drives it: each operation is one user action that sends
// the tool what the host sends for it (values typed into its panel, picks in the view, pointer
// moves with snapping, drags of a handle, keys, the panel's Apply), then ends the action as the
// workbench ends every action. Each answers what the tool answered. The tool runs in the host's
// running tools, so that it hears its panel as it would from a user, and once it has ended (by
// `terminate` or by its own exit notification) every operation answers the generic failure and
// sends nothing.

#include <unicode/unistr.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventhandler.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/gesture/runningtools.h"
#include "host/picking/viewpicking.h"

namespace host {

class Workbench;

class ToolDriver {
  public:
    // `release` lets go of the tool once it has ended; none for a tool the caller owns.
    ToolDriver(Workbench& bench, GestureEventHandler& tool, std::string commandName,
               RunningTools::Release release = {});

    const std::string& commandName() const { return commandName_; }
    // The tool; a tool the host released is gone once it has ended.
    GestureEventHandler& tool() const { return *tool_; }
    bool isRunning() const;

    // Starts the tool's gesture with its panel (the presentation model named after the command) and
    // makes it the tool that the view's gestures reach. A driver whose tool runs starts nothing and
    // answers the generic failure.
    Zyn::ZynResult_22_3 start();
    // Ends it as the host ends a tool: it terminates, withdrawing what it registered, and is released.
    Zyn::ZynResult_22_3 terminate();
    // Another tool runs meanwhile, and then this one goes on.
    Zyn::ZynResult_22_3 suspend();
    Zyn::ZynResult_22_3 resume();

    // A value typed into the tool's panel: the panel shows it and reports it to the tool, and keeps it
    // for Apply. A value the panel refuses (no such field, or a value of another kind) reaches no
    // one and answers the generic failure.
    Zyn::ZynResult_22_3 set(const std::string& key, const Zyn::ZynAny_22_3& value);
    Zyn::ZynResult_22_3 set(const std::string& key, double value);
    Zyn::ZynResult_22_3 set(const std::string& key, int value);
    Zyn::ZynResult_22_3 set(const std::string& key, bool value);
    Zyn::ZynResult_22_3 set(const std::string& key, const char* value);
    Zyn::ZynResult_22_3 set(const std::string& key, const icu::UnicodeString& value);
    // A named event of the panel, with a value or without.
    Zyn::ZynResult_22_3 panelValueEvent(const std::string& name, const Zyn::ZynAny_22_3& value);
    Zyn::ZynResult_22_3 panelEvent(const std::string& name);
    // The panel's values, in the order they were first set; none once the tool has ended.
    Zyn::CmdParameters panelValues() const;

    // Picks in the view. Only entities that the current pick filter accepts are picked (the first
    // one alone while the filter picks single entities); they become the pick list, change the
    // selection as the filter's change mode says, and reach the tool. Answers the generic failure,
    // and sends nothing, when the filter accepts none of them. The user points at the first one
    // picked: at the middle of a piece of a body or at a node, and the pointer is at the pixel that
    // shows that place; with a pixel given, at the point of the piece under that pixel.
    Zyn::ZynResult_22_3 pick(const EntityReferenceSequence& entities);
    Zyn::ZynResult_22_3 pick(const EntityReferenceSequence& entities, ViewPoint at);
    Zyn::ZynResult_22_3 pick(const EntityReference& entity);
    Zyn::ZynResult_22_3 pick(const EntityReference& entity, ViewPoint at);
    // A box drawn in the view around `entities`: every one the pick filter accepts is picked at
    // once, whatever its single setting. They take the place of the earlier picks, and of the
    // selection unless the filter's picks keep it, and reach the tool as an area pick. Answers the
    // generic failure, and sends nothing, when the filter accepts none of them.
    Zyn::ZynResult_22_3 pickArea(const EntityReferenceSequence& entities);
    // A click on a pixel: the nearest handle at it (a selected span's), else the nearest face
    // under it, that the pick filter accepts is picked, as above; a face it does not accept is
    // picked as its whole body where the filter takes that (`ViewPicking::bodyAt`). A pixel beside
    // the model, or over nothing the filter accepts, picks nothing: the generic failure, and the
    // tool hears nothing.
    Zyn::ZynResult_22_3 pickAt(ViewPoint pixel);
    // A selection handed over from the browser, as the browser hands it (`SelectFilter::browserPicks`:
    // a part node as the object that stands for the part, where the filter takes that).
    Zyn::ZynResult_22_3 pickFromBrowser(const EntityReferenceSequence& entities);
    // The user takes entities out of the selection in the browser: no gesture reaches the tool,
    // which is asked to bring its own selection in step instead. The generic failure when no tool
    // gets the view's gestures.
    Zyn::ZynResult_22_3 deselectInBrowser(const EntityReferenceSequence& entities);
    // The user double-clicks an entity in the browser: the host hands it to the tool to edit.
    Zyn::ZynResult_22_3 editFromBrowser(const EntityReference& entity);
    // The user selects entities in another panel (the material panel): the tool registered with that
    // panel hears them. The generic failure when no tool is registered with it.
    Zyn::ZynResult_22_3 selectInPanel(const std::string& panel, const EntityReferenceSequence& entities);
    // The pointer rests over `entities`: the snapping service reports them while the tool snaps,
    // then the tool gets the mouse move, the selection its pre-selection, and the tool the
    // pre-selection.
    // Without a pixel, the pointer rests at the place of the first entity (as a pick points at it).
    Zyn::ZynResult_22_3 hover(const EntityReferenceSequence& entities);
    Zyn::ZynResult_22_3 hover(const EntityReferenceSequence& entities, ViewPoint at);
    // A drag of the tool's transform handle from one point to another, in `steps` moves.
    Zyn::ZynResult_22_3 drag(ViewPoint from, ViewPoint to, int steps = 1,
                             const EntityReferenceSequence& handle = {});
    // A key pressed in the view; Escape and Enter carry their event names.
    Zyn::ZynResult_22_3 key(GestureKeyCode code);
    Zyn::ZynResult_22_3 key(std::int32_t code, const std::string& label);
    // The confirming click ("Next"), carrying the current selection as the view's picks, and the
    // same click with the step-back qualifier.
    Zyn::ZynResult_22_3 confirm();
    Zyn::ZynResult_22_3 stepBack();
    // The panel's Apply: the tool's command runs with the panel's values and the current selection.
    Zyn::ZynResult_22_3 apply();

    // Any gesture, as one user action.
    Zyn::ZynResult_22_3 send(const GestureEventParameter& event);

  private:
    Zyn::ZynResult_22_3 asUserAction(const std::function<Zyn::ZynResult_22_3()>& action);
    // Picks what the filter accepts of `entities`, pointing at the place `placeOf` finds on the
    // first of them.
    Zyn::ZynResult_22_3 pickAccepted(
        const EntityReferenceSequence& entities,
        const std::function<std::optional<PointedPlace>(const EntityReference&)>& placeOf);

    Workbench* bench_;
    GestureEventHandler* tool_;
    std::string commandName_;
    RunningTools::Release release_;
    ToolRunId run_ = NoToolRun;
};

}  // namespace host
