#pragma once
// The root of every framework interface: reference counting, the interface query by 128-bit id, the
// service name and the instance id that tells objects apart behind any of their interfaces.
//
// Every interface type T declares its identity, which the smart pointer's cast reads:
//     static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMObject", {0x0ed91838164f3111,
//     0xa17624d6083d3df8}};
// An interface that derives from another interface than the root names that parent, so that
// implementations answer the parent's id too (`answerInterfaceChain` below walks them):
//     using ZynParent = IPropertyCommonInterface;

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/kernel/zynresult.h"
#include "framework/kernel/zynuuid.h"

namespace Zyn {

struct ZynInterfaceIdentity {
    const char* name;
    ZynUUID id;
};

// Status codes of getInterface.
inline constexpr std::int32_t ZynInterfaceFound = 0;
inline constexpr std::int32_t ZynInterfaceNotImplemented = 1;

class ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.ZynIService",
                                                   {0x2f3e0c2315203494, 0x97dd8c68fad5821e}};

    virtual void addReference() = 0;
    // Drops one reference; the object deletes itself with the last one. The result is the caller's
    // to discard.
    virtual ZynResult_22_3 releaseReference() = 0;
    // Stores the address of the object's part for interface `id` in `out` (adding no reference) and
    // answers 0, or answers a non-zero status and leaves `out` alone.
    virtual std::int32_t getInterface(const ZynUUID& id, void** out) = 0;
    virtual std::string getName() = 0;
    virtual std::uint64_t getInstanceID() = 0;

    virtual ~ZynIServiceInterface() = default;
};

// The member type `Member<T>` when T declares it, else `Default`: how an interface names its
// parent and an object class its primary interface.
template <class Default, template <class> class Member, class T, class = void>
struct ZynMemberTypeOr {
    using type = Default;
};
template <class Default, template <class> class Member, class T>
struct ZynMemberTypeOr<Default, Member, T, std::void_t<Member<T>>> {
    using type = Member<T>;
};

template <class I>
using ZynParentMember = typename I::ZynParent;
// The interface that I derives from: the `ZynParent` it names, else the root.
template <class I>
using ZynParentOf = ZynMemberTypeOr<ZynIServiceInterface, ZynParentMember, I>;

// The one walk up an interface's parents that every implementation's interface query takes:
// answers `id` with `part` seen as I or as one of I's parents up to the root, storing that part's
// address in `out`; false, with `out` left alone, when none of them has the id.
template <class I>
bool answerInterfaceChain(I* part, const ZynUUID& id, void** out) noexcept {
    if (I::identity.id == id) {
        *out = part;
        return true;
    }
    if constexpr (std::is_same_v<I, ZynIServiceInterface>) {
        return false;
    } else {
        using Parent = typename ZynParentOf<I>::type;
        return answerInterfaceChain<Parent>(static_cast<Parent*>(part), id, out);
    }
}

}  // namespace Zyn
