#include "host/api/commands/transactionbroker.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/commands/commandprocessor.h"

namespace host {
namespace {

class TransactionBroker final : public Zyn::Framework::ZynObjectImpl<ZynITransactionBrokerInterface> {
  public:
    TransactionBroker() = default;
    TransactionBroker(const TransactionBroker&) = delete;
    TransactionBroker& operator=(const TransactionBroker&) = delete;
    ~TransactionBroker() override { (void)closeTransaction(); }

    Zyn::ZynResult_22_3 openTransaction() override {
        if (processor_ == nullptr) {
            processor_ = &CommandProcessor::instance();
            processor_->openTransaction();
        }
        return {};
    }

    Zyn::ZynResult_22_3 closeTransaction() override {
        // A host started afresh meanwhile took the transaction along with its processor.
        if (processor_ != nullptr && processor_ == &CommandProcessor::instance()) {
            processor_->closeTransaction();
        }
        processor_ = nullptr;
        return {};
    }

  private:
    CommandProcessor* processor_ = nullptr;
};

class TransactionBrokerFactory final
    : public Zyn::Framework::ZynObjectImpl<ZynITransactionBrokerFactoryInterface> {
  public:
    Zyn::ZynSmartPointer<ZynITransactionBrokerInterface> createTransactionBroker() override {
        return Zyn::ZynSmartPointer<ZynITransactionBrokerInterface>(new TransactionBroker());
    }
};

}  // namespace

Zyn::ZynIService getTransactionBroker() {
    return Zyn::ZynSmartPointer<ZynITransactionBrokerFactoryInterface>(new TransactionBrokerFactory());
}

}  // namespace host
