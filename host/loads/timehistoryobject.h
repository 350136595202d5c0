#pragma once
// The history over time of a dynamic load, as the store holds it: the sample times and the values
// at them, each column with what it holds, in one journaled cell.

#include <vector>

#include "host/api/loads/loaddefinitions.h"
#include "host/model/eomobjectimpl.h"

namespace host {

class TimeHistoryObject final : public EOMObjectImpl<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface> {
  public:
    explicit TimeHistoryObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    Numbers getTimes() override;
    void setTimes(const Numbers& times) override;
    Numbers getValues() override;
    void setValues(const Numbers& values) override;
    Zyn::EOM::QuantityDescriptor getTimeQuantity() override;
    void setTimeQuantity(const Zyn::EOM::QuantityDescriptor& quantity) override;
    Zyn::EOM::QuantityDescriptor getValueQuantity() override;
    void setValueQuantity(const Zyn::EOM::QuantityDescriptor& quantity) override;

  private:
    struct State {
        std::vector<double> times;
        std::vector<double> values;
        std::uint32_t timeCode = 0;
        std::uint64_t timeReserved = 0;
        std::uint32_t valueCode = 0;
        std::uint64_t valueReserved = 0;
    };
    Journaled<State> state_{this};
};

}  // namespace host
