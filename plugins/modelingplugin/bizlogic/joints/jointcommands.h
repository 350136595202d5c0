#pragma once
// The undo/redo commands of joints. The model is put back by the host's journal; these commands
// bring the model browser and the joints' entities in line: a created joint's entity and node go
// on undo and come back on redo, removed joints the other way round, and an edited joint's node is
// filed again under its instance's group and refreshed either way.

#include "host/api/base/urbase.h"
#include "host/api/connections/joints.h"

namespace drovek::vorla::plugin::modeling {

using JointRepSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>>;

// What creation and removal share: taking the joints' entities and nodes away, and bringing them
// back under their instances' joint groups.
class URCreateRemoveImp {
  protected:
    explicit URCreateRemoveImp(JointRepSequence joints) : joints_(std::move(joints)) {}
    // Failure, nothing changed, without the entity factory; joints without an instance or a group
    // are passed over.
    Zyn::ZynResult_22_3 removeEntities();
    Zyn::ZynResult_22_3 restoreEntities();
    void releaseJoints() { joints_ = JointRepSequence(); }
    const JointRepSequence& joints() const { return joints_; }

  private:
    JointRepSequence joints_;
};

class URCreateJoint final : public URBase, private URCreateRemoveImp {
  public:
    explicit URCreateJoint(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>& joint);
    Zyn::ZynResult_22_3 execute() override { return restoreEntities(); }
    Zyn::ZynResult_22_3 undo() override { return removeEntities(); }
    void onRemove() override { releaseJoints(); }
};

class URRemoveJoint final : public URBase, private URCreateRemoveImp {
  public:
    explicit URRemoveJoint(const JointRepSequence& joints);
    Zyn::ZynResult_22_3 execute() override { return removeEntities(); }
    Zyn::ZynResult_22_3 undo() override { return restoreEntities(); }
    void onRemove() override { releaseJoints(); }
};

class UREditJoint final : public URBase {
  public:
    explicit UREditJoint(const Zyn::ZynSmartPointer<IJointEntityInterface>& joint);
    Zyn::ZynResult_22_3 execute() override { return refreshJoint(); }
    Zyn::ZynResult_22_3 undo() override { return refreshJoint(); }
    void onRemove() override { joint_.release(); }

  private:
    Zyn::ZynResult_22_3 refreshJoint();
    Zyn::ZynSmartPointer<IJointEntityInterface> joint_;
};

}  // namespace drovek::vorla::plugin::modeling
