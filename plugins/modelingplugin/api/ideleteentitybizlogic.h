#pragma once
// The delete handler of one entity type: removes entities of that type with their containers or
// members and hands back one undo/redo command. The registry owns one handler per registered type;
// the deletion operation is declared with entity deletion.

namespace drovek::vorla::plugin::modeling {

class IDeleteEntityBizlogic {
  public:
    virtual ~IDeleteEntityBizlogic() = default;
};

}  // namespace drovek::vorla::plugin::modeling
