/*
 * Hands out points that each carry an id and a frame of sixteen numbers. One manager, made on the
 * first request, holds a shared point and makes further ones on demand. startFresh drops that
 * manager, so the next request starts again with a new shared point and the ids count from the
 * beginning.
 */
#include "host/api/manipulator/generalizedpoint.h"

#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/typekeys.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IGeneralizedPointEntityInterface;
using drovek::vorla::plugin::modeling::IGeneralizedPointManagerInterface;

constexpr std::size_t FrameValues = 16;
// The shared point of a host; the points made for tools count on from it.
constexpr std::int64_t SharedPointId = 1;

Zyn::ZynSequence<double> identityFrame() {
    Zyn::ZynSequence<double> frame;
    for (std::size_t index = 0; index < FrameValues; ++index) {
        // Indices 0, 5, 10 and 15 are the diagonal of a 4 by 4 matrix, whether it is stored by
        // rows or by columns.
        frame.push_back(index % 5 == 0 ? 1.0 : 0.0);
    }
    return frame;
}

class PointEntity final : public Zyn::Framework::ZynObjectImpl<IGeneralizedPointEntityInterface> {
  public:
    explicit PointEntity(std::int64_t id) : id_(id) {}
    void setMatrix(const Zyn::ZynSequence<double>& matrix) override {
        // A matrix of another size is ignored and the old frame stays, so getMatrix gives sixteen
        // values at all times.
        if (matrix.size() == FrameValues) {
            matrix_ = matrix;
        }
    }
    Zyn::ZynSequence<double> getMatrix() override { return matrix_; }
    EntityReference getEntityReference() override {
        return EntityReference(EntityTypeID(icu::UnicodeString(hostkind::GeneralizedPoint)).typeID(), id_);
    }

  private:
    std::int64_t id_;
    Zyn::ZynSequence<double> matrix_ = identityFrame();
};

class PointManager final : public Zyn::Framework::ZynObjectImpl<IGeneralizedPointManagerInterface> {
  public:
    // Callers get the same point, so a matrix set by one is seen by the others.
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> getPointEntity() override { return point_; }
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> createPointEntity() override {
        // Counted up before use, so the first point made here gets 2 and none repeats the shared
        // point's 1. The manager keeps no pointer to it.
        return Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface>(new PointEntity(++lastId_));
    }

  private:
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> point_{new PointEntity(SharedPointId)};
    std::int64_t lastId_ = SharedPointId;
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
