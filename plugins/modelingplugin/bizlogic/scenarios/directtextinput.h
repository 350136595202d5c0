#pragma once
// The deck sections of a scenario's direct text input as the export panel shows them: the lines of
// a section are one text, joined and split at "\r\n", so a text survives a load and an apply
// unchanged, empty lines included.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/scenarios/scenario.h"

namespace drovek::vorla::plugin::modeling::directtextinput {

// The section's title and export-flag caption keys of the localised texts.
struct SectionLabels {
    const char* name;
    const char* exportFlag;
};
SectionLabels labelsOf(host::DeckSection section);

// The lines joined with "\r\n" between them, none after the last, as the panel's wide text.
std::wstring joinLines(const Zyn::ZynSequence<icu::UnicodeString>& lines);
// The pieces of the text between "\r\n", empty ones kept; no lines for an empty text.
Zyn::ZynSequence<icu::UnicodeString> splitLines(const std::wstring& text);
// Whether `splitLines` of the text gives these lines: the pieces are compared with the lines as
// they are met, without making any.
bool splitsInto(const std::wstring& text, const Zyn::ZynSequence<icu::UnicodeString>& lines);

}  // namespace drovek::vorla::plugin::modeling::directtextinput
