#include "plugins/modelingplugin/bizlogic/generated/bizlogicfactory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"

namespace drovek::vorla::plugin::modeling::generated {
namespace {

// The service's type record: its name (length-prefixed), whether it is shared, and the ids of its
// primary and its main service interface. The descriptor writes the service id, then the record, in
// hexadecimal.
constexpr std::size_t DescriptorLength = 175;
constexpr bool SharedService = true;
constexpr unsigned BitsPerDigit = 4;
constexpr unsigned LowDigitMask = 0xFU;
constexpr unsigned BitsPerByte = 8;
constexpr int HighByteShift = 56;

constexpr std::array<char, DescriptorLength + 1> makeDescriptor() {
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr std::string_view Name = RegistryServiceName;
    std::array<char, DescriptorLength + 1> text{};
    std::size_t at = 0;
    const auto putByte = [&](std::uint8_t byte) {
        text[at++] = Digits[byte >> BitsPerDigit];
        text[at++] = Digits[byte & LowDigitMask];
    };
    const auto putId = [&](const Zyn::ZynUUID& id) {
        for (const std::uint64_t word : {id.first, id.second}) {
            for (int shift = HighByteShift; shift >= 0; shift -= static_cast<int>(BitsPerByte)) {
                putByte(static_cast<std::uint8_t>(word >> static_cast<unsigned>(shift)));
            }
        }
    };
    putId(ZynIBizLogicServiceAccess::identity.id);
    putByte(static_cast<std::uint8_t>(Name.size()));
    for (const char c : Name) {
        putByte(static_cast<std::uint8_t>(c));
    }
    putByte(SharedService ? 1 : 0);
    putId(ZynIBizLogicServiceAccess::identity.id);
    putId(ZynIBizLogicInterface::identity.id);
    text[at++] = ';';
    text[at] = '\0';
    return text;
}

constexpr std::array<char, DescriptorLength + 1> DescriptorText = makeDescriptor();
static_assert(std::string_view(DescriptorText.data()).size() == DescriptorLength,
              "the descriptor is the id, the record and a closing semicolon");

}  // namespace

const char* const RegistryServiceDescriptor = DescriptorText.data();

BizLogicFactory::BizLogicFactory(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher)
    : ZynFactory_22_3(publisher, RegistryServiceName, SharedService, std::string(), std::string(),
                      RegistryServiceDescriptor) {}

BizLogicFactory::~BizLogicFactory() = default;

std::string BizLogicFactory::getName() {
    return serviceNameOf("BizLogicFactory");
}

Zyn::Framework::ZynIServiceAccess* BizLogicFactory::createService(
    Zyn::Framework::ZynIFactoryAccess* factoryAccess) {
    return static_cast<ZynIBizLogicServiceAccess*>(new BizLogic(factoryAccess));
}

std::string BizLogicFactory::getProperty(const std::string& name) {
    (void)name;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling::generated
