#pragma once
// What the host calls a file after its path (`ServiceHelper::getPathUtils`): the parts an import makes
// of a file, and the group that gathers them, carry the file's name.

#include <unicode/unistr.h>

#include "framework/kernel/zyniserviceinterface.h"

namespace host {

class ZynIPathUtilsInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Base.ZynIPathUtils",
                                                        {0xe56d27f17385cc90, 0x1d72be85793742f5}};

    // The file's name without its folders and its extension: "plate" for "decks/plate.bdf". An empty
    // path, or one that ends in a folder separator, names no file and answers an empty name.
    virtual icu::UnicodeString fileName(const icu::UnicodeString& path) = 0;
};

// The name the service answers, for the host's own areas.
icu::UnicodeString fileNameOf(const icu::UnicodeString& path);

}  // namespace host
