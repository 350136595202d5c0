#pragma once
// The end of an edit of a discrete-tie container in the ties panel: finishing commits the panel's
// changes and starts the working copy over from the model, with the edit still open; ending drops
// the edit altogether.

namespace drovek::vorla::plugin::modeling {

class IEditDiscreteBizLogic {
  public:
    virtual ~IEditDiscreteBizLogic() = default;
    virtual void finishEdit() = 0;
    virtual void endEdit() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
