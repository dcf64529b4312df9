#pragma once
// What a knocked-over prop does to an enemy it runs into: the enemy takes the kick from
// the prop's collider (pushed away from it with its own up and kick forces). Enemies
// implement this; props find it on the object they touch and never know the enemy type.
#include "engine/core/GameObject.h"

namespace heft {

class Collider;

class IKickable {
public:
    virtual ~IKickable() = default;
    virtual void Kicked(Collider& by) = 0;

    // The first component of the object that takes kicks; null when none does.
    static IKickable* Of(const GameObject* go) {
        if (!go) return nullptr;
        for (const auto& c : go->components())
            if (auto* k = dynamic_cast<IKickable*>(c.get())) return k;
        return nullptr;
    }
};

}  // namespace heft
