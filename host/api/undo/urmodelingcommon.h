#pragma once
// The common base of the tools' creation and removal commands. It keeps the entities the command
// is about (`addEntities`) and their model objects (`addObjects`).
//
// - A creation command (`created` true) is made after the tool has made its entities: undo takes
//   them out of the browser and of their managers, redo adds their browser nodes again.
// - A removal command (`created` false) removes its entities when `orphan` runs (the tool calls it
//   once, at once) and again on redo: their browser nodes go and they go into the trash bin; undo
//   brings them back from it.
// The journal puts the model itself back; this part keeps the browser and the trash bin in step.

#include <unicode/unistr.h>

#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

class URModelingCommon : public URBase {
  public:
    URModelingCommon(const icu::UnicodeString& description, bool created);

    // Appends entities; one given twice is kept once.
    void addEntities(const appfw::IEntities& entities);
    void addObjects(const Zyn::EOM::IEOMObjectSequence& objects);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    // Takes the command's entities out of the model now: a removal removes them; a creation takes
    // back what it made.
    virtual Zyn::ZynResult_22_3 orphan();
    void onRemove() override;

    bool created() const { return created_; }
    const appfw::IEntities& entities() const { return entities_; }
    const Zyn::EOM::IEOMObjectSequence& objects() const { return objects_; }

  protected:
    ~URModelingCommon() override = default;

  private:
    Zyn::ZynResult_22_3 takeAway();
    Zyn::ZynResult_22_3 bringBack();

    bool created_;
    appfw::IEntities entities_;
    Zyn::EOM::IEOMObjectSequence objects_;
};

}  // namespace drovek::vorla::plugin::modeling
