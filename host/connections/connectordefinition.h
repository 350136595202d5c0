#pragma once
// A connector as a solver deck defines it. The import makes the connector's model object
// ("Connections::Connection") with the definition; the object keeps it until the connector's
// entity is made for it (`EOMReader::readConnectors`), which takes the definition over and clears it.

#include <unicode/unistr.h>

#include "host/api/connections/connections.h"
#include "host/api/model/eomobject.h"

namespace host {

// The class of the kind's element (`objectclass::SpringElement` ...), the ends, the kind's values
// in the order of the kind's record, and the description. No element class: nothing is defined.
struct ConnectorDefinition {
    icu::UnicodeString elementClass;
    ConnectionData ends;
    ConnectorKindValues values;
    icu::UnicodeString description;
};

}  // namespace host

namespace Zyn::EOM {

class IEOMConnectorDefinitionInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMConnectorDefinition",
                                                   {0x5d3a91c7e04b2f68, 0xb7e2c4096f1d8a53}};
    virtual host::ConnectorDefinition getDefinition() = 0;
    virtual void setDefinition(const host::ConnectorDefinition& definition) = 0;
    ~IEOMConnectorDefinitionInterface() override = default;
};

}  // namespace Zyn::EOM
