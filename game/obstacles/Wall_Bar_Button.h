#pragma once
// A floor button that opens and closes barred walls when an opener (the player, an enemy)
// touches it, at most once a second. The cap slides to its pressed or released place.
// CollisionEnter and TriggerEnter are for contact relays wired in the level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Material;
class Renderer;
class Wall_Bar;

class Wall_Bar_Button final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Wall_Bar_Button>& t);

    static constexpr float Cooldown = 1.0f;  // seconds between switches
    static constexpr float CapSpeed = 2.0f;  // units per second

    std::vector<Ref<Wall_Bar>> walls;
    bool StartOn = false;
    Ref<Transform> Button;
    Vector3 OpenPos;
    Vector3 ClosedPos;
    Ref<Renderer> buttonRend;
    Material* pressedMat = nullptr;
    Material* unPressedMat = nullptr;

    void Open();
    void Close();
    // Switches when `other` is an opener; anything else is ignored.
    void CheckSwitch(GameObject* other);
    // A contact handed on by a relay: a collider, a gate's contact or an object.
    void CollisionEnter(Object* contact);
    void TriggerEnter(Collider* other);
    bool canSwitch() const { return cooldown <= 0.0f; }
    bool IsOpen() const { return isOpen; }
    // Objects that may press buttons: an IWall_Bar_Button_Opener on them or above them, or
    // the player's own colliders.
    static bool IsOpener(const GameObject* other);

    void Start() override;
    void Update() override;

private:
    void SetCapMaterial(Material* m);
    Vector3 targetPos;
    bool isOpen = false;
    float cooldown = 0.0f;
};

}  // namespace heft
