#pragma once
// A small model object for tests of the journal and the store: one integer and one list of state,
// reference counted by hand, counting its destructions.

#include <string>
#include <vector>

#include "host/model/modelobject.h"

namespace host::testing {

struct ProbeState {
    int value = 0;
    std::vector<int> items;
    bool operator==(const ProbeState& other) const { return sameState(*this, other); }
};

class Probe final : public ModelObject {
  public:
    explicit Probe(int* destroyed = nullptr, const char* type = "Test.Probe")
        : ModelObject(icu::UnicodeString::fromUTF8(type)), destroyed_(destroyed) {}
    ~Probe() override {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }

    // A new probe held by the caller (one reference).
    static Probe* make(int* destroyed = nullptr, const char* type = "Test.Probe") {
        auto* probe = new Probe(destroyed, type);
        probe->retainObject();
        return probe;
    }

    int value() const { return state_.state().value; }
    void setValue(int value) { state_.edit().value = value; }
    const std::vector<int>& items() const { return state_.state().items; }
    void addItem(int item) { state_.edit().items.push_back(item); }

    void retainObject() override { ++references_; }
    void releaseObject() override {
        if (--references_ == 0) {
            delete this;
        }
    }
    int references() const { return references_; }

  private:
    Journaled<ProbeState> state_{this};
    int references_ = 0;
    int* destroyed_;
};

inline icu::UnicodeString u(const char* text) {
    return icu::UnicodeString::fromUTF8(text);
}

}  // namespace host::testing
