#include "plugins/modelingplugin/bizlogic/generated/componentinfo.h"

#include <array>
#include <string_view>

namespace drovek::vorla::plugin::modeling::generated {
namespace {

struct InfoRow {
    std::string_view key;
    std::string_view value;
};

// "VersionNumbers" joins major, minor, kernel major and kernel minor version; "?" lists the keys a
// caller may ask for, without itself and "VersionNumbers".
constexpr auto ComponentInfo = std::to_array<InfoRow>({
    {"VersionNumbers", ",,22,3"},
    {"BuildDate", "11/08/2018"},
    {"BuildTime", "15:36:36"},
    {"KernelMajorVersion", "22"},
    {"KernelMinorVersion", "3"},
    {"Platform", "win32"},
    {"Name", "drovek.vorla.plugin.modeling.Quarnix"},
    {"MajorVersion", ""},
    {"MinorVersion", ""},
    {"BuildNumber", "Time:25695336"},
    {"?",
     "BuildDate,BuildTime,KernelMajorVersion,KernelMinorVersion,Platform,Name,MajorVersion,MinorVersion,"
     "BuildNumber"},
});

}  // namespace

std::string getComponentInfo(const std::string& key) {
    for (const auto& row : ComponentInfo) {
        if (row.key == key) {
            return std::string(row.value);
        }
    }
    return {};
}

Zyn::ZynResult_22_3 answerComponentInfo(const std::string& key, std::string& value) {
    value = getComponentInfo(key);
    return Zyn::ZynResult_22_3();
}

}  // namespace drovek::vorla::plugin::modeling::generated
