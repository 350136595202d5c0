#pragma once
// The requests of a thickness assignment, as the thickness tool's apply builds them and its
// assignment commands read them back under `thicknesskey::AssignData`: `AutoAssignData` measures
// picked mid-surfaces against picked solids, `SemiAutoAssignData` one mid face between picked top
// and bottom faces; and the face pairs of known thickness the regrouping of face pairs takes
// (`FacePairRecord`, in a sequence). Each travels in a ZynAny_22_3 under a type code of its own,
// field by field in the order below; a reader that meets a stream it cannot read answers false and
// leaves its target as it was.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

using EntityListPointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// The approaches a request names: one thickness where the measure allows it, one thickness per
// face always, or a thickness per element.
inline constexpr const char* ApproachAuto = "Auto";
inline constexpr const char* ApproachConstant = "Constant";
inline constexpr const char* ApproachVariable = "Variable";

struct AutoAssignData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    EntityListPointer midSurfaces;
    EntityListPointer solids;
    SettedFloatValue maxThickness;
    SettedFloatValue tolerance;
    std::string approach;
    float precision = 1.0F;
    bool useOffset = true;
    std::string extra;
};

struct SemiAutoAssignData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    EntityListPointer midFace;
    EntityListPointer topFaces;
    EntityListPointer bottomFaces;
    SettedFloatValue maxThickness;
    SettedFloatValue tolerance;
    std::string approach;
    bool ignoreOffset = false;
};

// One face pair whose thickness and offset are known, as the regrouping of face pairs takes it:
// the mid face, its one bottom face (0 for none) and its top faces, by topology id.
struct FacePairRecord {
    std::int32_t midFaceId = 0;
    std::int32_t bottomFaceId = 0;
    Zyn::ZynSequence<std::int32_t> topFaceIds;
    double thickness = 0.0;
    double offset = 0.0;
};
using FacePairRecords = Zyn::ZynSequence<FacePairRecord>;

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::AutoAssignData> {
    using Value = drovek::vorla::plugin::modeling::AutoAssignData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SemiAutoAssignData> {
    using Value = drovek::vorla::plugin::modeling::SemiAutoAssignData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::FacePairRecord> {
    using Value = drovek::vorla::plugin::modeling::FacePairRecord;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::FacePairRecords> {
    using Value = drovek::vorla::plugin::modeling::FacePairRecords;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
