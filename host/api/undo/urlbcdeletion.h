#pragma once
// The host's deletion command of loads and boundary conditions. A tool's remove makes it with a
// label and the model type of what is deleted (`objectclass::ModelLoadEvent`), hands it the
// entities and hands it over; nothing is deleted before the host receives it and runs it: the
// command processor does so before the undo step closes, so it is handed over through a named
// command or `CommandProcessor::handBack`. Running it takes the entities' browser
// nodes away and puts the entities and their model objects into the trash bin; undo brings them
// back from the trash bin, redo trashes them again.

#include <unicode/unistr.h>

#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/undo/urfirstrun.h"

namespace drovek::vorla::plugin::modeling {

class URLBCDeletion : public URBase, public URFirstRun {
  public:
    URLBCDeletion(const icu::UnicodeString& description, const icu::UnicodeString& containerKey);

    // The entities to delete, in place of those given before. Entities whose model object is not of
    // the container's type are deleted through the object of that type that owns them, when there
    // is one; an entity without such an object is deleted itself.
    Zyn::ZynResult_22_3 setEntities(const appfw::IEntities& entities);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    Zyn::ZynResult_22_3 runFirst() override;

    const icu::UnicodeString& containerKey() const { return containerKey_; }
    const appfw::IEntities& entities() const { return entities_; }
    bool hasRun() const { return hasRun_; }

  protected:
    ~URLBCDeletion() override = default;

  private:
    icu::UnicodeString containerKey_;
    appfw::IEntities entities_;
    bool hasRun_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
