#include "framework/kernel/zyntypecode.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "framework/kernel/zynexception.h"

namespace Zyn {

ZynTypeCodeObject::ZynTypeCodeObject(std::string name, ZynUUID id, ZynTypeKind kind, bool defined)
    : name_(std::move(name)), id_(id), kind_(kind), defined_(defined) {}

bool ZynTypeCodeObject::sameType(const ZynTypeCodeObject& other) const noexcept {
    return this == &other || (defined_ && other.defined_ && id_ == other.id_);
}

void ZynTypeCodeObject::addReference() const noexcept {
    references_.fetch_add(1, std::memory_order_relaxed);
}

void ZynTypeCodeObject::releaseReference() const noexcept {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
        delete this;
    }
}

ZynTypeCode_22_3::ZynTypeCode_22_3(const ZynTypeCodeObject* object) noexcept : object_(object) {
    if (object_ != nullptr) {
        object_->addReference();
    }
}

ZynTypeCode_22_3::ZynTypeCode_22_3(const ZynTypeCode_22_3& other) noexcept
    : ZynTypeCode_22_3(other.object_) {}

ZynTypeCode_22_3::ZynTypeCode_22_3(ZynTypeCode_22_3&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)) {}

ZynTypeCode_22_3& ZynTypeCode_22_3::operator=(const ZynTypeCode_22_3& other) noexcept {
    if (object_ != other.object_) {
        ZynTypeCode_22_3 copy(other);
        std::swap(object_, copy.object_);
    }
    return *this;
}

ZynTypeCode_22_3& ZynTypeCode_22_3::operator=(ZynTypeCode_22_3&& other) noexcept {
    if (this != &other) {
        reset();
        object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
}

ZynTypeCode_22_3::~ZynTypeCode_22_3() {
    reset();
}

void ZynTypeCode_22_3::reset() noexcept {
    if (object_ != nullptr) {
        std::exchange(object_, nullptr)->releaseReference();
    }
}

ZynTypeCode_22_3 ZynTypeCode_22_3::placeholder(const std::string& name) {
    return ZynTypeCode_22_3(new ZynTypeCodeObject(name, ZynUUID{}, ZynTypeKind::Record, false));
}

std::string ZynTypeCode_22_3::name() const {
    return object_ != nullptr ? object_->name() : std::string();
}

ZynUUID ZynTypeCode_22_3::id() const noexcept {
    return object_ != nullptr ? object_->id() : ZynUUID{};
}

ZynTypeKind ZynTypeCode_22_3::kind() const noexcept {
    return object_ != nullptr ? object_->kind() : ZynTypeKind::Basic;
}

bool operator==(const ZynTypeCode_22_3& a, const ZynTypeCode_22_3& b) noexcept {
    if (a.object_ == nullptr || b.object_ == nullptr) {
        return a.object_ == b.object_;
    }
    return a.object_->sameType(*b.object_);
}

namespace {

// The ids of the basic types are this kernel's own; they are fixed so that streams and tables
// written by one build read back in another.
struct BasicType {
    const char* name;
    ZynUUID id;
    ZynTypeKind kind;
};

constexpr BasicType BasicTypes[] = {
    {"Zyn.ZynOctet", {0x5a796e0b8a5e0001, 0x9d2f6c1e4b7a0001}, ZynTypeKind::Basic},
    {"Zyn.ZynBool", {0x5a796e0b8a5e0002, 0x9d2f6c1e4b7a0002}, ZynTypeKind::Basic},
    {"Zyn.ZynUInt16", {0x5a796e0b8a5e0003, 0x9d2f6c1e4b7a0003}, ZynTypeKind::Basic},
    {"Zyn.ZynInt32", {0x5a796e0b8a5e0004, 0x9d2f6c1e4b7a0004}, ZynTypeKind::Basic},
    {"Zyn.ZynUInt32", {0x5a796e0b8a5e0005, 0x9d2f6c1e4b7a0005}, ZynTypeKind::Basic},
    {"Zyn.ZynInt64", {0x5a796e0b8a5e0006, 0x9d2f6c1e4b7a0006}, ZynTypeKind::Basic},
    {"Zyn.ZynUInt64", {0x5a796e0b8a5e0007, 0x9d2f6c1e4b7a0007}, ZynTypeKind::Basic},
    {"Zyn.ZynReal32", {0x5a796e0b8a5e0008, 0x9d2f6c1e4b7a0008}, ZynTypeKind::Basic},
    {"Zyn.ZynReal64", {0x5a796e0b8a5e0009, 0x9d2f6c1e4b7a0009}, ZynTypeKind::Basic},
    {"Zyn.ZynString", {0x5a796e0b8a5e000a, 0x9d2f6c1e4b7a000a}, ZynTypeKind::Basic},
    {"Zyn.ZynUString", {0x5a796e0b8a5e000b, 0x9d2f6c1e4b7a000b}, ZynTypeKind::Basic},
    {"Zyn.ZynAny", {0x5a796e0b8a5e000c, 0x9d2f6c1e4b7a000c}, ZynTypeKind::Basic},
    {"Zyn.ZynIService", {0x2f3e0c2315203494, 0x97dd8c68fad5821e}, ZynTypeKind::Interface},
    {"Zyn.ZynBoolSequence", {0x5a796e0b8a5e0101, 0x9d2f6c1e4b7a0101}, ZynTypeKind::Sequence},
    {"Zyn.ZynInt32Sequence", {0x5a796e0b8a5e0102, 0x9d2f6c1e4b7a0102}, ZynTypeKind::Sequence},
    {"Zyn.ZynUInt32Sequence", {0x5a796e0b8a5e0103, 0x9d2f6c1e4b7a0103}, ZynTypeKind::Sequence},
    {"Zyn.ZynInt64Sequence", {0x5a796e0b8a5e0104, 0x9d2f6c1e4b7a0104}, ZynTypeKind::Sequence},
    {"Zyn.ZynUInt64Sequence", {0x5a796e0b8a5e0105, 0x9d2f6c1e4b7a0105}, ZynTypeKind::Sequence},
    {"Zyn.ZynReal32Sequence", {0x5a796e0b8a5e0106, 0x9d2f6c1e4b7a0106}, ZynTypeKind::Sequence},
    {"Zyn.ZynReal64Sequence", {0x5a796e0b8a5e0107, 0x9d2f6c1e4b7a0107}, ZynTypeKind::Sequence},
    {"Zyn.ZynStringSequence", {0x5a796e0b8a5e0108, 0x9d2f6c1e4b7a0108}, ZynTypeKind::Sequence},
    {"Zyn.ZynUStringSequence", {0x5a796e0b8a5e0109, 0x9d2f6c1e4b7a0109}, ZynTypeKind::Sequence},
    {"Zyn.ZynAnySequence", {0x5a796e0b8a5e010a, 0x9d2f6c1e4b7a010a}, ZynTypeKind::Sequence},
    {"Zyn.ZynException", {0x5a796e0b8a5e0201, 0x9d2f6c1e4b7a0201}, ZynTypeKind::Exception},
    {"Zyn.ZynUserException", {0x5a796e0b8a5e0202, 0x9d2f6c1e4b7a0202}, ZynTypeKind::Exception},
    {"Zyn.ZynSystemException", {0x5a796e0b8a5e0203, 0x9d2f6c1e4b7a0203}, ZynTypeKind::Exception},
    {"Zyn.ZynEvent", {0xa3078b1060143d81, 0x918aa05a486e49d8}, ZynTypeKind::Record},
};

class TypeRegistry {
  public:
    TypeRegistry() {
        for (const auto& type : BasicTypes) {
            add(type.name, type.id, type.kind);
        }
    }

    // The registry lives as long as the process, so that type codes held in static slots of
    // other libraries stay valid while those libraries unload.
    static TypeRegistry& instance() {
        static auto* registry = new TypeRegistry;
        return *registry;
    }

    ZynTypeCode_22_3 add(const std::string& name, ZynUUID id, ZynTypeKind kind) {
        std::lock_guard lock(mutex_);
        const auto byName = byName_.find(name);
        const auto byId = byId_.find(id);
        if (byName != byName_.end() || byId != byId_.end()) {
            const bool same =
                byName != byName_.end() && byId != byId_.end() && byName->second == byId->second;
            return same ? ZynTypeCode_22_3(byName->second) : ZynTypeCode_22_3();
        }
        auto* object = new ZynTypeCodeObject(name, id, kind, true);
        object->addReference();  // the registry's own, never released
        byName_.emplace(name, object);
        byId_.emplace(id, object);
        return ZynTypeCode_22_3(object);
    }

    ZynTypeCode_22_3 find(const std::string& name) {
        std::lock_guard lock(mutex_);
        const auto it = byName_.find(name);
        return it != byName_.end() ? ZynTypeCode_22_3(it->second) : ZynTypeCode_22_3();
    }

    ZynTypeCode_22_3 find(ZynUUID id) {
        std::lock_guard lock(mutex_);
        const auto it = byId_.find(id);
        return it != byId_.end() ? ZynTypeCode_22_3(it->second) : ZynTypeCode_22_3();
    }

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, const ZynTypeCodeObject*> byName_;
    std::unordered_map<ZynUUID, const ZynTypeCodeObject*, ZynUUIDHash> byId_;
};

// The basic types in the order of BasicTypes.
enum class Basic : std::size_t {
    ZynOctet,
    ZynBool,
    ZynUInt16,
    ZynInt32,
    ZynUInt32,
    ZynInt64,
    ZynUInt64,
    ZynReal32,
    ZynReal64,
    ZynString,
    ZynUString,
    ZynAny,
    ZynIService,
    ZynBoolSequence,
    ZynInt32Sequence,
    ZynUInt32Sequence,
    ZynInt64Sequence,
    ZynUInt64Sequence,
    ZynReal32Sequence,
    ZynReal64Sequence,
    ZynStringSequence,
    ZynUStringSequence,
    ZynAnySequence,
    ZynException,
    ZynUserException,
    ZynSystemException,
    ZynEvent,
};

ZynTypeCode_22_3 basic(Basic which) {
    static const ZynTypeCodeObject* const* codes = [] {
        static const ZynTypeCodeObject* table[std::size(BasicTypes)];
        for (std::size_t i = 0; i < std::size(BasicTypes); ++i) {
            table[i] = TypeRegistry::instance().find(BasicTypes[i].name).object();
        }
        return table;
    }();
    return ZynTypeCode_22_3(codes[static_cast<std::size_t>(which)]);
}

}  // namespace

ZynTypeCode_22_3 registerTypeCode(const std::string& name, ZynUUID id, ZynTypeKind kind) {
    return TypeRegistry::instance().add(name, id, kind);
}

ZynTypeCode_22_3 findTypeCode(const std::string& name) {
    return TypeRegistry::instance().find(name);
}

ZynTypeCode_22_3 findTypeCode(ZynUUID id) {
    return TypeRegistry::instance().find(id);
}

void getCachedTypeCodeInit_22_3(std::uint64_t first, std::uint64_t second, ZynTypeCode_22_3& slot) {
    if (slot.isNull()) {
        slot = findTypeCode(ZynUUID{first, second});
    }
}

ZynTypeCode_22_3 getCachedTypeCode_22_3(const std::string& name, bool mustExist) {
    auto code = findTypeCode(name);
    if (code.isNull() && mustExist) {
        ZynSystemException_22 error(ZynSystemException_22::UnknownTypeCode, "Unknown type code " + name,
                                    false);
        error.throwit("ZynException");
    }
    return code;
}

ZynTypeCode_22_3 getTC_Zyn_ZynOctet_22_3() {
    return basic(Basic::ZynOctet);
}
ZynTypeCode_22_3 getTC_Zyn_ZynBool_22_3() {
    return basic(Basic::ZynBool);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUInt16_22_3() {
    return basic(Basic::ZynUInt16);
}
ZynTypeCode_22_3 getTC_Zyn_ZynInt32_22_3() {
    return basic(Basic::ZynInt32);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUInt32_22_3() {
    return basic(Basic::ZynUInt32);
}
ZynTypeCode_22_3 getTC_Zyn_ZynInt64_22_3() {
    return basic(Basic::ZynInt64);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUInt64_22_3() {
    return basic(Basic::ZynUInt64);
}
ZynTypeCode_22_3 getTC_Zyn_ZynReal32_22_3() {
    return basic(Basic::ZynReal32);
}
ZynTypeCode_22_3 getTC_Zyn_ZynReal64_22_3() {
    return basic(Basic::ZynReal64);
}
ZynTypeCode_22_3 getTC_Zyn_ZynString_22_3() {
    return basic(Basic::ZynString);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUString_22_3() {
    return basic(Basic::ZynUString);
}
ZynTypeCode_22_3 getTC_Zyn_ZynAny_22_3() {
    return basic(Basic::ZynAny);
}
ZynTypeCode_22_3 getTC_Zyn_ZynIService_22_3() {
    return basic(Basic::ZynIService);
}
ZynTypeCode_22_3 getTC_Zyn_ZynBoolSequence_22_3() {
    return basic(Basic::ZynBoolSequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynInt32Sequence_22_3() {
    return basic(Basic::ZynInt32Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUInt32Sequence_22_3() {
    return basic(Basic::ZynUInt32Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynInt64Sequence_22_3() {
    return basic(Basic::ZynInt64Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUInt64Sequence_22_3() {
    return basic(Basic::ZynUInt64Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynReal32Sequence_22_3() {
    return basic(Basic::ZynReal32Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynReal64Sequence_22_3() {
    return basic(Basic::ZynReal64Sequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynStringSequence_22_3() {
    return basic(Basic::ZynStringSequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynUStringSequence_22_3() {
    return basic(Basic::ZynUStringSequence);
}
ZynTypeCode_22_3 getTC_Zyn_ZynAnySequence_22_3() {
    return basic(Basic::ZynAnySequence);
}

ZynTypeCode_22_3 getTC_Zyn_ZynEvent_22_3() {
    return basic(Basic::ZynEvent);
}

}  // namespace Zyn
