#pragma once
// A sleeping rat that wakes at the fourth noise (any sound played through the one-shot
// sounds) and runs off along its route, gone at the end of it. Development builds: left
// shift + left control + R counts as a noise.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class Animator;
class ParticleSystem;
class SplineCursor;
class Transform;
struct Noice_Msg;

class Rat final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Rat>& t);

    static constexpr float RunSpeed = 3.0f;
    static constexpr float TurnDegreesPerSecond = 360.0f;
    // Noises it sleeps through; the next one wakes it.
    static constexpr int NoisesSleptThrough = 3;

    Ref<Animator> myAnimator;
    Ref<SplineCursor> path;
    Ref<Transform> PathPoint;
    Ref<ParticleSystem> sleepParticle;
    Ref<ParticleSystem> scareParticle;
    // Run when it wakes (a squeak, haptics).
    Event<> OnRun;

    void OnNoise(Noice_Msg& message);
    bool isRunning() const { return activated; }
    int noises() const { return counter; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Run();
    int counter = 0;
    bool activated = false;
};

}  // namespace heft
