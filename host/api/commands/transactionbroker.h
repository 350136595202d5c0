#pragma once
// The host's transaction broker. A transaction groups the undo steps that the host's commands
// close while it is open into one step, which closes when the outermost open transaction closes
// (labelled after the last command; none when no command handed anything back, and the user
// action then keeps its changes as it would have). A tool opens one around a series of commands
// that the user sees as one change. A broker holds at most one open transaction and closes it
// when it goes.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace host {

class ZynITransactionBrokerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Cmd.ZynITransactionBroker",
                                                        {0x6a1f3c8e92d4b705, 0xc3e7051b8a2f6d94}};
    // Opens this broker's transaction; one already open stays as it is.
    virtual Zyn::ZynResult_22_3 openTransaction() = 0;
    // Closes it; without an open transaction nothing happens.
    virtual Zyn::ZynResult_22_3 closeTransaction() = 0;
    ~ZynITransactionBrokerInterface() override = default;
};

class ZynITransactionBrokerFactoryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Cmd.ZynITransactionBrokerFactory",
                                                        {0x0e95d27b4c61a3f8, 0x7b2d9e40f5c1a863}};
    // A new broker of the live host, with no transaction open.
    virtual Zyn::ZynSmartPointer<ZynITransactionBrokerInterface> createTransactionBroker() = 0;
    ~ZynITransactionBrokerFactoryInterface() override = default;
};

// The broker factory of the live host (a `ZynITransactionBrokerFactoryInterface`).
Zyn::ZynIService getTransactionBroker();

}  // namespace host
