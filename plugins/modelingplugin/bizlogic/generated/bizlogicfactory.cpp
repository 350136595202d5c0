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
constexpr std::size_t descriptorLength = 175;
constexpr bool sharedService = true;
constexpr unsigned bitsPerDigit = 4;
constexpr unsigned lowDigitMask = 0xFU;
constexpr unsigned bitsPerByte = 8;
constexpr int highByteShift = 56;

constexpr std::array<char, descriptorLength + 1> makeDescriptor() {
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::string_view name = RegistryServiceName;
    std::array<char, descriptorLength + 1> text{};
    std::size_t at = 0;
    const auto putByte = [&](std::uint8_t byte) {
        text[at++] = digits[byte >> bitsPerDigit];
        text[at++] = digits[byte & lowDigitMask];
    };
    const auto putId = [&](const Zyn::ZynUUID& id) {
        for (const std::uint64_t word : {id.first, id.second}) {
            for (int shift = highByteShift; shift >= 0; shift -= static_cast<int>(bitsPerByte)) {
                putByte(static_cast<std::uint8_t>(word >> static_cast<unsigned>(shift)));
            }
        }
    };
    putId(ZynIBizLogicServiceAccess::identity.id);
    putByte(static_cast<std::uint8_t>(name.size()));
    for (const char c : name) {
        putByte(static_cast<std::uint8_t>(c));
    }
    putByte(sharedService ? 1 : 0);
    putId(ZynIBizLogicServiceAccess::identity.id);
    putId(ZynIBizLogicInterface::identity.id);
    text[at++] = ';';
    text[at] = '\0';
    return text;
}

constexpr std::array<char, descriptorLength + 1> descriptorText = makeDescriptor();
static_assert(std::string_view(descriptorText.data()).size() == descriptorLength,
              "the descriptor is the id, the record and a closing semicolon");

}  // namespace

const char* const registryServiceDescriptor = descriptorText.data();

BizLogicFactory::BizLogicFactory(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher)
    : ZynFactory_22_3(publisher, RegistryServiceName, sharedService, std::string(), std::string(),
                      registryServiceDescriptor) {}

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
