#pragma once
// A macro command: several undo/redo commands that the undo stack takes as one step under one
// label, redone in the order they joined and undone the other way round. An operation that makes
// something in several steps (a swept body) hands back the macro; its caller uses it as a plain
// command (`IURCommandInterface`, which the macro answers too) or adds steps of its own to it.
//
//     auto macro = URMacro::make(label);
//     macro->addCommand(bodyCommand);
//     Command command(macro);   // the same object, cast

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/urbase.h"
#include "host/api/undo/ursequence.h"

namespace drovek::vorla::appfw {

class IURMacroInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IURMacro",
                                                        {0x3d8e51a6f42c7b09, 0xb61f04c9e72a5d38}};
    // Joins the macro after the commands it holds; an empty command is passed by.
    virtual void addCommand(const Zyn::ZynSmartPointer<IURCommandInterface>& command) = 0;
    virtual std::int32_t getCommandCount() = 0;
    ~IURMacroInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace drovek::vorla::plugin::modeling {

// The host's macro: a series of commands that also answers the macro interface.
class URMacro final : public URSequence, public appfw::IURMacroInterface {
  public:
    using Macro = Zyn::ZynSmartPointer<appfw::IURMacroInterface>;

    explicit URMacro(const icu::UnicodeString& label) : URSequence(label) {}
    static Macro make(const icu::UnicodeString& label) { return Macro(new URMacro(label)); }

    void addCommand(const Command& command) override { pushStack(command); }
    std::int32_t getCommandCount() override { return static_cast<std::int32_t>(size()); }

    // The service-object operations serve the macro's interface as they serve the command's.
    void addReference() override { URSequence::addReference(); }
    Zyn::ZynResult_22_3 releaseReference() override { return URSequence::releaseReference(); }
    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override;
    std::string getName() override { return URSequence::getName(); }
    std::uint64_t getInstanceID() override { return URSequence::getInstanceID(); }

  private:
    ~URMacro() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
