// The host's entity creators: named commands without plug-in id that hand their bundle to the tool
// that makes the entity. A creator whose entity cannot be made without one record refuses a bundle
// that lacks it, or holds another type under its key, before any tool is asked.

#include <algorithm>
#include <array>
#include <string_view>

#include "host/api/commands/ientitycreator.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/keys/pointmass.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"

namespace host {

namespace {

using drovek::vorla::plugin::modeling::DataBunch;

template <class Record>
bool holdsRecord(const DataBunch& bundle, const char* key) {
    Record record;
    return bundle.getValue(key, record);
}

// The record a creator's bundle must carry.
struct RequiredRecord {
    std::string_view command;
    const char* key;
    bool (*holds)(const DataBunch&, const char*);
};

constexpr std::array<RequiredRecord, 1> RequiredRecords{{
    {commandname::CreatePointMassAndInertia2, pointmasskey::Mass,
     &holdsRecord<drovek::vorla::plugin::modeling::PointMassParamData>},
}};

bool carriesRequiredRecord(const CommandCall& call) {
    const auto* row = std::find_if(RequiredRecords.begin(), RequiredRecords.end(),
                                   [&](const RequiredRecord& each) { return each.command == call.name(); });
    return row == RequiredRecords.end() || row->holds(call.parameters(), row->key);
}

}  // namespace

Zyn::ZynResult_22_3 commands::createEntity(CommandCall& call) {
    if (!carriesRequiredRecord(call)) {
        return Zyn::ZynResult_22_3::failure();
    }
    IEntityCreator* creator = RegistryAccess::feature<IEntityCreator>(call.name());
    if (creator == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    CommandCall::Command command;
    const Zyn::ZynIService made = creator->createEntity(call.parameters(), command);
    // A creator that made nothing failed: whatever it built on the way goes with the command.
    if (made.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    call.setCreatedEntity(made);
    call.handBack(command);
    return {};
}

}  // namespace host
