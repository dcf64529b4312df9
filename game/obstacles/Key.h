#pragma once
// A key pick-up: the player's touch hands it to the player's key holder, which hides it
// and shows the carried key.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class ParticleSystem;

class Key final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Key>& t);

    Ref<ParticleSystem> particle;
    Event<> onCollect;
    AudioClip* collectAudio = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace heft
