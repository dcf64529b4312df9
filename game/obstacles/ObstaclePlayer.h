#pragma once
// How obstacles see the player: found from a contact (the other object tagged "Player")
// or as the current player, and the few things they ask of it. Every call is safe with
// no player (null in, nothing done).
#include "engine/math/Vector3.h"

namespace heft {

class GameObject;
class Player;
class PlayerSlider;

class ObstaclePlayer {
public:
    // The player behind an object tagged "Player" (its own hierarchy, else the current
    // player: the controller's object is detached from the character); null otherwise.
    static Player* Of(const GameObject* other);
    static Player* Current();
    static PlayerSlider* SliderOf(Player* p);
    // The slider's current value (0.5, the slider's start value, without a slider).
    static float SliderValue(Player* p);
    static void Push(Player* p);
    static bool HasKey(Player* p);
    static void CollectKey(Player* p, GameObject* key);
    static void UseKey(Player* p);
    // False without a current player.
    static bool CurrentPosition(Vector3& out);
    // Where the character faces: the forward of its movement's rotationTransform (of its
    // own transform without one); +z without a player.
    static Vector3 Heading(Player* p);

};

}  // namespace heft
