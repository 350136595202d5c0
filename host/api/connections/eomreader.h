#pragma once
// What an import reads of the model objects a solver deck made, so that they get the entities the
// tools give their own. A connector the deck defined is a model object that keeps its definition
// (`IEOMConnectorDefinitionInterface`) and has no entity yet; reading it makes its entity
// as the connection tool makes one: of its kind's element, with its ends and its kind's values,
// its element ids, under the connector group of the part that holds it (or of the assembly).

#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace host {

class EOMReader {
  public:
    // The entities of the connectors that the parts and assemblies in `holders` hold and that have
    // none yet, in the order they were made; a connector group made for them comes before its first
    // connector. With `addToBrowser` they join the model browser, with `show` the view shows them.
    // A holder read twice makes nothing more.
    static drovek::vorla::appfw::IEntities readConnectors(const Zyn::EOM::IEOMObjectSequence& holders,
                                                          bool addToBrowser, bool show);
};

}  // namespace host
