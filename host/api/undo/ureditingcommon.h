#pragma once
// The common base of the tools' editing commands: it keeps the edited entity, and its undo and redo
// refresh that entity's browser node and tell the entity's observers, once the journal has put the
// edited values back.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class UREditingCommon : public URBase {
  public:
    UREditingCommon(const icu::UnicodeString& description,
                    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    // Lets the entity go.
    void onRemove() override;

    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity() const { return entity_; }

  protected:
    ~UREditingCommon() override = default;

  private:
    Zyn::ZynResult_22_3 refresh();

    Zyn::ZynSmartPointer<appfw::IEntityInterface> entity_;
};

}  // namespace drovek::vorla::plugin::modeling
