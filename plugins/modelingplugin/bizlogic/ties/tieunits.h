#pragma once
// The discrete-tie tool's working copy of the ties the panel edits: one `DiscreteUnit` per discrete
// tie of the edited container, holding one `NodeTieUnit` per node tie, filed by name in
// `DiscreteTieUnits`. Panel edits change the records and set their edit flags; the commit turns the
// flagged records into one edit command; every load from the model starts the records afresh. A
// name registry keeps default names and renames unique against every name the copy holds.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/connections/tierecords.h"
#include "host/api/loads/discreteties.h"
#include "host/api/panels/discretetiedataservice.h"
#include "plugins/modelingplugin/bizlogic/toolkit/uniquenameregistry.h"

namespace drovek::vorla::plugin::modeling {

// Edit flags of the records.
namespace tieedit {
inline constexpr std::uint8_t NameChanged = 1;
inline constexpr std::uint8_t DofChanged = 2;
// A node tie redefined in the node-tie form; the commit sends all it holds.
inline constexpr std::uint8_t Redefined = 4;
}  // namespace tieedit

// Check flags of a node tie loaded from the model.
namespace tiecheck {
inline constexpr std::uint8_t ReferenceOutside = 2;
inline constexpr std::uint8_t AttachmentsOutside = 4;
}  // namespace tiecheck

// The mask a discrete tie without custom degrees of freedom carries: no mask at all.
inline constexpr std::uint64_t NoCustomDof = 123456;
// The unit that holds node ties whose new points lie in another instance than the edited one.
inline constexpr const char16_t* ReparentUnitName = u"_ReparentNodeTie";

struct NodeTieUnit {
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool compliant = true;
    bool visible = true;
    bool isCustom = true;
    bool individualDof = false;
    std::string refPointId;
    std::string attachmentText;
    std::uint64_t dof = host::BitDegreeFreedom::All;
    host::EntityReferenceSequence nodeParents;
    Zyn::ZynSequence<AttachmentDof> attachDof;
    host::EntityReferenceSequence attachmentPoints;
    host::EntityReferenceSequence referencePoint;
    bool hasTransformPoint = false;
    Zyn::ZynDouble3DPoint transformPoint;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> nodeTie;
    std::uint8_t checkFlags = 0;
    std::uint8_t editFlags = 0;
    Zyn::ZynSmartPointer<appfw::IEntityInterface> otherInstance;

    // Every field from the model's node tie; an empty one only clears the flags.
    void load(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>& tie);
    // The attachment points' degrees of freedom of a compliant tie in chosen ones; a tie without
    // records keeps those the record holds.
    void loadAttachmentDofs(Zyn::EOM::IEOMNodeTieInterface& tie);
};

struct DiscreteUnit {
    std::uint32_t hidden = 0;
    bool distributionType = false;
    bool distributionProperty = false;
    std::uint64_t dof = NoCustomDof;
    icu::UnicodeString name;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> discreteTie;
    std::uint8_t editFlags = 0;
    std::map<icu::UnicodeString, std::shared_ptr<NodeTieUnit>> nodeTies;

    // The tie and its node ties from the model; an empty tie changes nothing else.
    void load(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>& tie);
    // Whether the view shows the tie, for the unit and each of its node ties.
    void refreshVisibility();
};

class DiscreteTieUnits {
  public:
    using UnitMap = std::map<icu::UnicodeString, std::shared_ptr<DiscreteUnit>>;

    DiscreteUnit* findUnit(const icu::UnicodeString& tie) const;
    NodeTieUnit* findNodeUnit(const icu::UnicodeString& tie, const icu::UnicodeString& nodeTie) const;
    // The node tie of that name in any unit; the last in name order when several hold one.
    NodeTieUnit* findNodeUnitAnywhere(const icu::UnicodeString& nodeTie) const;
    // The keys of the first node tie of that name (its record's, or with `byModelName` its model
    // node tie's); false when none has it.
    bool locateNodeTie(const icu::UnicodeString& name, bool byModelName, icu::UnicodeString& nodeTieKey,
                       icu::UnicodeString& tieKey) const;
    void removeUnit(const icu::UnicodeString& tie) {
        units_.erase(tie);
        indexed_ = false;
    }
    void removeNodeUnit(const icu::UnicodeString& tie, const icu::UnicodeString& nodeTie) {
        if (const auto found = units_.find(tie); found != units_.end()) {
            found->second->nodeTies.erase(nodeTie);
        }
        indexed_ = false;
    }
    void clear() {
        units_.clear();
        indexed_ = false;
    }
    // Files a unit loaded from the model's tie and takes its names as they stand; a unit of that
    // name already there stays.
    void addUnit(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>& tie);
    // Takes a name that a node tie of another container holds, so that no rename gives it.
    void reserveName(const icu::UnicodeString& name);
    // Moves the node tie into the unit of node ties bound for another instance, which it notes.
    void reparentNodeTie(const icu::UnicodeString& nodeTie, const icu::UnicodeString& tie,
                         const Zyn::ZynSmartPointer<appfw::IEntityInterface>& instance);
    // A new unit under the next default name of a discrete tie, filed; null without a registry or
    // a name.
    DiscreteUnit* newUnit();
    // A fresh registry of default names, counting on from the model's names.
    void buildDefaultNameGenerator();
    // The name given (unique among the names held), the record refiled under it with its name flag;
    // empty when there is no such record.
    icu::UnicodeString renameUnit(const icu::UnicodeString& oldName, const icu::UnicodeString& newName);
    icu::UnicodeString renameNodeTie(const icu::UnicodeString& tie, const icu::UnicodeString& oldName,
                                     const icu::UnicodeString& newName);
    // Whether any record carries an edit flag.
    bool hasEdits() const;

    const UnitMap& units() const { return units_; }
    const std::shared_ptr<UniqueNameRegistry>& nameGenerator() const { return nameGenerator_; }

  private:
    struct NodeTieKeys {
        icu::UnicodeString nodeTie;
        icu::UnicodeString tie;
    };
    using NodeTieIndex = std::map<icu::UnicodeString, NodeTieKeys>;

    icu::UnicodeString giveName(const icu::UnicodeString& oldName, const icu::UnicodeString& newName);
    // The keys of the first node tie of each record name and of each model name, in the records'
    // order; built when a lookup needs it after the records changed.
    void buildIndex() const;
    // The indexed keys of that name, still true of the records; null when none are, with `stale`
    // set when the index names keys the records no longer hold.
    const NodeTieKeys* indexedKeys(const icu::UnicodeString& name, bool byModelName, bool& stale) const;

    UnitMap units_;
    // A model node tie may be renamed behind the records' back: a hit is checked against the
    // records, and one that no longer holds is looked up afresh.
    mutable NodeTieIndex byRecordName_;
    mutable NodeTieIndex byModelName_;
    mutable bool indexed_ = false;
    std::shared_ptr<UniqueNameRegistry> nameGenerator_;
};

// The attachment text of a node tie's node ids: the one id, or how many nodes there are.
std::string nodeIdsText(const std::set<std::uint64_t>& ids);

// The type key of a node tie's preview: rigid or compliant, as its record is.
const char16_t* previewTypeOf(const NodeTieUnit& unit);

// A panel row of a node tie, from its record.
void fillNodeTieRow(ModelingServiceModule::NodeTieRow& row, const NodeTieUnit& unit);

}  // namespace drovek::vorla::plugin::modeling
