#pragma once
// Holds a transaction of the host's open for as long as it lives, when the host has a broker: the
// steps of the commands run meanwhile become one, so a series of writes the user sees as one change
// is undone as one.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/commands/transactionbroker.h"

namespace drovek::vorla::plugin::modeling {

class HostTransaction {
  public:
    HostTransaction();
    HostTransaction(const HostTransaction&) = delete;
    HostTransaction& operator=(const HostTransaction&) = delete;
    ~HostTransaction();

  private:
    Zyn::ZynSmartPointer<host::ZynITransactionBrokerInterface> broker_;
};

}  // namespace drovek::vorla::plugin::modeling
