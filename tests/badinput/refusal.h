#pragma once
// What the tests of bad input share: the bad reals a user may type, and the watch of a refusal.
// Every refusal must leave the model, the browser and the undo stack as they were, and show one
// error that names the refused value and the field it was given for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/api/messages/messagehandler.h"
#include "host/workbench/workbench.h"

namespace badinput {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();

// A real no model may hold, with the text a message shows it by.
struct BadReal {
    double value;
    std::string shown;
};

inline const std::vector<BadReal>& badReals() {
    static const std::vector<BadReal> all{{nan, "nan"}, {inf, "inf"}, {-inf, "-inf"}};
    return all;
}

class RefusalWatch {
  public:
    explicit RefusalWatch(host::Workbench& bench)
        : bench_(&bench),
          fingerprint_(bench.fingerprint()),
          undoCount_(bench.undoStack().undoCount()),
          redoCount_(bench.undoStack().redoCount()),
          messageCount_(bench.messages().size()) {}

    // Nothing changed since the watch began, and an error was shown whose text holds `field` and
    // `value`.
    void expectRefused(const std::string& field, const std::string& value, const std::string& what) const {
        EXPECT_EQ(bench_->fingerprint(), fingerprint_) << what;
        EXPECT_EQ(bench_->undoStack().undoCount(), undoCount_) << what;
        EXPECT_EQ(bench_->undoStack().redoCount(), redoCount_) << what;
        EXPECT_TRUE(errorNaming(field, value)) << what << ": no error names " << field << " and " << value
                                               << "; the last message is \"" << lastText() << '"';
    }

  private:
    bool errorNaming(const std::string& field, const std::string& value) const {
        const auto& messages = bench_->messages();
        for (std::size_t i = messageCount_; i < messages.size(); ++i) {
            std::string text;
            messages[i].text.toUTF8String(text);
            if (messages[i].severity == host::Severity::Error && text.find(field) != std::string::npos &&
                text.find(value) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string lastText() const {
        std::string text;
        if (!bench_->messages().empty()) {
            bench_->messages().back().text.toUTF8String(text);
        }
        return text;
    }

    host::Workbench* bench_;
    std::string fingerprint_;
    std::size_t undoCount_;
    std::size_t redoCount_;
    std::size_t messageCount_;
};

}  // namespace badinput
