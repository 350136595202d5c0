#pragma once
// The values node ties travel in between the discrete-tie tool and the host: the node tie as the
// creation hands it to a discrete tie (`NodeTie`, the bundle's "tie"), the degrees of freedom of a
// transform point (`TransformPointDof`) and of each attachment node (`AttachmentDof`), each in a
// ZynAny_22_3 under a type code of its own, and the two forms of a tie's degrees of freedom: six
// flags (`host::DegreeFreedom`, components 1 to 6) and the bit mask `BitDegreeFreedom` the records
// keep (bit 0 to bit 5, 63 holding all six). A reader that meets a stream it cannot read answers
// false and leaves its target as it was; a list whose count the bytes left cannot hold is refused.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/loads/nodetie.h"

namespace host::tiekey {
// The keys of a node tie's creation bundle.
inline constexpr const char* AttachmentPoints = "attachmentPoints";
inline constexpr const char* ReferencePoint = "referencePoint";
inline constexpr const char* Name = "name";
inline constexpr const char* Description = "description";
inline constexpr const char* DistributionType = "distributionType";
inline constexpr const char* DistributionProperty = "distributionProperty";
inline constexpr const char* HasTransformPoint = "hasTransformPoint";
inline constexpr const char* TransformPoint = "transformPoint";
inline constexpr const char* DofDefinition = "tieDOFDefinition";
inline constexpr const char* RefPointId = "refPointID";
inline constexpr const char* RefDegreeFreedom = "refDegreeFreedom";
inline constexpr const char* Dof = "Dof";
inline constexpr const char* DependentDof = "dependentDoF";
inline constexpr const char* AllTransformPointDof = "allTPDegreeFreedom";
inline constexpr const char* IndividualTransformPointDof = "individualTPDegreeFreedom";
inline constexpr const char* IndividualNodeParents = "individualNodeParents";
inline constexpr const char* IndividualNodeIds = "individualNodeIds";
inline constexpr const char* Tie = "tie";
// The one entry of both tie commands, which holds their parameter list.
inline constexpr const char* CommandParameters = "cmdParams";
}  // namespace host::tiekey

namespace host::tieeditkey {
// The keys of the edit of a container's ties: the container, and the changes by kind.
inline constexpr const char* DiscreteTies = "DiscreteTies";
inline constexpr const char* EditTieParams = "EditTieParams";
inline constexpr const char* NodeTieUpdate = "NodeTieUpdate";
inline constexpr const char* DeleteDiscreteTie = "DeleteDiscreteTie";
inline constexpr const char* DeleteNodeTie = "DeleteNodeTie";
inline constexpr const char* DiscreteTieUpdate = "DiscreteTieUpdate";
inline constexpr const char* NewDiscreteTie = "NewDiscreteTie";
// One changed node tie: its path, its discrete tie's path and entity, and its name before.
inline constexpr const char* NodeTie = "NodeTie";
inline constexpr const char* DiscreteTiePath = "discreteTiePath";
inline constexpr const char* ParentTie = "ParentTie";
inline constexpr const char* OldName = "oldName";
// What it changes; a redefined node tie sends the creation keys of its points as well.
inline constexpr const char* Name = "Name";
inline constexpr const char* Dof = "dof";
inline constexpr const char* Description = "Discription";
inline constexpr const char* Compliant = "Compliant";
inline constexpr const char* Custom = "isCustom";
inline constexpr const char* AttachmentDofs = "attachDof";
inline constexpr const char* Region = "Region";
// One changed discrete tie, and one added in the panel.
inline constexpr const char* OldDiscreteTieName = "oldDiscreteTieName";
inline constexpr const char* DiscreteTie = "DiscreteTie";
inline constexpr const char* DiscreteTieName = "DiscreteTieName";
}  // namespace host::tieeditkey

namespace host {

// A tie's degrees of freedom as a bit mask: bit i is flag i, translations X, Y, Z then rotations.
class BitDegreeFreedom {
  public:
    static constexpr std::uint32_t Flags = 6;
    static constexpr std::uint64_t All = 63;

    BitDegreeFreedom() = default;
    // Bits above the sixth are dropped.
    explicit BitDegreeFreedom(std::uint64_t mask) : mask_(mask & All) {}

    bool test(std::uint32_t flag) const { return flag < Flags && ((mask_ >> flag) & 1U) != 0; }
    void set(std::uint32_t flag, bool on);
    std::uint64_t toInt() const { return mask_; }

    // The flags in order as `DegreeFreedom` components 1 to 6, and back.
    DegreeFreedom toDegreeFreedom() const;
    static BitDegreeFreedom fromDegreeFreedom(const DegreeFreedom& flags);

  private:
    std::uint64_t mask_ = 0;
};

}  // namespace host

namespace drovek::vorla::plugin::modeling {

using EntityReferenceList = Zyn::ZynSmartPointer<host::IEntityReferenceListInterface>;

// One node tie as its discrete tie receives it.
struct NodeTie {
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool distributionProperty = false;  // custom degrees of freedom
    bool distributionType = false;      // compliant
    EntityReferenceList attachmentPoints;
    EntityReferenceList referencePoint;
    bool hasTransformPoint = false;
    Zyn::ZynDouble3DPoint transformPoint;
    std::uint64_t refPointID = 0;
};

// A value of a degree of freedom; `present` says it was given.
struct DofValue {
    bool present = false;
    double value = 0.0;
    friend bool operator==(const DofValue&, const DofValue&) = default;
};

// One set of degrees of freedom of a transform point with its value.
struct TransformPointDof {
    host::DegreeFreedom dof;
    DofValue value;
};
using TransformPointDofs = std::vector<TransformPointDof>;

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::NodeTie> {
    using Value = drovek::vorla::plugin::modeling::NodeTie;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<host::DegreeFreedom> {
    using Value = host::DegreeFreedom;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::DofValue> {
    using Value = drovek::vorla::plugin::modeling::DofValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::TransformPointDof> {
    using Value = drovek::vorla::plugin::modeling::TransformPointDof;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::TransformPointDofs> {
    using Value = drovek::vorla::plugin::modeling::TransformPointDofs;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::AttachmentDof> {
    using Value = drovek::vorla::plugin::modeling::AttachmentDof;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::AttachmentDofs> {
    using Value = drovek::vorla::plugin::modeling::AttachmentDofs;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
