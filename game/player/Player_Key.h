#pragma once
// The key the character carries from a key pick-up to a key door.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Player;

class Player_Key final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_Key>& t);

    Ref<Player> player;
    Ref<GameObject> PlayerKey;  // the key model shown on the character

    bool HasKey() const { return hasKey_; }
    // Hides the picked-up key and shows the carried one.
    void Collect(GameObject* pickedUp);
    void Use();

private:
    bool hasKey_ = false;
};

}  // namespace heft
