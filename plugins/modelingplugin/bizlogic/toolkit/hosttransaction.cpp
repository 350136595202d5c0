#include "plugins/modelingplugin/bizlogic/toolkit/hosttransaction.h"

#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

HostTransaction::HostTransaction() {
    const auto factory = softCast<host::ZynITransactionBrokerFactoryInterface>(host::getTransactionBroker());
    if (!factory.isNull()) {
        broker_ = factory->createTransactionBroker();
    }
    if (!broker_.isNull()) {
        (void)broker_->openTransaction();
    }
}

HostTransaction::~HostTransaction() {
    if (!broker_.isNull()) {
        (void)broker_->closeTransaction();
    }
}

}  // namespace drovek::vorla::plugin::modeling
