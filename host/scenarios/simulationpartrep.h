#pragma once
// What a modes analysis of an assembly covers, as the store holds it: the object analysed and the
// instance it lies in, each by id in one journaled cell. The scenario that is given it takes it
// under itself, so that it goes when the scenario goes.

#include <unicode/unistr.h>

#include "host/api/parts/representations.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct SimulationPartRepState {
    ObjectId represented = NoObject;
    ObjectId instance = NoObject;
};

class SimulationPartRepObject final : public EOMObjectImpl<Zyn::EOM::IEOMSimulationPartRepInterface> {
  public:
    explicit SimulationPartRepObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    void setRepresentedObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getRepresentedObject() override;
    void setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override;

    // The live object analysed, or null.
    ModelObject* represented() const;

  private:
    Journaled<SimulationPartRepState> state_{this};
    void write(const SimulationPartRepState& next);
};

}  // namespace host
