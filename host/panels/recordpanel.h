#pragma once
// A panel whose values live in the panel data of the tool filed under one command name: the data is
// looked up afresh for each value the user types (the tool may have been made again since), the
// value is written through the panel's field for its key, and one the field or the data cannot take
// is refused with the panel's own message. The same panel may stand under several names; the
// angles of an oriented object have the same three fields in every panel that shows them, and the
// point typed in the coordinate-input panel goes the same way into every panel data that keeps one.

#include <map>
#include <string>
#include <string_view>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"

namespace host::typedvalue {

template <class Data>
using RecordFields = std::map<std::string, RecordField<Data>>;

// The panel data filed under `command`, as the panel writes it; empty while no tool is filed there
// or its data is of another kind.
template <class Data>
Zyn::ZynSmartPointer<Data> panelData(std::string_view command) {
    Zyn::ZynSmartPointer<Data> data;
    data.narrowFrom(RegistryAccess::featureDataService(command).target(), false);
    return data;
}

// Writes one typed value into the panel data filed under `command`, as `writeField` does.
template <class Data>
bool writeRecord(std::string_view command, const RecordFields<Data>& fields, const char* refusedMessage,
                 const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    const auto data = panelData<Data>(command);
    return writeField(fields, data.get(), refusedMessage, typedKey, value);
}

// The writer of a panel whose every field is in `fields`; the fields must outlive the panel.
template <class Data>
PresentationModel::RecordWriter recordWriter(std::string_view command, const RecordFields<Data>& fields,
                                             const char* refusedMessage) {
    return [command, &fields, refusedMessage](const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
        return writeRecord(command, fields, refusedMessage, typedKey, value);
    };
}

// Writes a point typed in the coordinate-input panel into the coordinate input of the panel data
// filed under `command`, which takes no point that is not three finite numbers; a value that is no
// point is refused with the panel's own message.
inline bool writeCoordinates(std::string_view command, const char* refusedMessage,
                             const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    const auto coordinates =
        panelData<drovek::vorla::plugin::modeling::IW2CoordInputPanelDSInterface>(command);
    Zyn::ZynDouble3DPoint point;
    if (!coordinates || !takePoint(value, point)) {
        refuse(refusedMessage, typedKey, "three numbers");
        return false;
    }
    coordinates->setCoordValue(PanelSource, point.x, point.y, point.z);
    return true;
}

// Binds the panel under each of `names` to `writer`, with `apply` as its Apply (none when empty).
template <class Names>
void bindPanels(const Names& names, const PresentationModel::RecordWriter& writer,
                const PresentationModel::ApplyAction& apply) {
    for (const char* name : names) {
        IPMAccessManager::instance().getPresentationModel(name)->bindRecord(writer, apply);
    }
}

// `fields` with the three Euler angles of the object's orientation under the keys given.
template <class Data>
RecordFields<Data> withAngleFields(RecordFields<Data> fields, const char* alpha, const char* beta,
                                   const char* gamma) {
    using Angles = drovek::vorla::plugin::modeling::IOrientationAngleSetters;
    fields.emplace(alpha, numberField<Data>(&Angles::setAlpha, PanelSource));
    fields.emplace(beta, numberField<Data>(&Angles::setBeta, PanelSource));
    fields.emplace(gamma, numberField<Data>(&Angles::setGamma, PanelSource));
    return fields;
}

}  // namespace host::typedvalue
