// Writes the seeds of every fuzz target, each made by the project's own writers: values put into
// anys, anys nested in a record, parameter lists and bundles as named commands receive them. The
// bundle whose entity list is, by its bytes, the service publisher is among them.
//
//     fuzz_seeds DIRECTORY      one folder per target under DIRECTORY, one file per seed

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/namedvalue.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/flagvalues.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/connections/tierecords.h"
#include "host/api/display/renderstyles.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/import/importrecords.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/import/deckreader.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravityloadparadata.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressureloadparadata.h"
#include "tests/fuzz/fuzzframe.h"
#include "tests/fuzz/resultsfilebytes.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using fuzzing::TableObject;
using ListPointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

constexpr std::uint64_t LoadGroupType = 42;
constexpr std::uint16_t FrequencyUnit = host::UnitCode::Frequency;

using EntityReferenceList = modeling::EntityReferenceList;
using Named = std::vector<std::pair<std::string, Zyn::ZynAny_22_3>>;

// An any that holds a list of the table: the real one, or another object under the list's type.
Zyn::ZynAny_22_3 listNaming(TableObject object) {
    // The reference is written by hand, not through a `ListPointer`, so the type code and the
    // object need not agree. With `TableObject::Publisher` the any still carries the type code of
    // a list pointer while its stream names the publisher. The marshaller comes from the any
    // itself, and `setData` must come after the write, since it ties the finished stream to the
    // type.
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    stream->writeObjectReference(fuzzing::tableObject(object));
    any.setData(Zyn::typeCodeOf<ListPointer>(), stream);
    return any;
}

// The list goes in as a ready any through `setAny`, since its type code and the object it names
// may differ and no typed value could express that. The one entry is "entities", whatever object
// is asked for.
modeling::DataBunch deletionOf(TableObject list) {
    modeling::DataBunch bunch;
    bunch.setAny("entities", listNaming(list));
    return bunch;
}

// Four entries of four different types: a text, an integer, a number with its unit and a sequence
// of doubles. A target that takes every entry as every type thus meets one match and several
// mismatches in one bundle. `loadRecords` uses the same bundle as a parameter list.
modeling::DataBunch gravityValues() {
    modeling::DataBunch bunch;
    bunch.setValue("Gravity_Name_Value", icu::UnicodeString(u"g"));
    bunch.setValue("Gravity_UnitValue", 1);
    bunch.setValue("Gravity_AccelerationValue",
                   modeling::SettedFloatValue(-9.81, host::UnitCode::Acceleration));
    bunch.setValue("Gravity_Vector", Zyn::ZynSequence<double>{0.0, 0.0, -1.0});
    return bunch;
}

// These bundles reach three targets: `values` puts them among its anys, and `main` writes them for
// `fuzz_cmdparameters` and `fuzz_databunch`. The first text of a pair becomes the file name there,
// so it must be unique and fit for a path. The first two bundles differ only in the object their
// list names.
std::vector<std::pair<std::string, modeling::DataBunch>> bundles() {
    return {{"deletion", deletionOf(TableObject::EntityList)},
            {"forged-entity-list", deletionOf(TableObject::Publisher)},
            {"gravity", gravityValues()}};
}

// The two thickness requests, with lists to walk, and face pairs of known thickness.
void addThicknessRequests(Named& anys, const Zyn::ZynIService& tableList) {
    // The lists of both requests are pointers to the one object behind `tableList`, so a target
    // that walks them needs just that entry of the object table. The caller must pass the real
    // entity list.
    modeling::AutoAssignData automatic;
    automatic.name = u"Plate shell";
    automatic.midSurfaces = ListPointer(tableList);
    automatic.solids = ListPointer(tableList);
    automatic.maxThickness = {5.0, 1};
    automatic.tolerance = {0.1, 1};
    automatic.approach = modeling::ApproachAuto;
    anys.emplace_back("thickness-automatic", Zyn::ZynAny_22_3(automatic));
    modeling::SemiAutoAssignData pair;
    pair.name = u"Pair shell";
    pair.midFace = ListPointer(tableList);
    pair.topFaces = ListPointer(tableList);
    pair.bottomFaces = ListPointer(tableList);
    pair.approach = modeling::ApproachVariable;
    pair.ignoreOffset = true;
    anys.emplace_back("thickness-face-pair", Zyn::ZynAny_22_3(pair));
    // The first pair has a filled inner list, {3, 4}, and the second an empty one, so the seed
    // covers both lengths of a sequence nested in a sequence.
    modeling::FacePairRecords pairs;
    pairs.push_back({1, 2, {3, 4}, 4.0, 0.0});
    pairs.push_back({5, 0, {}, 3.0, 5e-5});
    anys.emplace_back("thickness-face-pairs", Zyn::ZynAny_22_3(pairs));
    host::DisplayAttributeDataSequence attributes;
    // The attribute carries an any of its own, here the integer 5, so reading this seed goes from
    // a sequence into a record and on into a nested any.
    attributes.push_back({ListPointer(tableList), "rendermode", Zyn::ZynAny_22_3(5), false});
    anys.emplace_back("display-attributes", Zyn::ZynAny_22_3(attributes));
}

// The point mass tool's records, their lists naming the table's entity list.
void addPointMassValues(Named& anys, const Zyn::ZynIService& tableList) {
    // Fields not set here keep the defaults of their types, so the seed mixes set and unset
    // values.
    modeling::PointMassParamData mass;
    mass.common.name = u"Mass(1)";
    mass.common.inertia.mass = modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass);
    mass.gamma = modeling::SettedFloatValueWraper(true, 30.0, host::UnitCode::Angle);
    anys.emplace_back("point-mass-values", Zyn::ZynAny_22_3(mass));
    // The common part is a record with a type of its own and becomes a seed by itself. It is taken
    // after its name and mass are set, so both seeds hold the same values for it.
    anys.emplace_back("point-mass-common-data", Zyn::ZynAny_22_3(mass.common));
    anys.emplace_back("point-mass-location", Zyn::ZynAny_22_3(modeling::PointMassRemoteParam{
                                                 true, {10.0, 20.0, 5.0}, ListPointer(tableList)}));
    anys.emplace_back("point-mass-regions",
                      Zyn::ZynAny_22_3(modeling::PointMassRegionParam{ListPointer(tableList)}));
}

// These anys feed both `fuzz_any` and `fuzz_values`. Their order is free, because `typeIndexOf`
// looks up the type byte, but the type of each must be in `fuzzing::valueTypeCodes()`, and each
// name must be unique, since it becomes a file name in the same folder.
Named values() {
    Named anys;
    anys.emplace_back("int", Zyn::ZynAny_22_3(3));
    anys.emplace_back("double", Zyn::ZynAny_22_3(2.5));
    anys.emplace_back("string", Zyn::ZynAny_22_3(std::string("Plate")));
    anys.emplace_back("unicode", Zyn::ZynAny_22_3(icu::UnicodeString(u"Gravity")));
    Zyn::Nalv::ImportBulk::CardCountRecords counts;
    counts.push_back({u"CQUAD4", 12, 900, 1, 0, u"plate.bdf", 0});
    counts.push_back({u"CQUAD9", 20, 3, 1, 1, u"plate.bdf", 2});
    anys.emplace_back("card-counts", Zyn::ZynAny_22_3(counts));
    anys.emplace_back("setted-float",
                      Zyn::ZynAny_22_3(modeling::SettedFloatValue(9.81, host::UnitCode::Acceleration)));
    anys.emplace_back("setted-float-wraper",
                      Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                          true, modeling::SettedFloatValue(1.5, host::UnitCode::Acceleration))));
    anys.emplace_back("setted-floats", Zyn::ZynAny_22_3(modeling::SettedFloatValueSequence{
                                           modeling::SettedFloatValue(1.0, host::UnitCode::Acceleration),
                                           modeling::SettedFloatValue(2.0, host::UnitCode::Acceleration)}));
    anys.emplace_back("entity-reference", Zyn::ZynAny_22_3(host::EntityReference(LoadGroupType, 7, 1)));
    anys.emplace_back("flags", Zyn::ZynAny_22_3(Zyn::ZynSequence<bool>{true, false, true}));
    anys.emplace_back("two-flags", Zyn::ZynAny_22_3(host::TwoFlagRecord{true, false}));
    anys.emplace_back("texts", Zyn::ZynAny_22_3(Zyn::ZynSequence<std::string>{"a", "bc"}));
    // This seed and the next have the same type code, so in `fuzz_values` both start with the same
    // byte and differ only in the object they name.
    anys.emplace_back("entity-list", listNaming(TableObject::EntityList));
    anys.emplace_back("forged-entity-list", listNaming(TableObject::Publisher));
    // One pointer to the table's entity list serves the snap and gesture records below and the
    // point mass and thickness helpers, so every list in them names the same object.
    const Zyn::ZynIService tableList(fuzzing::tableObject(TableObject::EntityList));
    host::SnapPickRecord snap;
    snap.pixels.push_back({3, 4});
    // The snap record holds the list through `IEntityReferenceListInterface`, not the const
    // interface behind `ListPointer`, so the pointer is built here with its own type.
    snap.entities = Zyn::ZynSmartPointer<host::IEntityReferenceListInterface>(tableList);
    anys.emplace_back("snap-report", Zyn::ZynAny_22_3(snap));
    host::GestureEventRecord gesture;
    gesture.gestureName = "MouseMove";
    gesture.entities = ListPointer(tableList);
    anys.emplace_back("gesture-event", Zyn::ZynAny_22_3(gesture));
    anys.emplace_back("button-status",
                      Zyn::ZynAny_22_3(Zyn::ZynNamedValue{"ShowCoordinateSystem", Zyn::ZynAny_22_3(0.5)}));
    // The four integer lists and `values` are given the same length, two. Keep them equal when
    // adding an entry.
    modeling::MeshPressureRecord row;
    row.field1 = 3;
    row.field2 = static_cast<std::int32_t>(modeling::MeshPressureItemKind::SideNode);
    row.intList1 = {7, 7};
    row.intList2 = {11, 12};
    row.intList3 = {0, 1};
    row.intList4 = {21, 22};
    row.values = {1.5, -2.5};
    anys.emplace_back("mesh-pressures", Zyn::ZynAny_22_3(modeling::MeshPressureSequence{row}));
    addPointMassValues(anys, tableList);
    addThicknessRequests(anys, tableList);
    // The inner any has to go in by `<<=`. Written as `Zyn::ZynAny_22_3(Zyn::ZynAny_22_3(4))`, the
    // outer call would only yield the same any holding 4, and the seed would have no nesting.
    Zyn::ZynAny_22_3 nested;
    nested <<= Zyn::ZynAny_22_3(4);
    anys.emplace_back("nested", nested);
    // The prefix keeps the names apart: "forged-entity-list" is already a seed of this list, and
    // without "bundle-" the bundle of that name would overwrite its file.
    for (const auto& [name, bunch] : bundles()) {
        anys.emplace_back("bundle-" + name, bunch.toZynAny());
    }
    return anys;
}

// The connection records in the order the connection-records target chooses them by its first byte.
Named connectionRecords() {
    // This one value fills the damping, the bushing and the diameter of the link as well, so its
    // unit says nothing about the fields it stands in.
    const modeling::SettedFloatValueWraper stiffness(
        true, modeling::SettedFloatValue(1000.0, host::UnitCode::TranslationalStiffness));
    modeling::ConnectionValues values;
    values.name = u"Spring";
    values.firstEnd = {true, false};
    // The values of the connection's kind travel as an any inside the record, so the seed has a
    // typed value within a typed value. The same spring values are also a seed by themselves
    // below.
    values.kindData = Zyn::ZynAny_22_3(modeling::SpringValues{stiffness});
    modeling::RemotePointParam remote;
    remote.hasPoint = true;
    remote.point = {1.0, 2.0, 3.0};
    remote.entities = ListPointer(Zyn::ZynIService(fuzzing::tableObject(TableObject::EntityList)));
    modeling::BushingValues bushing;
    bushing.values.fill(stiffness);
    modeling::FlexibleLinkValues link;
    link.diameter = stiffness;
    link.material = {icu::UnicodeString(u"Steel")};
    host::ConnectionData ends;
    // The two ends are filled differently: the first gets a kind and one reference in `entities`,
    // the second keeps its default kind and gets two references in `region`. Lists of lengths
    // zero, one and two thus occur in one record, provided the defaults are empty.
    ends.first.kind = host::ConnectorEndKind::RemotePoint;
    ends.first.entities = {{LoadGroupType, 7, 1}};
    ends.second.region = {{LoadGroupType, 8, 2}, {LoadGroupType, 9, 3}};
    // `writeChosen` turns the place in this list into the first byte: "end-flags" is 0, "spring" 3
    // and "connector-ends" 8. A record put in the middle shifts the byte of each one after it, so
    // the target's list must change in the same way.
    return {{"end-flags", Zyn::ZynAny_22_3(modeling::SettedBoolValue{true, true})},
            {"connection-values", Zyn::ZynAny_22_3(values)},
            {"remote-point", Zyn::ZynAny_22_3(remote)},
            {"spring", Zyn::ZynAny_22_3(modeling::SpringValues{stiffness})},
            {"damping", Zyn::ZynAny_22_3(modeling::DampingValues{stiffness})},
            {"spring-damper", Zyn::ZynAny_22_3(modeling::SpringDamperValues{stiffness, stiffness})},
            {"bushing", Zyn::ZynAny_22_3(bushing)},
            {"flexible-link", Zyn::ZynAny_22_3(link)},
            {"connector-ends", Zyn::ZynAny_22_3(ends)}};
}

// The header stores the kind as a plain 32-bit number, hence the cast. Callers must pass the kind
// that matches the record around the header, since nothing here ties the two together; the rest of
// the header is the same for every method.
modeling::FrequencyMethodHeader methodHeader(modeling::FrequencyMethodKindCode kind) {
    return {u"Method(1)", u"Frequency methods/Method(1)", true, static_cast<std::int32_t>(kind)};
}

// The frequency methods of each kind, with the points and events a load-peak method holds.
Named frequencyRecords() {
    using Kind = modeling::FrequencyMethodKindCode;
    const modeling::SettedFloatValue low(10.0, FrequencyUnit);
    const modeling::SettedFloatValue high(500.0, FrequencyUnit);
    modeling::DiscreteMethodData discrete{methodHeader(Kind::Discrete), {low, high}};
    modeling::IncrementMethodData increment{methodHeader(Kind::Increment), low, low, 12};
    // The last list of the three modal methods shrinks from record to record: two numbers here,
    // one in the spread method and none in the fraction method. Their readers so meet a longer, a
    // single and an empty sequence.
    modeling::ModalIncrementMethodData modalIncrement{
        methodHeader(Kind::ModalIncrement), low, high, 3, 2, 1.5, {12.0, 40.0}};
    modeling::ModalSpreadMethodData modalSpread{methodHeader(Kind::ModalSpread), low, high, 5, 0.1, {12.0}};
    modeling::ModalFractionMethodData modalFraction{
        methodHeader(Kind::ModalFraction), low, high, {0.9, 1.1}, {}};
    // Built from the inside out: this component stands twice in the event, and the event once in
    // the load-peak method. Component and event are also returned as seeds of their own, so a
    // reader can be reached directly and through the records that contain it.
    const modeling::LoadPeakComponentData component{true, {{10.0, 1.0}, {20.0, 0.5}}, 2.0};
    const modeling::LoadPeakEventData event{u"Force(1)", u"Loads/Force(1)", {1, 2}, {component, component}};
    modeling::LoadPeakMethodData loadPeak{methodHeader(Kind::LoadPeak), {event}, {low}};
    // `loadRecords` appends these nine in this order, where they take the bytes 10 to 18 of the
    // load-records target. Their order here is therefore bound to that target's `Readers`.
    return {{"discrete-method", Zyn::ZynAny_22_3(discrete)},
            {"increment-method", Zyn::ZynAny_22_3(increment)},
            {"modal-increment-method", Zyn::ZynAny_22_3(modalIncrement)},
            {"modal-spread-method", Zyn::ZynAny_22_3(modalSpread)},
            {"modal-fraction-method", Zyn::ZynAny_22_3(modalFraction)},
            {"load-peak-method", Zyn::ZynAny_22_3(loadPeak)},
            {"load-peak-event", Zyn::ZynAny_22_3(event)},
            {"load-peak-component", Zyn::ZynAny_22_3(component)},
            {"frequency-value", Zyn::ZynAny_22_3(modeling::FrequencyValuePair{25.0, 0.75})}};
}

// The load records in the order the load-records target chooses them by its first byte.
Named loadRecords() {
    const ListPointer tableList(Zyn::ZynIService(fuzzing::tableObject(TableObject::EntityList)));
    const modeling::SettedFloatValueWraper angle(true,
                                                 modeling::SettedFloatValue(0.5, host::UnitCode::Angle));
    modeling::GeneralDofFlags dofs;
    dofs.fixed = {true, true, true, false, false, true};
    // The third angle is left at its default beside two that are set, and the last field wraps the
    // degrees of freedom in an any. The target's `use` takes that inner any as every type.
    modeling::ConstraintParam constraint{u"Fixed(1)", u"",   false, true,
                                         angle,       angle, {},    Zyn::ZynAny_22_3(dofs)};
    modeling::GravityLoadParaData gravity;
    gravity.name = u"Gravity(1)";
    gravity.direction = {0.0, 0.0, -1.0};
    gravity.acceleration = modeling::SettedFloatValue(9.81, host::UnitCode::Acceleration);
    modeling::DynamicComponentTable dynamic;
    dynamic.points = {{0.0, 1.0, 2.0}};
    dynamic.pairs = {{1.0, 0.5}, {2.0, 0.25}};
    // These ten records take the bytes 0 to 9, matching the first ten entries of `Readers` in the
    // target.
    Named records{
        {"dof-flags", Zyn::ZynAny_22_3(dofs)},
        {"constraint", Zyn::ZynAny_22_3(constraint)},
        {"constraint-regions", Zyn::ZynAny_22_3(modeling::RegionParam{tableList})},
        {"constraint-remote", Zyn::ZynAny_22_3(modeling::RemoteParam{1.0, 2.0, 3.0, tableList})},
        {"pressure", Zyn::ZynAny_22_3(modeling::PressureLoadParaData{
                         u"Pressure(1)", u"", modeling::SettedFloatValue(2.5, host::UnitCode::Pressure)})},
        {"load-application",
         Zyn::ZynAny_22_3(modeling::LoadApplicationData{u"Application(1)", u"", 0, false})},
        {"gravity", Zyn::ZynAny_22_3(gravity)},
        {"dynamic-component", Zyn::ZynAny_22_3(dynamic)},
        {"flag-double", Zyn::ZynAny_22_3(host::FlagDoubleValue{true, 1.5})},
        {"flag-int", Zyn::ZynAny_22_3(host::FlagIntValue{true, 12})},
    };
    // The frequency records must come between "flag-int" and "angles": they take the bytes 10 to
    // 18, and the five records added after them 19 to 23. Moving a record out of the temporary
    // list is fine, since the loop keeps that list alive until it ends.
    for (auto& record : frequencyRecords()) {
        records.push_back(std::move(record));
    }
    // The gravity bundle as a parameter list goes into the sequence twice, so the target walks
    // more than one list, with entries of several types in each.
    const Zyn::CmdParameters parameters = gravityValues().toCmdParams();
    records.emplace_back("angles",
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraperSequence{angle, angle, {}}));
    records.emplace_back("setted-2d-point", Zyn::ZynAny_22_3(modeling::SettedFloat2DPointValue{
                                                modeling::SettedFloatValue(1.0, host::UnitCode::Angle),
                                                modeling::SettedFloatValue(2.0, host::UnitCode::Angle)}));
    records.emplace_back("parameter-lists",
                         Zyn::ZynAny_22_3(Zyn::CmdParametersSequence{parameters, parameters}));
    records.emplace_back("points",
                         Zyn::ZynAny_22_3(Zyn::ZynDouble3DPointSequence{{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}));
    records.emplace_back("orientation",
                         Zyn::ZynAny_22_3(host::OrientationValue{{0.1, 0.2, 0.3}, {1, 0, 0}, {0, 0, 1}}));
    return records;
}

// The lines of a deck section as the panel holds them, one seed of the deck-text target each, a
// byte a character.
std::vector<std::pair<std::string, std::string>> deckTexts() {
    // The first text has an empty line in the middle and no break after its last line; the second
    // is nothing but breaks; the third has a lone carriage return, a lone line feed, and a
    // carriage return before a full pair. The break characters are the bytes 13 and 10, above the
    // eight values the target replaces, so they arrive there as themselves.
    return {{"bulk", "GRID,1,,0.,0.,0.\r\nGRID,2,,1.,0.,0.\r\n\r\nCQUAD4,1,1,1,2,3,4"},
            {"empty-lines", "\r\n\r\n"},
            {"lone-breaks", "A\rB\nC\r\r\nD"}};
}

// A column-format line: the name, then each field padded to `width` columns, without the blanks
// after the last.
std::string fixedLine(const std::string& name, const std::vector<std::string>& fields, std::size_t width) {
    // The name must have at most 8 characters and each field at most `width`. One character more
    // would make the unsigned difference wrap to a huge count, and `std::string` would throw. A
    // blank field still takes its full width: with a width of 8, the fields of a "GRID" line start
    // at columns 8, 16, 24, 32 and 40, counted from 0.
    constexpr std::size_t NameWidth = 8;
    std::string line = name + std::string(NameWidth - name.size(), ' ');
    for (const auto& field : fields) {
        line += field + std::string(width - field.size(), ' ');
    }
    // Only the end of the line is trimmed, so blank fields between filled ones keep their columns.
    // The break is added afterwards, so that it directly follows the last character.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

// A deck whose includes nest one deeper than the reader takes, each file including the next.
std::string deepIncludes() {
    // Each file is named by one letter counted up from here, which gives enough names as long as
    // the deepest include stays below 26.
    constexpr char FirstFile = 'a';
    std::string deck;
    // The bound is included, which makes one file more than `DeepestInclude`. The text starts
    // "INCLUDE a", "$$FILE a", "INCLUDE b", "$$FILE b": the deck includes a, file a holds the
    // include of b, and so on. The grid added after the loop falls into the last file, so it is
    // reached only through the whole chain.
    for (std::size_t level = 0; level <= host::deck::DeckReader::DeepestInclude; ++level) {
        const char name = static_cast<char>(FirstFile + level);
        deck += std::string("INCLUDE ") + name + "\n$$FILE " + name + "\n";
    }
    return deck + "GRID,1,,0.,0.,0.\n";
}

// Small decks, each within the deck target's longest input and each free of faults but the one
// of refused includes: a triangle on three grids in each of the three field formats (with its
// section, material, a force and a held edge in the first two), then a deck with sections and a
// card continued on a line, bars and beams, higher-order elements and their continuations, the
// connectors, the coordinate systems, the static loads, the frequency-dependent loads and the
// frequencies of a frequency response, decks in further files (after a "$$FILE" line, as the deck
// target reads them) and tab-separated fields.
std::vector<std::pair<std::string, std::string>> bulkDecks() {
    constexpr std::size_t Small = 8;
    constexpr std::size_t Large = 16;
    // The grids are kept as separate fields so that the same three can be written in each format.
    // The second field is blank in all of them, which is why the free and large forms below write
    // it as empty instead of reading it.
    const std::vector<std::vector<std::string>> grids = {
        {"1", "", "0.", "0.", "0."}, {"2", "", "1.", "0.", "0."}, {"3", "", "0.", "1.", "0."}};
    std::string free;
    std::string smallDeck;
    std::string largeDeck;
    for (const auto& grid : grids) {
        free += "GRID," + grid[0] + ",," + grid[2] + "," + grid[3] + "," + grid[4] + "\n";
        smallDeck += fixedLine("GRID", grid, Small);
        // A large-field line holds four fields of 16 columns after the name, 72 columns in all.
        // The fifth field of the grid, its last coordinate, therefore goes on a continuation line
        // that starts with "*".
        largeDeck +=
            fixedLine("GRID*", {grid[0], "", grid[2], grid[3]}, Large) + fixedLine("*", {grid[4]}, Large);
    }
    const std::string triangle = "CTRIA3,1,1,1,2,3\n";
    // The numbers and references fit the decks these cards are added to: the triangle names
    // section 1, the section names material 1, and the force and the held edge use grids 1 to 3.
    // "2.1+5" is the format's short form of 2.1e5, and "7.85-9" of 7.85e-9.
    const std::string cards =
        "PSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\nFORCE,1,3,,10.,0.,0.,-1.\n"
        "SPC1,1,123456,1,THRU,2\n";
    // Six grids are enough for the elements with more nodes, because those cards name some grids
    // twice: the eight nodes of CQUAD8 are 1, 2, 4, 3, 5, 6, 5, 6.
    const std::string sixGrids = free + "GRID,4,,1.,1.,0.\nGRID,5,,2.,0.,0.\nGRID,6,,2.,1.,0.\n";
    // The subcase selects the dynamic load 1 and the frequency set 1, so the RLOAD and FREQ cards
    // in the decks that use it have the id 1. It ends with BEGIN BULK, so bulk cards must follow
    // it directly.
    const std::string response = "SOL 111\nCEND\nSUBCASE 1\n  DLOAD = 1\n  FREQ = 1\nBEGIN BULK\n";
    // The deck target reads only the first 384 bytes, so a deck that grows past that loses its
    // end, perhaps its last included file. In "dynamic" both loads name table 5, with the points
    // (0, 1), (50, 2) and (100, 3), so the target's check of loads has a table to read.
    // "include-refusals" asks for a file outside the folder, one the deck does not hold, one that
    // includes itself, and none at all, which leads to the check of the faults' places.
    return {
        {"free", "$ plate\n" + free + triangle + cards},
        {"small", smallDeck + triangle + cards},
        {"large", largeDeck + triangle + "PSHELL,1,1,2.\n"},
        {"sections", "SOL 101\nCEND\nSUBCASE 1\n  LOAD = 1\nBEGIN BULK\nPARAM,POST,-1\n" +
                         fixedLine("RBE2", {"9", "1", "123", "2", "", "", "", "", "+R"}, Small) +
                         fixedLine("+R", {"3"}, Small) + free + "ENDDATA\n"},
        {"bars", free + "CBAR,7,7,1,2,0.,1.,0.\nCBEAM,8,8,2,3,0.,1.,0.\nPBARL,7,1,,I,,,,,+\n"
                        "+,10.,8.,8.,1.,1.,1.\nPBEAM,8,1,20.,100.,50.,5.,30.\nMAT1,1,2.1+5,,.3\n"},
        {"elements", sixGrids + "CTRIA6,9,1,1,2,3,4,5,6\nCTETRA,11,2,1,2,3,4\nPSOLID,2,1\n"
                                "PSHELL,1,1,2.\nMAT1,1,2.1+5,,.3\n"},
        {"continued", sixGrids + "CQUAD8,10,1,1,2,4,3,5,6,+\n+,5,6\nCTETRA,11,1,1,2,3,4,5,6,+\n"
                                 "+,4,5,6,3\nPSHELL,1,1,2.\n"},
        {"connectors", free + "GRID,4,,1.,1.,0.\nRBE3,11,,1,123456,1.0,123,2,3,+\n+,4,UM,3,1\n"
                              "CELAS1,12,5,1,1,2,1\nPELAS,5,1000.,,,8,20.\nCELAS2,13,30.,3,4,4,4\n"
                              "CBUSH,14,6,1,2\nPBUSH,6,K,1.,2.,3.,4.,5.,6.,+\n+,,B,1.,2.,3.\n"},
        {"systems", free + "CORD2R,1,,0.,0.,0.,0.,0.,1.,+\n+,1.,0.,0.\nCORD2C,2,1,0.,0.,0.,0.,0.,1.,+\n"
                           "+,1.,0.,0.\nCORD2S,3,,0.,0.,0.,0.,0.,1.,+\n+,1.,0.,0.\nGRID,7,1,3.,0.,0.,2\n"},
        {"loads", free + triangle +
                      "MOMENT,1,3,1,2.,0.,1.,0.\nPLOAD4,2,1,1.,2.,,,1,3\nGRAV,3,2,9.81,0.,0.,-1.\n"
                      "LOAD,10,1.,2.,1,.5,2\nSPC,1,3,123,0.,2,3,.5\nSPCD,4,2,3,.1\n"
                      "CONM2,20,3,,2.,,,,,+\n+,1.,,1.,,,1.\nEIGRL,1,,,10\nTABDMP1,1,CRIT\n"
                      "+,0.,.02,100.,.05,ENDT\nPARAM,G,.04\n"},
        {"dynamic", response + free +
                        "TABLED1,5,LINEAR,LOG\n,0.,1.,50.,2.,100.,3.,ENDT\nDAREA,2,3,12,2.,2,3,.5\n"
                        "DELAY,7,3,1,.002\nDPHASE,8,3,1,45.,2,3,10.\nRLOAD1,1,2,7,8,5,,DISP\n"
                        "SPCD,3,2,1,1.\nRLOAD2,1,3,.001,30.,5,5,A\nENDDATA\n"},
        {"frequencies", response + "FREQ,1,10.,20.\nFREQ1,1,5.,2.5,4\nFREQ2,1,1.,100.,2\n"
                                   "FREQ3,1,10.,200.,LOG,5,2.\nFREQ4,1,,,.2,7\nFREQ5,1,5.,500.,.5,1.,2.\n"
                                   "ENDDATA\n"},
        {"includes",
         "SOL 101\nCEND\nBEGIN BULK\nINCLUDE 'grids.bdf'\nINCLUDE sub/cards.bdf\nENDDATA\n"
         "$$FILE grids.bdf\n" +
             free + "$$FILE sub/cards.bdf\n" + triangle + cards},
        {"include-depth", deepIncludes()},
        {"include-refusals",
         "INCLUDE 'grids.bdf'\nINCLUDE '../outside.bdf'\nINCLUDE 'missing.bdf'\n"
         "INCLUDE\n$$FILE grids.bdf\nINCLUDE 'grids.bdf'\n" +
             free},
        {"tabs",
         "GRID\t1\t\t0.\t0.\t0.\nGRID\t2\t\t1.\t0.\t0.\nCROD\t3\t4\t1\t2\n"
         "PROD\t4\t1\t2.\nMAT1\t1\t2.1+5\t\t.3\n"}};
}

// A point sensor's panel record: named, turned about its X axis, with every channel on.
modeling::PointSensorPanelData pointSensorRecord() {
    modeling::PointSensorPanelData record;
    record.name = u"Sensor-A";
    record.description = u"at the root";
    record.rotational = record.rx = record.ry = record.rz = true;
    // Only this angle is set; `alpha` and `gamma` keep their defaults, so the seed has both set
    // and unset angles.
    record.beta =
        modeling::SettedFloatValueWraper(true, modeling::SettedFloatValue(1.5, host::UnitCode::Angle));
    return record;
}

// The tie records in the order the tie-records target chooses them by its first byte.
// Results files: modes then a frequency response, one step of each kind with its node rows, and
// one of each fault the target's description can make.
std::vector<std::pair<std::string, fuzzing::resultsfile::File>> resultsFiles() {
    namespace bytes = fuzzing::resultsfile;
    // Two node ids go with twelve displacement entries, six to a node. A change to one list needs
    // the matching change to the other, or the statics step is no longer sound.
    const std::vector<std::uint8_t> ids{7, 8};
    const std::vector<std::uint8_t> rows(12, 3);
    const bytes::Step modes{2, bytes::HasValues, {10.0, 20.0, 40.0}, {}, {}, 0};
    const bytes::Step response{3, bytes::HasValues | bytes::FixedKindText, {5.0, 10.0, 15.0}, {}, {}, 0};
    const bytes::Step statics{0, bytes::HasNodeIds | bytes::HasDisplacements, {}, ids, rows, 0};
    // This step has rows but no ids, which is sound: the target expects a refusal over extra rows
    // only where a step has both. Its node count then comes from the rows alone, two for twelve
    // entries.
    const bytes::Step buckling{1, bytes::HasValues | bytes::HasDisplacements, {1.25}, {}, rows, 0};
    // A sound step is copied and then broken in one respect only, so a refusal can come from
    // nothing else. The flag is added to the others, which leaves `HasValues` set.
    bytes::Step table = modes;
    table.flags |= bytes::ValuesAsTable;
    // One row more than the two ids: `extraRows` says so in the description, and the displacements
    // grow from 12 entries to 18 to agree with it.
    bytes::Step mismatch = statics;
    mismatch.extraRows = 1;
    mismatch.displacements.resize(18, 1);
    // The first three files are ones the target must read, and the last three ones it must refuse:
    // no unit system, values written as a table, and rows that do not match the ids.
    // `ReadDisplacements` is a wish to the reader and not a part of the file, so it stands only
    // where there are rows to ask for.
    return {
        {"modes-then-response", {bytes::HasUnitSystem, "mm-t-s", {modes, response}}},
        {"every-kind-with-rows",
         {bytes::HasUnitSystem | bytes::ReadDisplacements, "SI", {statics, buckling, modes}}},
        {"fixed-unit-text", {bytes::HasUnitSystem | bytes::FixedUnitText, "in-lbf-s", {modes}}},
        {"no-unit-system", {0, "", {modes}}},
        {"values-as-table", {bytes::HasUnitSystem, "SI", {table}}},
        {"rows-without-their-ids", {bytes::HasUnitSystem | bytes::ReadDisplacements, "SI", {mismatch}}},
    };
}

// The list returned here is ordered by the first byte that `fuzz_tierecords` reads, from
// "node-tie" at 0 to "attachment-dofs" at 5. A record added anywhere but at the end changes the
// bytes of those after it.
Named tieRecords() {
    modeling::NodeTie tie;
    tie.name = u"Tie-A";
    tie.hasTransformPoint = true;
    tie.transformPoint = {50.0, 25.0, 10.0};
    tie.attachmentPoints =
        EntityReferenceList(Zyn::ZynIService(fuzzing::tableObject(TableObject::EntityList)));
    const modeling::TransformPointDof pointDof{host::DegreeFreedom(host::DegreeFreedom::AllHeld),
                                               {true, 1.5}};
    modeling::AttachmentDof nodeDof;
    nodeDof.nodeId = 11;
    // One mask goes with one value; keep the two lists at the same length when extending the
    // record.
    nodeDof.masks.push_back(7);
    nodeDof.values.push_back(2.0);
    // The last seed pairs the filled record with a default one, so a sequence with an unfilled
    // element is covered too.
    return {{"node-tie", Zyn::ZynAny_22_3(tie)},
            {"degree-freedom", Zyn::ZynAny_22_3(host::DegreeFreedom(13))},
            {"transform-point-dof", Zyn::ZynAny_22_3(pointDof)},
            {"transform-point-dofs", Zyn::ZynAny_22_3(modeling::TransformPointDofs{pointDof, pointDof})},
            {"attachment-dof", Zyn::ZynAny_22_3(nodeDof)},
            {"attachment-dofs", Zyn::ZynAny_22_3(modeling::AttachmentDofs{nodeDof, {}})}};
}

void write(const std::filesystem::path& folder, const std::string& name,
           const std::vector<unsigned char>& input) {
    // The folder is made on demand, and an existing one is no error. A file of the same name is
    // replaced, so two seeds of one target must not share a name. Binary mode keeps the bytes as
    // they are on platforms that would otherwise translate line feeds.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

// The byte by which the values target chooses the type of `any`.
unsigned char typeIndexOf(const Zyn::ZynAny_22_3& any) {
    // The byte is the place of the type in the shared table, so reordering that table changes the
    // seeds. The cast holds only while the table has at most 256 types.
    const auto& codes = fuzzing::valueTypeCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == any.typeCode()) {
            return static_cast<unsigned char>(i);
        }
    }
    // Reached only when the table lacks the type of the seed: a new type in `values` has to be
    // added to the table too. The return below merely gives this path a value.
    fuzzing::expect(false, "every seed's type is one the values target chooses from");
    return 0;
}

// The seeds of a target that chooses its record by the input's first byte: the record's place in
// `records`, then its stream.
void writeChosen(const std::filesystem::path& folder, const Named& records) {
    // The place must fit in one byte, so a target can have at most 256 records; the longest list
    // here, the load records, uses 0 to 23. The type code is not written, since the target knows
    // the type from the byte.
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<unsigned char> typed{static_cast<unsigned char>(i)};
        const std::vector<unsigned char> stream = fuzzing::inputFromStream(*records[i].second.stream());
        typed.insert(typed.end(), stream.begin(), stream.end());
        write(folder, records[i].first, typed);
    }
}

}  // namespace

// Each folder name must be the name of the target that reads it, and each block writes the form
// that target expects. A wrong number of arguments ends the run before anything is written. Files
// already in a folder are not removed, so a renamed seed leaves its old file behind.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    for (const auto& [name, any] : values()) {
        // Each value is written twice. For `fuzz_any` the whole any is inserted into a record, so
        // its type is part of the input. For `fuzz_values` the input is the type's byte followed
        // by the any's bare stream.
        Zyn::ZynMarshaller_22_3 record;
        any.marshaller_insert(record);
        write(root / "fuzz_any", name, fuzzing::inputFromStream(record));
        std::vector<unsigned char> typed{typeIndexOf(any)};
        const std::vector<unsigned char> stream = fuzzing::inputFromStream(*any.stream());
        typed.insert(typed.end(), stream.begin(), stream.end());
        write(root / "fuzz_values", name, typed);
    }
    writeChosen(root / "fuzz_connectionrecords", connectionRecords());
    writeChosen(root / "fuzz_loadrecords", loadRecords());
    for (const auto& [name, text] : deckTexts()) {
        write(root / "fuzz_decktext", name, std::vector<unsigned char>(text.begin(), text.end()));
    }
    for (const auto& [name, text] : bulkDecks()) {
        // The "$$FILE" lines stay in the text, so one seed file carries a deck together with the
        // files it includes, and the target takes them apart again.
        write(root / "fuzz_deckreader", name, std::vector<unsigned char>(text.begin(), text.end()));
    }
    // The any is a temporary whose stream is only borrowed; it lives until the end of this
    // statement, by which time the bytes are copied and written.
    write(root / "fuzz_pointsensorrecords", "panel-record",
          fuzzing::inputFromStream(*Zyn::ZynAny_22_3(pointSensorRecord()).stream()));
    writeChosen(root / "fuzz_tierecords", tieRecords());
    for (const auto& [name, file] : resultsFiles()) {
        // The seed is the encoded description and not an HDF5 file: the target decodes it and
        // builds the file in memory.
        write(root / "fuzz_resultsfile", name, fuzzing::resultsfile::encode(file));
    }
    for (const auto& [name, bunch] : bundles()) {
        // The same bundle is written in two forms: as a bare marshalled parameter list for
        // `fuzz_cmdparameters`, and as the stream of an any for `fuzz_databunch`. The second needs
        // no type byte, because that target sets the type code of a parameter list itself.
        Zyn::ZynMarshaller_22_3 parameters;
        Zyn::marshalCmdParameters(bunch.toCmdParams(), parameters);
        write(root / "fuzz_cmdparameters", name, fuzzing::inputFromStream(parameters));
        write(root / "fuzz_databunch", name, fuzzing::inputFromStream(*bunch.toZynAny().stream()));
    }
    return 0;
}
