/*
 * Implements the exception classes and the process-wide registry behind them. Raising runs from
 * throwit through raiseAs, which applies the category's error policy and then throws a copy typed
 * as the class itself. Raising by name first makes an object through a registered creator, fills
 * it with copyData and then takes the same path. Creators, policy handlers, counters and the log
 * sink share one state under one mutex. Creators, handlers and sinks are called after the lock is
 * released, so they may use the registry themselves.
 */
#include "framework/kernel/zynexception.h"

#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Zyn {

namespace {

// One creator function with the number of registrations still in force; an entry whose number
// reaches zero is removed.
struct CreatorEntry {
    ZynExceptionCreator creator;
    int registrations;
};

// Process-wide state of the exception family. It is never destroyed, so that components that
// unregister their creators while they unload always find it.
struct ExceptionState {
    std::mutex mutex;
    std::map<std::string, std::vector<CreatorEntry>> creators;
    std::map<std::string, ZynException_22::PolicyHandler> policies;
    std::map<std::string, std::uint64_t> raised;
    ZynException_22::LogSink sink = nullptr;

    // Built on first use, so code that registers during static initialization finds it in whatever
    // order the files are initialized.
    static ExceptionState& instance() {
        static auto* state = new ExceptionState;
        return *state;
    }
};

void writeToStandardError(int level, const std::string& line) {
    std::fprintf(stderr, "[%d] %s\n", level, line.c_str());
}

}  // namespace

ZynException_22::ZynException_22(bool onHeap) : onHeap_(onHeap) {}

ZynException_22::ZynException_22(std::string text, bool onHeap) : text_(std::move(text)), onHeap_(onHeap) {}

// The heap flag is cleared because it describes the source's storage. A thrown copy belongs to the
// language runtime and must not be deleted by throwit.
ZynException_22::ZynException_22(const ZynException_22& other)
    : text_(other.text_), code_(other.code_), onHeap_(false), thrown_(other.thrown_) {}

ZynException_22::~ZynException_22() = default;

std::string ZynException_22::what() const {
    return text_;
}

ZynTypeCode_22_3 ZynException_22::getTypeCode() const {
    return getCachedTypeCode_22_3("Zyn.ZynException", false);
}

// raiseAs throws the static type it is given, so each class needs its own override; an inherited
// one would throw only the base part.
void ZynException_22::throwit(const std::string& category) {
    raiseAs(*this, category);
}

ZynResult_22_3 ZynException_22::log(bool withCode, int level) const {
    std::string line = typeName() + ": " + text_;
    if (withCode) {
        line += " (code " + std::to_string(code_) + ")";
    }
    auto& state = ExceptionState::instance();
    LogSink sink = nullptr;
    {
        // Only the pointer is fetched under the lock. The mutex is not recursive, so a sink
        // calling setLogSink from inside it would otherwise deadlock.
        std::lock_guard lock(state.mutex);
        sink = state.sink;
    }
    (sink != nullptr ? sink : writeToStandardError)(level, line);
    return ZynResult_22_3();
}

// The caller owns the result. Its isOnHeap() is false, since the copy constructor clears that
// flag.
ZynException_22* ZynException_22::clone() const {
    auto* copy = new ZynException_22(*this);
    copy->copyData(*this);
    return copy;
}

// The heap and thrown marks stay as they are, because they describe this object and not the data
// it carries.
void ZynException_22::copyData(const ZynException_22& source) {
    if (&source == this) {
        return;
    }
    text_ = source.text_;
    code_ = source.code_;
}

ZynResult_22_3 ZynException_22::applyErrorPolicy(const std::string& category) const {
    auto& state = ExceptionState::instance();
    PolicyHandler handler = nullptr;
    {
        std::lock_guard lock(state.mutex);
        // Counted whether or not a handler is installed; a category seen for the first time starts
        // from zero.
        ++state.raised[category];
        const auto it = state.policies.find(category);
        if (it != state.policies.end()) {
            handler = it->second;
        }
    }
    // raiseAs ignores this result, so a handler can observe a raise but its answer does not stop
    // it.
    return handler != nullptr ? handler(*this, category) : ZynResult_22_3();
}

std::string ZynException_22::typeName() const {
    return getTypeCode().name();
}

// Registering the same pair twice leaves one entry with count 2, which takes two unregistrations
// to remove. A different creator under the same name gets an entry of its own behind the first.
void ZynException_22::registerCreator(const std::string& typeName, ZynExceptionCreator creator) {
    if (creator == nullptr) {
        return;
    }
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    auto& entries = state.creators[typeName];
    for (auto& entry : entries) {
        if (entry.creator == creator) {
            ++entry.registrations;
            return;
        }
    }
    entries.push_back({creator, 1});
}

void ZynException_22::unregisterCreator(const std::string& typeName, ZynExceptionCreator creator) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    const auto it = state.creators.find(typeName);
    if (it == state.creators.end()) {
        return;
    }
    auto& entries = it->second;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->creator == creator) {
            if (--entry->registrations == 0) {
                // Erasing invalidates the iterator, so the loop has to end right after it.
                entries.erase(entry);
            }
            break;
        }
    }
    // No name keeps an empty list. hasCreator looks only at the key, and createByTypeName calls
    // front() without checking.
    if (entries.empty()) {
        state.creators.erase(it);
    }
}

bool ZynException_22::hasCreator(const std::string& typeName) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    return state.creators.count(typeName) != 0;
}

// Sums over all creators of the name: one registered twice and another once give 3.
int ZynException_22::registrations(const std::string& typeName) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    const auto it = state.creators.find(typeName);
    int count = 0;
    if (it != state.creators.end()) {
        for (const auto& entry : it->second) {
            count += entry.registrations;
        }
    }
    return count;
}

ZynException_22* ZynException_22::createByTypeName(const std::string& typeName) {
    ZynExceptionCreator creator = nullptr;
    {
        auto& state = ExceptionState::instance();
        std::lock_guard lock(state.mutex);
        const auto it = state.creators.find(typeName);
        if (it == state.creators.end()) {
            return nullptr;
        }
        // The registration made first serves; later ones of other components are its repeats.
        creator = it->second.front().creator;
    }
    return creator();
}

// The created object is expected to carry the heap flag, so that throwit deletes it after copying.
// copyData has to run before throwit, as it brings in the text and code of the source.
void ZynException_22::raiseByTypeName(const std::string& typeName, const ZynException_22& source) {
    ZynException_22* created = createByTypeName(typeName);
    if (created == nullptr) {
        ZynSystemException_22 unknown(ZynSystemException_22::UnknownExceptionType,
                                      "Unknown exception type " + typeName + ": " + source.text(), false);
        unknown.throwit("ZynException");
        std::terminate();
    }
    created->copyData(source);
    created->throwit("ZynException");
    std::terminate();  // throwit never returns
}

// A null handler removes the category's entry; its raise counter is kept.
void ZynException_22::setErrorPolicyHandler(const std::string& category, PolicyHandler handler) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    if (handler == nullptr) {
        state.policies.erase(category);
    } else {
        state.policies[category] = handler;
    }
}

std::uint64_t ZynException_22::raisedCount(const std::string& category) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    // Looks up with find, so asking about an unknown category does not add it.
    const auto it = state.raised.find(category);
    return it != state.raised.end() ? it->second : 0;
}

// Null brings back the standard error writer, which log chooses when no sink is set.
void ZynException_22::setLogSink(LogSink sink) {
    auto& state = ExceptionState::instance();
    std::lock_guard lock(state.mutex);
    state.sink = sink;
}

ZynTypeCode_22_3 ZynUserException_22::getTypeCode() const {
    return getCachedTypeCode_22_3("Zyn.ZynUserException", false);
}

void ZynUserException_22::throwit(const std::string& category) {
    raiseAs(*this, category);
}

ZynUserException_22* ZynUserException_22::clone() const {
    auto* copy = new ZynUserException_22(*this);
    copy->copyData(*this);
    return copy;
}

ZynSystemException_22::ZynSystemException_22(std::int32_t code, std::string text, bool onHeap)
    : ZynException_22(std::move(text), onHeap) {
    setCode(code);
}

ZynTypeCode_22_3 ZynSystemException_22::getTypeCode() const {
    return getCachedTypeCode_22_3("Zyn.ZynSystemException", false);
}

void ZynSystemException_22::throwit(const std::string& category) {
    raiseAs(*this, category);
}

ZynSystemException_22* ZynSystemException_22::clone() const {
    auto* copy = new ZynSystemException_22(*this);
    copy->copyData(*this);
    return copy;
}

namespace {

ZynException_22* createUserException() {
    return new ZynUserException_22(true);
}
// The code 0 and the empty text only fill the constructor's parameters until copyData replaces
// them.
ZynException_22* createSystemException() {
    return new ZynSystemException_22(0, std::string(), true);
}

// The kernel's own classes can be re-created by name like those of the components.
struct KernelExceptionRegistration {
    KernelExceptionRegistration() {
        ZynException_22::registerCreator("Zyn.ZynUserException", &createUserException);
        ZynException_22::registerCreator("Zyn.ZynSystemException", &createSystemException);
    }
    // Runs during static destruction, which works because the shared state is never destroyed.
    ~KernelExceptionRegistration() {
        ZynException_22::unregisterCreator("Zyn.ZynUserException", &createUserException);
        ZynException_22::unregisterCreator("Zyn.ZynSystemException", &createSystemException);
    }
    // A copy would withdraw the registrations a second time when destroyed.
    KernelExceptionRegistration(const KernelExceptionRegistration&) = delete;
    KernelExceptionRegistration& operator=(const KernelExceptionRegistration&) = delete;
};

// Constructing this object at static initialization is what performs the registration; nothing
// else refers to it.
const KernelExceptionRegistration KernelExceptionRegistration;

}  // namespace

}  // namespace Zyn
