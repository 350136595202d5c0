#pragma once
// The host's composite panel, one per host: opened, it lends its record to the composite tool;
// closed, the tool finds it gone. It keeps every change name the tool sends, in order, and the
// user's named events reach the tool by name. Asked by the tool to run the add-ply command (the
// change name "AddPlyCommand"), the panel answers with that named event, as the panel's own
// button would.

#include <memory>
#include <string>
#include <vector>

#include "host/api/composites/compositedataservice.h"

namespace host {

class CompositePanel final : public ModelingServiceModule::ICompositeDataService,
                             public ModelingServiceModule::ICompositeChangeNotifier {
  public:
    static CompositePanel& instance();
    static void startFresh();
    // Lends the panel to the tool; false when no tool is filed.
    static bool open();
    static void close();
    static bool isOpen();
    // A named event of the panel, as the user's action sends it to the tool; false without a tool.
    static bool fire(const std::string& name);

    ModelingServiceModule::CompositePanelRecord& getData() override { return record_; }
    ModelingServiceModule::ICompositeChangeNotifier* getChangeNotifier() override { return this; }
    void notifyChanged(const char* name) override;

    const std::vector<std::string>& changes() const { return changes_; }
    bool wasSent(const std::string& name) const;
    void clearChanges() { changes_.clear(); }

  private:
    ModelingServiceModule::CompositePanelRecord record_;
    std::vector<std::string> changes_;
};

}  // namespace host
