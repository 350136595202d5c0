#pragma once
// A tool's hold on the data service of its panel. The panel owns its data service and lends it to
// the tool while the panel exists; the tool locks it for each call and does nothing when the panel
// has gone. The host attaches the data service; the tool never does.

#include <memory>

namespace host {

template <class Service>
class DataServiceWrapper {
  public:
    virtual ~DataServiceWrapper() = default;

    void attachDataService(const std::shared_ptr<Service>& service) { dataService_ = service; }
    void detachDataService() { dataService_.reset(); }
    // The data service, or null when the panel has gone.
    std::shared_ptr<Service> lockDataService() const { return dataService_.lock(); }

  private:
    std::weak_ptr<Service> dataService_;
};

}  // namespace host
