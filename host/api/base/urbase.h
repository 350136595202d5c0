#pragma once
// The undo/redo command as the host's undo stack sees it, and `URBase`, the base every command of
// the plug-in derives from. A command answers three interfaces: the command proper (redo through
// `execute`, `undo`, the label through `description`), the notice `onRemove` that it has left the
// stack for good, and a marker of the modeling plug-in's commands.
//
// The host's journal puts the model back on undo and redo; a command's own `undo` and `execute`
// only do what the journal cannot (refresh the browser, notify tools). `afterRestore` runs once the
// journal has put the whole target state in place, for logic that must see it.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/zynserviceobjectimpl.h"

namespace drovek::vorla::appfw {

class IURCommandInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IURCommand",
                                                        {0x70e02036969f3da4, 0x8f54a618dae83032}};
    // Redo.
    virtual Zyn::ZynResult_22_3 execute() = 0;
    virtual Zyn::ZynResult_22_3 undo() = 0;
    // The label of the command in the undo list.
    virtual icu::UnicodeString description() = 0;
    ~IURCommandInterface() override = default;
};

class IURRemoveCallbackInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IURRemoveCallback",
                                                        {0x006d3f11c21c302f, 0x90a50df4ca5ada03}};
    // The command has left the undo stack for good (history truncated or cleared).
    virtual void onRemove() = 0;
    ~IURRemoveCallbackInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace drovek::vorla::plugin::modeling {

// Marks the commands of the modeling plug-in; no operation of its own.
class IModelingURInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IModelingUR",
                                                        {0x8172c775e1ff3c73, 0xbbc04e1f65cf5530}};
    ~IModelingURInterface() override = default;
};

// The service name every undo/redo command answers.
inline constexpr char URTName[] = "drovek.vorla.appfw.URCommand";

// The base of every undo/redo command. Made with `new`, count 0; the first smart pointer takes the
// first reference and the undo stack, once it has the command, the last.
class URBase
    : public Zyn::Framework::ZynServiceObjectImpl3<Zyn::ZynSmartPointer<appfw::IURCommandInterface>,
                                                   Zyn::ZynSmartPointer<appfw::IURRemoveCallbackInterface>,
                                                   Zyn::ZynSmartPointer<IModelingURInterface>, URTName> {
  public:
    explicit URBase(const icu::UnicodeString& description);
    // A numeric label: the text of the message with that id.
    explicit URBase(int labelId);

    icu::UnicodeString description() override;
    void onRemove() override {}

    // Runs after the host has put the whole target state of an undo (`undone`) or redo in place.
    virtual void afterRestore(bool undone) { (void)undone; }

    // The second text of a command, which commands that recycle objects use as their trash key.
    const icu::UnicodeString& trashKey() const { return trashKey_; }
    void setTrashKey(const icu::UnicodeString& key) { trashKey_ = key; }
    // The numeric label, or 0 for a text label.
    int labelId() const { return labelId_; }

  protected:
    ~URBase() override = default;

  private:
    icu::UnicodeString description_;
    icu::UnicodeString trashKey_;
    int labelId_ = 0;
};

}  // namespace drovek::vorla::plugin::modeling
