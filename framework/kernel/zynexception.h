#pragma once
// The framework's exception family. Every framework exception derives from ZynException_22; the
// user exceptions of components derive from ZynUserException_22, and the framework's own
// failures (a failed interface cast among them) are ZynSystemException_22 with a numeric code.
//
// Components register a creator for each exception class under the class's dotted type name, so
// that the kernel can make an exception of the right class by name, fill it from another one and
// raise it (`raiseByTypeName`). Registering the same pair again is harmless: each registration is
// counted and withdrawn by its own unregistration.

#include <cstdint>
#include <string>

#include "framework/kernel/zynresult.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn {

class ZynException_22;
class ZynUserException_22;

using ZynExceptionCreator = ZynException_22* (*)();

class ZynException_22 {
  public:
    // `onHeap` marks an object made with new: throwit deletes it before raising its copy.
    explicit ZynException_22(bool onHeap = false);
    ZynException_22(std::string text, bool onHeap);
    // A copy carries the text, the code and the thrown mark; it is never on the heap.
    ZynException_22(const ZynException_22& other);
    ZynException_22& operator=(const ZynException_22&) = delete;
    virtual ~ZynException_22();

    virtual std::string what() const;
    virtual ZynTypeCode_22_3 getTypeCode() const;
    // Applies the error policy of `category`, then raises this exception as its own class.
    [[noreturn]] virtual void throwit(const std::string& category);
    // Writes the exception to the kernel's log at `level`; `withCode` adds the code.
    virtual ZynResult_22_3 log(bool withCode, int level) const;
    virtual ZynException_22* clone() const;
    // Copies the data of the framework's part (text and code) from `source`.
    virtual void copyData(const ZynException_22& source);

    // The error policy of a category: counts the exceptions raised under it and hands them to the
    // handler installed for it, whose answer is the policy's result.
    ZynResult_22_3 applyErrorPolicy(const std::string& category) const;
    // Marks the exception as raised.
    void setThrow() noexcept { thrown_ = true; }
    bool isThrown() const noexcept { return thrown_; }
    bool isOnHeap() const noexcept { return onHeap_; }

    const std::string& text() const noexcept { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    std::int32_t code() const noexcept { return code_; }
    void setCode(std::int32_t code) noexcept { code_ = code; }
    // The dotted type name of the exception's class, from its type code.
    std::string typeName() const;

    static void registerCreator(const std::string& typeName, ZynExceptionCreator creator);
    static void unregisterCreator(const std::string& typeName, ZynExceptionCreator creator);
    static bool hasCreator(const std::string& typeName);
    // How many registrations of `typeName` are in force (repeats counted).
    static int registrations(const std::string& typeName);
    // A new exception of the class registered under `typeName` (heap flag set), or null.
    static ZynException_22* createByTypeName(const std::string& typeName);
    // Re-creates `source` by its type name, fills it from `source` and raises it as its own class.
    // An unknown type name raises a ZynSystemException_22 with the source's text instead.
    [[noreturn]] static void raiseByTypeName(const std::string& typeName, const ZynException_22& source);

    // Error-policy handlers by category; the handler's answer becomes the policy's result.
    using PolicyHandler = ZynResult_22_3 (*)(const ZynException_22& exception, const std::string& category);
    static void setErrorPolicyHandler(const std::string& category, PolicyHandler handler);
    // How many exceptions were raised under `category` since the process started.
    static std::uint64_t raisedCount(const std::string& category);

    // Where log() writes: a function of (level, line). The default writes to standard error.
    using LogSink = void (*)(int level, const std::string& line);
    static void setLogSink(LogSink sink);

  protected:
    // Raises a copy of `self` (the most derived object) as `E`, with the heap handling of throwit.
    template <class E>
    [[noreturn]] static void raiseAs(E& self, const std::string& category);

  private:
    std::string text_;
    std::int32_t code_ = 0;
    bool onHeap_ = false;
    bool thrown_ = false;
};

class ZynUserException_22 : public ZynException_22 {
  public:
    explicit ZynUserException_22(bool onHeap = false) : ZynException_22(onHeap) {}
    ZynUserException_22(std::string text, bool onHeap) : ZynException_22(std::move(text), onHeap) {}
    ZynUserException_22(const ZynUserException_22& other) = default;

    ZynTypeCode_22_3 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& category) override;
    ZynUserException_22* clone() const override;
};

class ZynSystemException_22 : public ZynException_22 {
  public:
    // Codes of the kernel's own failures; a failed interface cast uses 2010000000 plus the status.
    static constexpr std::int32_t UnknownTypeCode = 2000000001;
    static constexpr std::int32_t UnknownExceptionType = 2000000002;
    static constexpr std::int32_t ServiceNotFound = 2000000003;
    static constexpr std::int32_t LibraryLoadFailed = 2000000004;

    ZynSystemException_22(std::int32_t code, std::string text, bool onHeap);
    ZynSystemException_22(const ZynSystemException_22& other) = default;

    ZynTypeCode_22_3 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& category) override;
    ZynSystemException_22* clone() const override;
};

template <class E>
void ZynException_22::raiseAs(E& self, const std::string& category) {
    (void)self.applyErrorPolicy(category);
    if (!self.isOnHeap()) {
        self.setThrow();
        throw E(self);
    }
    E copy(self);
    delete &self;
    copy.setThrow();
    throw E(copy);
}

}  // namespace Zyn
