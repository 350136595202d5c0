#include "host/commands/commandtable.h"

#include <map>
#include <utility>

namespace host {

namespace {

struct Table {
    std::map<std::pair<std::string, std::string>, CommandRow, std::less<>> rows;
    std::size_t clashes = 0;
};

// Filled by the registration objects of the row files while the library loads, in whatever order
// the loader runs them; built on first use so that the order does not matter.
Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

CommandRows::CommandRows(std::initializer_list<CommandRow> rows) {
    Table& all = table();
    for (const CommandRow& row : rows) {
        const auto [where, added] =
            all.rows.try_emplace({std::string(row.pluginId), std::string(row.name)}, row);
        (void)where;
        if (!added || row.run == nullptr) {
            ++all.clashes;
        }
    }
}

namespace CommandTable {

const CommandRow* find(std::string_view pluginId, std::string_view name) {
    const Table& all = table();
    const auto found = all.rows.find(std::pair{std::string(pluginId), std::string(name)});
    return found == all.rows.end() ? nullptr : &found->second;
}

std::size_t size() {
    return table().rows.size();
}

std::size_t clashes() {
    return table().clashes;
}

}  // namespace CommandTable

}  // namespace host
