#pragma once
// An edit of an entity by named parameters, as an undo/redo command: running it hands the
// parameters to the entity (`applyParameters`, one edit of its properties); undo and redo refresh
// the entity's browser node and tell its observers once the journal has put the values back. A
// tool may run it once and let it go when the edit needs no step of its own.

#include <unicode/unistr.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class UREdit2 : public URBase {
  public:
    UREdit2(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity, const Zyn::CmdParameters& parameters,
            const icu::UnicodeString& description);

    // Applies the parameters to the entity; failure when the entity is gone or refused one of them.
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity() const { return entity_; }
    const Zyn::CmdParameters& parameters() const { return parameters_; }

  protected:
    ~UREdit2() override = default;

  private:
    void refresh();

    Zyn::ZynSmartPointer<appfw::IEntityInterface> entity_;
    Zyn::CmdParameters parameters_;
    // The entity's own command of the edit, run again by undo and redo.
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> edit_;
};

}  // namespace drovek::vorla::plugin::modeling
