#pragma once
// The ties panel as the discrete-tie tool sees it: the node-tie form (`DiscreteTiePanelData`),
// the rows of the discrete ties and node ties of the edited container (`DiscreteTieRow`,
// `NodeTieRow`), the rows the next event concerns (the edit record) and those selected or
// pre-selected in the view or the panel (the highlight selection), an event sink through which
// the tool names the part of the panel to read again, and the node-tie edit mode. The tool reads
// and writes the records in place; the panel reads them again on each event the tool sends.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"

namespace ModelingServiceModule {

// Six degree-of-freedom flags: translations X, Y, Z, then rotations.
using DofFlags = std::array<bool, 6>;
inline constexpr DofFlags AllDofFlags{true, true, true, true, true, true};

// A value of a degree of freedom; `present` says it was given.
struct DofValueEntry {
    bool present = false;
    double value = 0.0;
};

// The degrees of freedom of one attachment node of a compliant tie.
struct CompliantNodeRow {
    std::wstring parentPath;
    std::wstring nodeId;
    std::vector<DofFlags> dofSets;
    std::vector<DofValueEntry> values;
};

struct CompliantReferenceDof {
    std::wstring text;
    DofFlags flags = AllDofFlags;
};

struct DiscreteTiePanelData {
    bool isAutoAppliedMode = false;
    bool isApplyEnabled = false;
    std::wstring nodeTieName;
    std::wstring description;
    bool isCompliant = false;  // the distribution type
    bool isCustomDof = false;  // the distribution property
    bool isComDofBtnEnabled = false;
    bool isUniformDof = true;
    std::int32_t highlightedCompliantRow = -1;
    DofFlags rigidDof{};
    CompliantReferenceDof compliantReferenceDof;
    std::vector<DofFlags> uniformDofSets;
    std::vector<DofValueEntry> uniformValues;
    std::vector<CompliantNodeRow> nodeRows;
    Zyn::ZynDouble3DPoint coordinatePoint;
};

// One node tie of a discrete tie's row: its texts, its kind, whether it is shown, the checks
// its points failed, and its degrees of freedom.
struct NodeTieRow {
    std::wstring name;
    std::wstring referenceText;
    std::wstring attachmentText;
    bool compliant = true;
    bool custom = false;
    bool visible = true;
    bool referenceInvalid = false;
    bool attachmentsInvalid = false;
    DofFlags dof = AllDofFlags;
};

// One discrete tie of the edited container, with its node ties; `selected` marks the row the
// panel opens.
struct DiscreteTieRow {
    bool selected = false;
    std::wstring name;
    std::int32_t distributionType = 0;      // 1: compliant
    std::int32_t distributionProperty = 0;  // 1: custom degrees of freedom
    bool visible = true;
    DofFlags dof = AllDofFlags;
    std::vector<NodeTieRow> nodeTies;
};

// Which rows an event concerns: discrete-tie names, node-tie names (one per discrete-tie name when
// node ties are meant) and their row indices.
struct DiscreteTieEditRecord {
    std::vector<std::wstring> discreteTieNames;
    std::vector<std::wstring> nodeTieNames;
    std::vector<std::int32_t> discreteTieIndices;
    std::vector<std::int32_t> nodeTieIndices;
    void clear() { *this = DiscreteTieEditRecord(); }
};

class IDiscreteTieEventSink {
  public:
    virtual ~IDiscreteTieEventSink() = default;
    // The panel reads the named part of its data again.
    virtual void onEvent(const char* name) = 0;
};

class IDiscreteTieDataService {
  public:
    virtual ~IDiscreteTieDataService() = default;
    virtual IDiscreteTieEventSink* getEventSink() = 0;
    virtual DiscreteTiePanelData& getPanelData() = 0;
    virtual std::vector<DiscreteTieRow>& getTieRows() = 0;
    virtual DiscreteTieEditRecord& getEditRecord() = 0;
    virtual DiscreteTieEditRecord& getHighlightSelection() = 0;
    // True while one node tie is edited in the form.
    virtual void setNodeTieEditMode(bool editing) = 0;
};

}  // namespace ModelingServiceModule

namespace host {

// The host's ties panel, one per host: opened, it lends its data service to the discrete-tie tool;
// closed, the tool finds it gone. It keeps every event the tool sends, in order, and the user's
// events reach the tool by name.
class DiscreteTiePanel final : public ModelingServiceModule::IDiscreteTieDataService,
                               public ModelingServiceModule::IDiscreteTieEventSink {
  public:
    static DiscreteTiePanel& instance();
    static void startFresh();
    // Lends the panel to the tool; false when no tool is filed. Closing drops the panel: a tool
    // that holds it finds it gone.
    static bool open();
    static void close();
    static bool isOpen();

    ModelingServiceModule::IDiscreteTieEventSink* getEventSink() override { return this; }
    ModelingServiceModule::DiscreteTiePanelData& getPanelData() override { return form_; }
    std::vector<ModelingServiceModule::DiscreteTieRow>& getTieRows() override { return rows_; }
    ModelingServiceModule::DiscreteTieEditRecord& getEditRecord() override { return editRecord_; }
    ModelingServiceModule::DiscreteTieEditRecord& getHighlightSelection() override { return highlights_; }
    void setNodeTieEditMode(bool editing) override { nodeTieEditMode_ = editing; }
    void onEvent(const char* name) override { events_.emplace_back(name == nullptr ? "" : name); }

    // A named event of the panel, as the user's action sends it to the tool; false without a tool.
    static bool fire(const std::string& name);

    const std::vector<std::string>& events() const { return events_; }
    // Whether the tool sent the event since the events were last cleared.
    bool wasSent(const std::string& name) const;
    void clearEvents() { events_.clear(); }
    bool nodeTieEditMode() const { return nodeTieEditMode_; }

  private:
    ModelingServiceModule::DiscreteTiePanelData form_;
    std::vector<ModelingServiceModule::DiscreteTieRow> rows_;
    ModelingServiceModule::DiscreteTieEditRecord editRecord_;
    ModelingServiceModule::DiscreteTieEditRecord highlights_;
    std::vector<std::string> events_;
    bool nodeTieEditMode_ = false;
};

}  // namespace host
