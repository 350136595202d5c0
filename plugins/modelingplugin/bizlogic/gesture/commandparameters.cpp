// How a tool's command parameters are decoded: the entity to edit, the panel's values and a gesture
// from the view are handed on; every other parameter goes into the property cache.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The result is held by its own smart pointer, so the caller does not need to keep the selection
// manager.
Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> currentSelection() {
    const Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection(
        host::ServiceHelper::getSelectionManager());
    return selection->getSelection();
}

// Overwrites the event type and the selection that the caller had filled in, even when the record
// brings no entities. The type comes from the event's id, everything else from the record.
void copyGesture(const Zyn::ZynEvent& event, const host::GestureEventRecord& record,
                 host::GestureEventParameter& out) {
    out.eventType = event.id;
    out.kind = record.codes[host::GestureEventRecord::KindCode];
    out.x = record.codes[host::GestureEventRecord::XCode];
    out.y = record.codes[host::GestureEventRecord::YCode];
    out.detail3 = record.detail3;
    out.detail4 = record.detail4;
    out.keyCode = record.codes[host::GestureEventRecord::KeyCode];
    out.qualifier = record.codes[host::GestureEventRecord::QualifierCode];
    out.entities = record.entities;
    out.secondEntities = record.secondEntities;
    out.text = Zyn::StringUtilityInstance_22_3::stringFromUString(record.text, true);
}

constexpr const char* NoModelMessage = "MSG_NO_MODEL_OPEN";

}  // namespace

GestureEventHandlerImpl::NoModelAnswer GestureEventHandlerImpl::refusalWithoutModel() {
    return {host::LocalStr(NoModelMessage), host::Severity::Error, false};
}

// An empty optional means a model is open and work may go on. Any value means stop, even a
// successful one, so callers must test the optional and not the result inside it.
std::optional<Zyn::ZynResult_22_3> GestureEventHandlerImpl::answerWithoutModel() const {
    if (host::PluginHelper::isExistModel()) {
        return std::nullopt;
    }
    host::MessageHandler::showMessage(noModelAnswer_.text, noModelAnswer_.severity);
    return noModelAnswer_.succeeds ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::handleCommandParameters(const Zyn::CmdParameters& parameters,
                                                                     bool listForm) {
    // Comes before any state is touched: without a model the cache and the current parameters keep
    // what the previous command left.
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    // Drops the values of the previous command, which would otherwise also defeat the empty-cache
    // test at the end.
    cachedValues_.clear();
    currentParameters_ = parameters;

    host::GestureEventParameter event;
    event.eventType = static_cast<std::int32_t>(host::GestureEventType::CommandWithSelection);
    event.entities = currentSelection();

    host::EntityReference editEntity;
    Zyn::CmdParameters values;
    bool gestureDecoded = false;
    // The loop only collects. The callbacks run after it, so they see the complete cache, and the
    // entity is handed on before the values whatever the order of the parameters.
    for (const auto& [name, value] : parameters) {
        if (name == EditEntityParameter) {
            host::EntityReference reference;
            // Extracted into a local first, so a value of another type leaves an entity found
            // earlier untouched.
            const bool isReference = (value >>= reference);
            if (isReference) {
                editEntity = reference;
            }
        } else if (name == PanelValuesParameter) {
            (void)(value >>= values);
        } else if (name == GestureEventParameter) {
            Zyn::ZynEvent gesture;
            host::GestureEventRecord record;
            // Both steps must succeed before the event is changed. A gesture that cannot be read
            // is dropped and not cached.
            const bool isGesture = (value >>= gesture) && (gesture.payload >>= record);
            if (isGesture) {
                copyGesture(gesture, record, event);
                gestureDecoded = true;
            }
        } else {
            // If a name occurs twice, the later value wins.
            cachedValues_.insert_or_assign(name, value);
        }
    }

    // A type id of 0 counts as no entity.
    if (editEntity.typeId() != 0 && editEntityCallback_) {
        editEntityCallback_(editEntity);
    }
    if (!values.empty() && valuesCallback_) {
        valuesCallback_(values);
    }
    // A command with only an entity and panel values ends here with success, as the callbacks have
    // done the work.
    if (cachedValues_.empty() && !gestureDecoded) {
        return Zyn::ZynResult_22_3();
    }
    return listForm ? dispatchWithList(event) : dispatchWithSequence(event);
}

}  // namespace drovek::vorla::plugin::modeling
