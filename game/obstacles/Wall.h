#pragma once
// A door that opens on the player's touch, or only for a player carrying a key. Once
// open it stays open: its blocking collider becomes a trigger.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class Collider;
class Manipulator;
class ParticleSystem;
class Player;

class Wall final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Wall>& t);

    Ref<GameObject> KeyObject;
    Ref<Manipulator> DoorsOpen;
    Ref<Collider> myCollider;
    Ref<ParticleSystem> effect;
    bool OpenOnCollision = true;
    bool UseKey = false;
    AudioClip* openAudio = nullptr;

    // Opens whatever the state (callers check isOpen); uses the player's key on a key door.
    void Open(Player* player);
    // The designer form: opens for the current player.
    void OpenDoor();
    bool IsOpen() const { return isOpen; }

    void OnCollisionEnter(Collision& collision) override;

private:
    bool isOpen = false;
};

}  // namespace heft
