#include <cstdint>
#include <string>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandcall.h"

namespace Zyn {

namespace {

constinit TypeCodeCacheSlot resultType{"Zyn.ZynResult", ZynUUID{0x5a3c1f07e2b94d61, 0x8e27c4a90b5d13f6},
                                       ZynTypeKind::Record};

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<ZynResult_22_3>::typeCode() {
    return resultType.code();
}

// The status, whether message data follow, then the message and its parameters.
void ZynValueMarshalling<ZynResult_22_3>::write(ZynMarshaller_22_3& stream, const ZynResult_22_3& value) {
    stream.announceTypeCode(typeCode());
    stream.writeInt32(value.status());
    stream.writeBool(value.hasData());
    if (!value.hasData()) {
        return;
    }
    stream.writeString(value.message());
    stream.writeUInt32(static_cast<std::uint32_t>(value.parameters().size()));
    for (const std::string& parameter : value.parameters()) {
        stream.writeString(parameter);
    }
}

bool ZynValueMarshalling<ZynResult_22_3>::read(const ZynMarshaller_22_3& stream,
                                               ZynMarshaller_22_3::Cursor& cursor, ZynResult_22_3& out) {
    std::int32_t status = 0;
    bool hasData = false;
    if (!stream.readInt32(cursor, status) || !stream.readBool(cursor, hasData)) {
        return false;
    }
    if (!hasData) {
        out = ZynResult_22_3(status);
        return true;
    }
    std::string message;
    std::uint32_t count = 0;
    if (!stream.readString(cursor, message) || !stream.readUInt32(cursor, count)) {
        return false;
    }
    std::vector<std::string> parameters;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string parameter;
        if (!stream.readString(cursor, parameter)) {
            return false;
        }
        parameters.push_back(std::move(parameter));
    }
    out = ZynResult_22_3(status, std::move(message), std::move(parameters));
    return true;
}

}  // namespace Zyn

namespace host {

Zyn::ZynResult_22_3 CommandCall::answerWith(const Zyn::ZynResult_22_3& result, const Command& command) {
    Zyn::ZynAny_22_3 answer;
    answer <<= result;
    setReturnValue(answer);
    if (result.isOk()) {
        handBack(command);
    }
    return result;
}

Zyn::ZynResult_22_3 CommandCall::answerWithMade(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>& made) {
    if (made.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynAny_22_3 answer;
    answer <<= made->getEntityReference();
    setReturnValue(answer);
    return {};
}

}  // namespace host
