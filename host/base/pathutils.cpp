/*
 * Gives the name part of a path, either through a free function or through a service object that
 * forwards to it.
 */
#include "host/api/base/pathutils.h"

#include <filesystem>
#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"

namespace host {

namespace {

class PathUtilsService final : public Zyn::Framework::ZynObjectImpl<ZynIPathUtilsInterface> {
  public:
    icu::UnicodeString fileName(const icu::UnicodeString& path) override { return fileNameOf(path); }
};

}  // namespace

icu::UnicodeString fileNameOf(const icu::UnicodeString& path) {
    std::string bytes;
    path.toUTF8String(bytes);
    // Only the last extension is dropped along with the directories: "runs/beam.v2.txt" gives
    // "beam.v2".
    const std::string stem = std::filesystem::path(bytes).stem().string();
    return icu::UnicodeString::fromUTF8(stem);
}

Zyn::ZynIService ServiceHelper::getPathUtils() {
    return Zyn::Framework::makeObject<PathUtilsService>();
}

}  // namespace host
