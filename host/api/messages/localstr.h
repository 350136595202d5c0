#pragma once
// Localised texts. A `LocalStr` names a text by its key ("MSG_...", "CMD_...") or its numeric id and
// fills the text's placeholders {0}, {1}, ... with arguments. The English texts are the host's own, in
// one table; an argument is always inserted as data and never read as a pattern.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace host {

class LocalStr {
  public:
    // By key. A key made only of digits names the text of that numeric id. `fallback` is shown when
    // the table has no text for the key; with an empty fallback the key itself is shown.
    explicit LocalStr(const std::string& key, const std::string& fallback = "");
    explicit LocalStr(const char* key, const std::string& fallback = "");
    // By numeric id.
    explicit LocalStr(int id, const std::string& fallback = "");

    // Fills the placeholders with the arguments, in order, and keeps the result as the text.
    LocalStr& format(const icu::UnicodeString& argument);
    LocalStr& format(const icu::UnicodeString& first, const icu::UnicodeString& second);
    LocalStr& format(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments);
    LocalStr& loadRes(const std::vector<icu::UnicodeString>& arguments);
    LocalStr& loadRes(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments);

    icu::UnicodeString getUStr() const;
    // The text in UTF-8.
    std::string getStr() const;

    // The key, or the decimal id for a text named by number.
    const std::string& key() const { return key_; }
    const std::vector<icu::UnicodeString>& arguments() const { return arguments_; }
    // True when the table has a text for the key.
    bool isKnown() const;

    // The table's text for a key or a decimal id, unformatted; empty when there is none.
    static icu::UnicodeString tableText(const std::string& key);
    static bool hasText(const std::string& key);
    // Every key of the table, in table order.
    static std::vector<std::string> tableKeys();

    // Fills {0}, {1}, ... of `pattern`; a placeholder without an argument stays as it is.
    static icu::UnicodeString fill(const icu::UnicodeString& pattern,
                                   const std::vector<icu::UnicodeString>& arguments);

  private:
    std::string key_;
    std::string fallback_;
    std::vector<icu::UnicodeString> arguments_;
};

// The numeric-id road of the localisation library.
class LocalizationHelper {
  public:
    static icu::UnicodeString getLocaleStringByIntId(int id);
};

// Where a shown text came from: recorded for every text that `LocalStr` hands out, so that the message
// area can name the key and arguments of a text that reaches it as plain text.
struct TextOrigin {
    std::string key;
    std::vector<icu::UnicodeString> arguments;
};

// The origin of a text that `LocalStr` gave out lately, or null.
const TextOrigin* findTextOrigin(const icu::UnicodeString& text);

}  // namespace host
