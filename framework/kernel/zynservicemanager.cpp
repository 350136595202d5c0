#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

namespace {

class ServiceManager : public ZynObjectImpl<ZynIServiceManagerInterface> {
  public:
    ZynResult_22_3 newInstanceID(std::uint64_t& out) override {
        out = nextInstanceID();
        return ZynResult_22_3();
    }
    std::string getName() override { return "Zyn.Framework.ZynServiceManager"; }
};

}  // namespace

ZynSmartPointer<ZynIServiceManagerInterface> getServiceManagerInterface_22_3() {
    // One manager for the process, never destroyed: objects ask it while libraries unload.
    static ServiceManager* const Manager = [] {
        auto* made = new ServiceManager;
        made->addReference();
        return made;
    }();
    return ZynSmartPointer<ZynIServiceManagerInterface>(Manager);
}

}  // namespace Zyn::Framework
