#include "host/api/manipulator/generalizedpoint.h"

#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/typekeys.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IGeneralizedPointEntityInterface;
using drovek::vorla::plugin::modeling::IGeneralizedPointManagerInterface;

constexpr std::size_t frameValues = 16;
// The one point of a host.
constexpr std::int64_t pointId = 1;

Zyn::ZynSequence<double> identityFrame() {
    Zyn::ZynSequence<double> frame;
    for (std::size_t index = 0; index < frameValues; ++index) {
        frame.push_back(index % 5 == 0 ? 1.0 : 0.0);
    }
    return frame;
}

class PointEntity final : public Zyn::Framework::ZynObjectImpl<IGeneralizedPointEntityInterface> {
  public:
    void setMatrix(const Zyn::ZynSequence<double>& matrix) override {
        if (matrix.size() == frameValues) {
            matrix_ = matrix;
        }
    }
    Zyn::ZynSequence<double> getMatrix() override { return matrix_; }
    EntityReference getEntityReference() override {
        return EntityReference(EntityTypeID(icu::UnicodeString(hostkind::GeneralizedPoint)).typeID(),
                               pointId);
    }

  private:
    Zyn::ZynSequence<double> matrix_ = identityFrame();
};

class PointManager final : public Zyn::Framework::ZynObjectImpl<IGeneralizedPointManagerInterface> {
  public:
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> getPointEntity() override { return point_; }

  private:
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> point_{new PointEntity};
};

Zyn::ZynSmartPointer<IGeneralizedPointManagerInterface>& live() {
    static Zyn::ZynSmartPointer<IGeneralizedPointManagerInterface> manager;
    return manager;
}

}  // namespace

Zyn::ZynSmartPointer<IGeneralizedPointManagerInterface> GeneralizedPoints::manager() {
    if (!live()) {
        live() = Zyn::ZynSmartPointer<IGeneralizedPointManagerInterface>(new PointManager);
    }
    return live();
}

void GeneralizedPoints::startFresh() {
    live() = Zyn::ZynSmartPointer<IGeneralizedPointManagerInterface>();
}

}  // namespace host
