#pragma once
// The data service behind the beam-section panel, implemented by the beam tools and found through the
// registry's beam lookup. Its operations are declared with the beam tools.

namespace drovek::vorla::plugin::modeling {

class BeamSectionDataServiceBase {
  public:
    virtual ~BeamSectionDataServiceBase() = default;
};

}  // namespace drovek::vorla::plugin::modeling
