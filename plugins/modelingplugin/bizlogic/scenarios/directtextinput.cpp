#include "plugins/modelingplugin/bizlogic/scenarios/directtextinput.h"

#include <array>

#include "framework/kernel/zynstringutility.h"

namespace drovek::vorla::plugin::modeling::directtextinput {
namespace {

constexpr const char16_t* LineSeparator = u"\r\n";
constexpr std::int32_t SeparatorLength = 2;
// Every piece the split finds: no limit.
constexpr int AllPieces = -1;

constexpr std::array<SectionLabels, host::DeckSectionCount> sectionLabels{{
    {"LABEL_DIRECTTEXTINPUT_FERLISK_NAME", "LABEL_DIRECTTEXTINPUT_FERLISK_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_FMS_NAME", "LABEL_DIRECTTEXTINPUT_FMS_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_EXEC_NAME", "LABEL_DIRECTTEXTINPUT_EXEC_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_CASE_NAME", "LABEL_DIRECTTEXTINPUT_CASE_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_BULK_NAME", "LABEL_DIRECTTEXTINPUT_BULK_EXPORT"},
}};

}  // namespace

SectionLabels labelsOf(host::DeckSection section) {
    return sectionLabels.at(static_cast<std::size_t>(section));
}

icu::UnicodeString joinLines(const Zyn::ZynSequence<icu::UnicodeString>& lines) {
    // One buffer of the whole length: a deck's bulk data runs to hundreds of thousands of lines.
    std::int32_t length = 0;
    for (const auto& line : lines) {
        length += line.length() + SeparatorLength;
    }
    icu::UnicodeString text(length, 0, 0);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            text += LineSeparator;
        }
        text += lines[index];
    }
    return text;
}

Zyn::ZynSequence<icu::UnicodeString> splitLines(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    return Zyn::StringUtilityInstance_22_3::split(Zyn::StringUtilityInstance_22_3::ustringFromWString(text),
                                                  LineSeparator, AllPieces, true);
}

}  // namespace drovek::vorla::plugin::modeling::directtextinput
