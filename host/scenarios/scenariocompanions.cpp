// The objects that go with a scenario or step: its simulation settings, its status table and the
// direct text input of its solver deck.
#include "host/scenarios/scenarioobjects.h"

#include <stdexcept>

#include "framework/kernel/zynexception.h"
#include "host/api/scenarios/frequencyresponse.h"

namespace host {

// Refuses an empty name or an empty value before any change is opened, so a failed call leaves the
// stored values as they were. Names are keyed by their UTF-8 form, and setting a name again
// overwrites its earlier value.
template <class Kind, class... Others>
Zyn::ZynResult_22_3 SettingsObject<Kind, Others...>::setNamedValue(const icu::UnicodeString& name,
                                                                   const Zyn::ZynAny_22_3& value) {
    if (name.isEmpty() || value.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::string key;
    name.toUTF8String(key);
    change([&](SettingsState& s) { s.namedValues[key] = StoredValue::of(value); });
    return {};
}

// Returns false for a name that was never set and leaves the caller's value untouched in that
// case.
template <class Kind, class... Others>
bool SettingsObject<Kind, Others...>::getNamedValue(const icu::UnicodeString& name, Zyn::ZynAny_22_3& value) {
    std::string key;
    name.toUTF8String(key);
    const auto found = settings_.state().namedValues.find(key);
    if (found == settings_.state().namedValues.end()) {
        return false;
    }
    value = found->second.value();
    return true;
}

// The member templates are defined in this source file, so each settings kind needs an explicit
// instantiation here; a new kind without one would not link where other sources use these members.
template class SettingsObject<Zyn::EOM::IEOMSimulationSettingsInterface,
                              drovek::vorla::plugin::modeling::ILStaticSimSettingsEntityInterface>;
template class SettingsObject<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface,
                              drovek::vorla::plugin::modeling::IDynamicSimSettingsEntityInterface>;
template class SettingsObject<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>;
template class SettingsObject<Zyn::EOM::IEOMModesSimulationSettingsInterface>;

// Columns count from 1, so column 3 reads cells[2], the third text. The caller must have checked
// that the column lies in 1 to 4, because nothing is checked here.
const icu::UnicodeString& StatusRow::cell(std::int32_t column) const {
    const std::array<const icu::UnicodeString*, 4> cells{&first, &second, &third, &fourth};
    return *cells[static_cast<std::size_t>(column - 1)];
}

// Compares first, so that reporting the same status again opens no edit.
void StatusObject::setStatus(std::int32_t status) {
    if (state_.state().status != status) {
        state_.edit().status = status;
    }
}

// Rows and columns both count from 1, and a position outside the table gives an empty text. With
// two rows, row 2 reads rows[1], while row 0 and row 3 come back empty.
icu::UnicodeString StatusObject::getCellText(std::int64_t row, std::int32_t column) {
    const auto& rows = state_.state().rows;
    constexpr std::int32_t Columns = 4;
    if (row < 1 || row > static_cast<std::int64_t>(rows.size()) || column < 1 || column > Columns) {
        return {};
    }
    return rows[static_cast<std::size_t>(row - 1)].cell(column);
}

// The strict counterpart of getCellText: a bad position throws instead of reading as empty. The
// range is tested before the running state, so a bad position is reported as such even during a
// run.
icu::UnicodeString StatusObject::getDisplayText(std::int64_t row, std::int32_t column) {
    constexpr std::int32_t Columns = 4;
    if (row < 1 || row > getRowCount() || column < 1 || column > Columns) {
        throw std::out_of_range("no such status cell");
    }
    if (getStatus() == Running) {
        throw Zyn::ZynUserException_22("the simulation is still writing its status", false);
    }
    return getCellText(row, column);
}

void StatusObject::addRow(const icu::UnicodeString& first, const icu::UnicodeString& second,
                          const icu::UnicodeString& third, const icu::UnicodeString& fourth) {
    state_.edit().rows.push_back(StatusRow{first, second, third, fourth});
}

// An already empty table is left alone, so clearing it twice opens one edit at most.
void StatusObject::clearRows() {
    if (!state_.state().rows.empty()) {
        state_.edit().rows.clear();
    }
}

// The lookup uses at(), so a section value beyond the array throws std::out_of_range rather than
// reading past its end.
const DeckSectionState& DirectTextInputObject::sectionOf(DeckSection section) const {
    return state_.state().sections.at(static_cast<std::size_t>(section));
}

// Each setter compares the section where it stands and writes it only when a value differs, so
// that a deck of many lines is not copied for each of its values.
template <class Value>
void DirectTextInputObject::setValue(DeckSection section, Value DeckSectionState::*value,
                                     bool DeckSectionState::*held, const Value& wanted) {
    // This reference serves the comparison only and is not read once edit() has been called, since
    // editing may copy the state. A value that equals the default but is not yet held must still
    // be written: setting an export flag to false has to record that it was set.
    const DeckSectionState& now = sectionOf(section);
    // Equal line sequences compare by their shared block first, and element by element only when apart.
    if (!(now.*held) || !(now.*value == wanted)) {
        DeckSectionState& written = state_.edit().sections.at(static_cast<std::size_t>(section));
        written.*value = wanted;
        written.*held = true;
    }
}

// Resets the value together with its held flag, so a reader that looks at the value alone, as
// getLines does, finds the default after a clear. A section already in that condition is not
// edited.
template <class Value>
void DirectTextInputObject::clearValue(DeckSection section, Value DeckSectionState::*value,
                                       bool DeckSectionState::*held) {
    const DeckSectionState& now = sectionOf(section);
    if (now.*held || !(now.*value == Value{})) {
        DeckSectionState& written = state_.edit().sections.at(static_cast<std::size_t>(section));
        written.*value = Value{};
        written.*held = false;
    }
}

void DirectTextInputObject::setLines(DeckSection section, const Lines& lines) {
    setValue(section, &DeckSectionState::lines, &DeckSectionState::hasLines, lines);
}

Zyn::EOM::IEOMDirectTextInputInterface::Lines DirectTextInputObject::getLines(DeckSection section) {
    return sectionOf(section).lines;
}

void DirectTextInputObject::clearLines(DeckSection section) {
    clearValue(section, &DeckSectionState::lines, &DeckSectionState::hasLines);
}

void DirectTextInputObject::setExportFlag(DeckSection section, bool exported) {
    setValue(section, &DeckSectionState::exportFlag, &DeckSectionState::hasExportFlag, exported);
}

void DirectTextInputObject::clearExportFlag(DeckSection section) {
    clearValue(section, &DeckSectionState::exportFlag, &DeckSectionState::hasExportFlag);
}

void DirectTextInputObject::setOption(DeckSection section, std::int32_t option) {
    setValue(section, &DeckSectionState::option, &DeckSectionState::hasOption, option);
}

void DirectTextInputObject::clearOption(DeckSection section) {
    clearValue(section, &DeckSectionState::option, &DeckSectionState::hasOption);
}

}  // namespace host
