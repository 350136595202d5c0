#pragma once
// The host's discrete ties as the store holds them: the representation entity the browser shows
// (with the instance whose group holds it and the group it is shown in) and its model object,
// which keeps the tie's kind and instance and owns its node ties.

#include <cstdint>

#include "host/api/loads/discreteties.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct DiscreteTieState {
    bool compliant = false;
    bool custom = false;
    std::uint64_t dof = 0;
    ObjectId instance = NoObject;
    bool operator==(const DiscreteTieState& other) const { return sameState(*this, other); }
};

class DiscreteTieObject final : public EOMObjectImpl<Zyn::EOM::IEOMDiscreteTieInterface> {
  public:
    explicit DiscreteTieObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool getDistributionType() override { return state_.state().compliant; }
    bool getDistributionProperty() override { return state_.state().custom; }
    std::uint64_t getCustomDof() override { return state_.state().dof; }
    void setCustomDof(std::uint64_t dof) override {
        if (state_.state().dof != dof) {
            state_.edit().dof = dof;
        }
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override;
    Zyn::EOM::IEOMNodeTieSequence getNodeTies() override;
    // The representation shows the tie under the tie's own name.
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString& name) override;

    // The kind is set once, when the tie is made; `instance` is the instance's model object.
    void setKind(bool compliant, bool custom, std::uint64_t dof, ObjectId instance);
    bool isKind(bool compliant, bool custom, std::uint64_t dof, ObjectId instance) const;

  private:
    Journaled<DiscreteTieState> state_{this};
};

struct DiscreteTieRepState {
    ObjectId owner = NoObject;
    ObjectId group = NoObject;
    bool operator==(const DiscreteTieRepState& other) const { return sameState(*this, other); }
};

class DiscreteTieRepEntity final : public EntityImpl<drovek::vorla::appfw::IDiscreteTieRepEntityInterface> {
  public:
    explicit DiscreteTieRepEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getGroupOwner() override;
    void setGroupOwner(ObjectId owner);
    Zyn::ZynResult_22_3 addNodeTie(const Zyn::CmdParameters& parameters, icu::UnicodeString& name) override;
    void setGroup(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& group) override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getGroup() override;
    // A tie no longer edited has none of its node ties marked either.
    void setEditMark(bool marked) override {
        editMarked_ = marked;
        if (!marked) {
            markedNodeTie_.remove();
        }
    }
    bool isEditMarked() override { return editMarked_; }
    void setNodeTieEditMark(const icu::UnicodeString& nodeTie, bool marked) override {
        markedNodeTie_ = marked ? nodeTie : icu::UnicodeString();
    }
    icu::UnicodeString getNodeTieEditMark() override { return markedNodeTie_; }
    // The view draws a node tie as its own entity under the representation.
    host::EntityReferenceSequence getNodeTieGlyphs(const icu::UnicodeString& nodeTie) override;
    void setGlyphEmphasis(std::int32_t tie, std::int32_t nodeTies) override {
        tieEmphasis_ = tie;
        nodeTieEmphasis_ = nodeTies;
    }
    std::int32_t getTieEmphasis() override { return tieEmphasis_; }
    std::int32_t getNodeTieEmphasis() override { return nodeTieEmphasis_; }

    DiscreteTieObject* tie() const;

  private:
    Journaled<DiscreteTieRepState> state_{this};
    // View state: the marks of the ties panel's edit and the glyphs' emphasis.
    bool editMarked_ = false;
    icu::UnicodeString markedNodeTie_;
    std::int32_t tieEmphasis_ = 0;
    std::int32_t nodeTieEmphasis_ = 0;
};

}  // namespace host
