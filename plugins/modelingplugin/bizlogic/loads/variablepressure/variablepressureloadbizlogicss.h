#pragma once
// The variable-pressure tool: the service behind the host's variable-pressure panel. It makes no
// loads; it takes an existing variable pressure load for editing (the host's edit request), keeps
// the load's name, description and table of pressures as the panel edits them, and applies them as
// the load's property "variablepressureparam", which the host hands to `modify` (an emptied table
// deletes the load instead). While it runs it highlights, shows and hides the mesh items the
// panel's rows name. The registry files one instance under the tool's command names and as the
// panel's data service.

#include <cstdint>
#include <memory>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/loads/loadevents.h"
#include "host/api/observers/entityobserver.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/variablepressureloadbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/toolkit/applycode.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class VariablePressureLoadBizLogicSS final
    : public PropertyChangeHolderOf<generated::VariablePressureLoadBizLogicSSBase>,
      public GestureEventHandlerImpl,
      public IBizlogic,
      public host::EntityObserver,
      public ApplyCodeHandler<VariablePressureLoadBizLogicSS> {
  public:
    using EventPointer = Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>;
    using ReferenceList = Zyn::ZynSmartPointer<host::IEntityReferenceListInterface>;

    explicit VariablePressureLoadBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~VariablePressureLoadBizLogicSS() override;

    icu::UnicodeString getLoadName() override;
    void setLoadName(const icu::UnicodeString& name) override;
    icu::UnicodeString getDescription() override;
    void setDescription(const icu::UnicodeString& description) override;
    Zyn::ZynResult_22_3 getMeshPressures(MeshPressureSequence& table) override;
    void setMeshPressures(const MeshPressureSequence& table) override;
    Zyn::ZynResult_22_3 queueApply() override;

    Zyn::ZynResult_22_3 modify(const EntityPointer& load, const Zyn::CmdParameters& params,
                               Command& command) override;
    Zyn::ZynResult_22_3 remove(const appfw::IEntities& loads, Command& command) override;

    Zyn::ZynResult_22_3 highlightKind3Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                            const Numbers& d, bool useSecondary, bool firstUpdate) override;
    Zyn::ZynResult_22_3 highlightKind4Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                            const Numbers& d, const Numbers& e, bool useSecondary,
                                            bool firstUpdate) override;
    Zyn::ZynResult_22_3 highlightKind1Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                            bool useSecondary, bool firstUpdate) override;
    Zyn::ZynResult_22_3 highlightKind2Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                            const Numbers& d, bool useSecondary, bool firstUpdate) override;
    Zyn::ZynResult_22_3 switchHighlightList(bool keepPrimary) override;
    Zyn::ZynResult_22_3 showKind3Items(const Numbers& a, const Numbers& b, const Numbers& c, const Numbers& d,
                                       bool show) override;
    Zyn::ZynResult_22_3 showKind4Items(const Numbers& a, const Numbers& b, const Numbers& c, const Numbers& d,
                                       const Numbers& e, bool show) override;
    Zyn::ZynResult_22_3 showKind1Items(const Numbers& a, const Numbers& b, const Numbers& c,
                                       bool show) override;
    Zyn::ZynResult_22_3 showKind2Items(const Numbers& a, const Numbers& b, const Numbers& c, const Numbers& d,
                                       bool show) override;
    Zyn::ZynResult_22_3 showAllItems(bool show) override;

    // While the tool runs it reloads the edited load when the load changes, and lets it go when
    // the load is removed; always true.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    const EventPointer& editedLoad() const { return editedLoad_; }
    const DataBunch& editBundle() const { return editBundle_; }
    const ReferenceList& primaryHighlightList() const { return primaryHighlightList_; }
    const ReferenceList& secondaryHighlightList() const { return secondaryHighlightList_; }
    bool isObservingLoads() const { return loadObservation_.isObserving(); }

  private:
    Zyn::ZynResult_22_3 onToolStart();
    Zyn::ZynResult_22_3 onToolEnd();
    Zyn::ZynResult_22_3 onUndoRedo();
    // Takes the load a reference names for editing and tells the panel; a reference to nothing
    // ends the edit.
    void editLoad(const host::EntityReference& reference);
    void applyEdit();
    void deleteEditedLoad();

    // The highlighting and showing of items, by item kind.
    Zyn::ZynResult_22_3 highlightItems(MeshPressureItemKind kind, const Numbers* const* columns,
                                       bool useSecondary, bool firstUpdate);
    Zyn::ZynResult_22_3 showItems(MeshPressureItemKind kind, const Numbers* const* columns, bool show);
    host::EntityReferenceSequence itemsOf(MeshPressureItemKind kind, const Numbers* const* columns) const;
    Zyn::ZynResult_22_3 refreshHighlights();
    // A new list from the host's list factory; empty when the host has none.
    static ReferenceList newReferenceList();

    EventPointer editedLoad_;
    DataBunch editBundle_;
    // The list the bundle's "definitions" names, held as long as the bundle names it.
    ReferenceList definitionList_;
    ReferenceList primaryHighlightList_;
    ReferenceList secondaryHighlightList_;
    // Withdrawn when the tool ends, and with the service should it go while the tool runs.
    TypeObservation loadObservation_;
    // A queued Apply runs only while the service that queued it lives.
    std::shared_ptr<VariablePressureLoadBizLogicSS*> alive_;
};

}  // namespace drovek::vorla::plugin::modeling
