#include "host/messages/localtexts.h"

namespace host {

namespace {

// Keep the entries grouped by tool; keys are unique across the table (a test checks it).
constexpr LocalText kTexts[] = {
    // Gravity.
    {"CMD_GRAVITY_LOAD_CREATE", "Create Gravity Load"},
    {"STATUS_GRAVITY_LOAD_CREATE_PROGRESS", "Creating the gravity load..."},
    {"STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL", "Gravity load {0} created."},
    {"MSG_GRAVITY_VECTOR_INCOMPLETE", "The gravity direction vector needs three numbers; it has {0}."},
    {"10658", "Gravity"},
    {"10675", "There is no model to apply the load to. Open or create a model first."},

    // Glue.
    {"130084", "Glue Group"},
};

}  // namespace

std::span<const LocalText> localTexts() {
    return kTexts;
}

}  // namespace host
