#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"

#include <array>

namespace drovek::vorla::plugin::modeling {
namespace {

// Each feature adds the rows of its command names here, in the order of registration, with the
// include of its public header above. A name filed twice in one table keeps its last row.
const std::array<CommandRow, 0> rows{};

}  // namespace

std::span<const CommandRow> commandTable() {
    return rows;
}

}  // namespace drovek::vorla::plugin::modeling
