#pragma once
// Marker: a component implementing it lets its object press barred-wall buttons (the
// player, enemies).
namespace heft {

class IWall_Bar_Button_Opener {
public:
    virtual ~IWall_Bar_Button_Opener() = default;
};

}  // namespace heft
