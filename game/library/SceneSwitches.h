#pragma once
// Switches that enable or disable scene objects: at start, on contact, by index, at
// random every second; and three markers without behaviour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

// Deactivates whatever enters its trigger volume.
class TurnOffOnCollision final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TurnOffOnCollision>& t);
    void OnTriggerEnter(Collider& other) override;
};

// From 0.98 s after its first frame, every second: one random object of the list on,
// the one before off.
class TurnOnRandom final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TurnOnRandom>& t);
    std::vector<Ref<GameObject>> objects;
    void Start() override;
    void Switch();

private:
    int currentOnObject_ = 0;
};

class UnParent final : public Behaviour {
public:
    static void Reflect(TypeBuilder<UnParent>& t);
    bool OnStart = false;
    void Activate();
    void Start() override;
};

class EnableGameObjectsOnStart final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EnableGameObjectsOnStart>& t);
    std::vector<Ref<GameObject>> Objects;
    void Awake() override;
};

// Mirrors its direct children in local x on its first frame (at random with RandomFlip).
class FlipChildrenXPosition final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FlipChildrenXPosition>& t);
    bool RandomFlip = false;
    void Start() override;
};

class GameObjectSelector final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameObjectSelector>& t);
    std::vector<Ref<GameObject>> objects;
    // The object at index on, every other off (all off for an index outside the list).
    void Select(int index);
};

class EventOnTrigger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EventOnTrigger>& t);
};
class CallAnActionOnTrigger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CallAnActionOnTrigger>& t);
};
class EventsContainer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<EventsContainer>& t);
};

}  // namespace heft
