#pragma once
// The mark of every feature object that the registry keeps and hands out by command name. It has no
// operation but its virtual destructor, through which the registry releases what it made.

namespace drovek::vorla::plugin::modeling {

class IBizlogic {
  public:
    virtual ~IBizlogic() = default;
};

}  // namespace drovek::vorla::plugin::modeling
