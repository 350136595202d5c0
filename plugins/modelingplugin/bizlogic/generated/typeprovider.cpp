#include "plugins/modelingplugin/bizlogic/generated/typeprovider.h"

namespace drovek::vorla::plugin::modeling::generated {

// The type-code list comes with the type provider's table; until that table is part of the library
// the list is left empty, and a shared sequence keeps its other holders' content.
void fillProvidedTypeCodes(Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>& types) {
    types.clear();
}

}  // namespace drovek::vorla::plugin::modeling::generated
