#pragma once
// Command objects that can be done and undone.
namespace heft {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

}  // namespace heft
