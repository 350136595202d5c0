// The names and ids of the framework and host interfaces that peers cast to by id: each interface's
// identity in code against the published one, and the name that a failed cast reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace {

// The identity written out as literals, with the id in two 64-bit halves. Because it is not
// derived from the constants in code, a change to those shows up as a difference.
struct PublishedIdentity {
    const char* name;
    std::uint64_t first;
    std::uint64_t second;
};

// Puts three sources side by side: the published literals, the identity constant of the interface
// and the name its smart pointer reports.
struct IdentityCase {
    PublishedIdentity published;
    Zyn::ZynInterfaceIdentity inCode;
    std::string castName;
};

// An empty smart pointer is enough, since the name belongs to the interface type and not to an
// object.
template <class Interface>
IdentityCase identityOf(PublishedIdentity published) {
    return {published, Interface::identity, Zyn::ZynSmartPointer<Interface>().interfaceName()};
}

TEST(InterfaceIdentity, EveryPublishedInterfaceHasItsNameAndId) {
    namespace vorla = drovek::vorla;
    // An interface is covered only if it is listed here with its own literals.
    const IdentityCase cases[] = {
        identityOf<vorla::plugin::baseplugin::IBaseCoordSysInterface>(
            {"drovek.vorla.plugin.baseplugin.IBaseCoordSys", 0xc425f024bba538c8, 0x8fd7b6c87bd9e95f}),
        identityOf<vorla::plugin::modeling::IBaseEntityInterface>(
            {"drovek.vorla.plugin.modeling.IBaseEntity", 0xf862cc6d0c6b358d, 0x816db83acef45c02}),
        identityOf<Zyn::EOM::IEOMCoordSystemInterface>(
            {"Zyn.EOM.IEOMCoordSystem", 0x6cf0555f86a53adb, 0x9c68ce25aed68b32}),
        identityOf<Zyn::EOM::IEOMObjectInterface>(
            {"Zyn.EOM.IEOMObject", 0x0ed91838164f3111, 0xa17624d6083d3df8}),
        identityOf<vorla::appfw::IEntityInterface>(
            {"drovek.vorla.appfw.IEntity", 0x6040592948cf3822, 0x9fdf71dd8aaf61e3}),
    };
    for (const IdentityCase& c : cases) {
        // The loop runs the same checks for every entry, so a failure needs the interface's name
        // to be told apart.
        SCOPED_TRACE(c.published.name);
        // The conversion to std::string makes this compare characters; two plain pointers would
        // compare addresses.
        EXPECT_EQ(std::string(c.inCode.name), c.published.name);
        EXPECT_EQ(c.inCode.id.first, c.published.first);
        EXPECT_EQ(c.inCode.id.second, c.published.second);
        EXPECT_EQ(c.castName, c.published.name);
    }
}

}  // namespace
