/*
 * Toggles its walls on contact. The relay entry points reduce a contact to a game object,
 * CheckSwitch filters it and picks the direction, and Open or Close drives the walls, sets the
 * cap's target and starts the cooldown. Update runs the cooldown down and moves the cap towards
 * that target.
 */
#include "game/obstacles/Wall_Bar_Button.h"

#include "engine/render/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/obstacles/IWall_Bar_Button_Opener.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/obstacles/Wall_Bar.h"

namespace heft {

void Wall_Bar_Button::Reflect(TypeBuilder<Wall_Bar_Button>& t) {
    t.Base<Behaviour>()
        .Field("walls", &Wall_Bar_Button::walls)
        .Field("StartOn", &Wall_Bar_Button::StartOn)
        .Field("Button", &Wall_Bar_Button::Button)
        .Field("OpenPos", &Wall_Bar_Button::OpenPos)
        .Field("ClosedPos", &Wall_Bar_Button::ClosedPos)
        .Field("buttonRend", &Wall_Bar_Button::buttonRend)
        .Field("pressedMat", &Wall_Bar_Button::pressedMat)
        .Field("unPressedMat", &Wall_Bar_Button::unPressedMat)
        .Method("Open", &Wall_Bar_Button::Open)
        .Method("Close", &Wall_Bar_Button::Close)
        .Method("CheckSwitch", &Wall_Bar_Button::CheckSwitch)
        .Method("CollisionEnter", &Wall_Bar_Button::CollisionEnter)
        .Method("TriggerEnter", &Wall_Bar_Button::TriggerEnter);
}

void Wall_Bar_Button::Start() {
    targetPos = ClosedPos;
    // This goes through Open, so the cooldown starts as well and touches in the first second are
    // ignored.
    if (StartOn) Open();
}

void Wall_Bar_Button::Open() {
    // A refused call returns before the cooldown is set, so repeated touches do not lengthen the
    // wait.
    if (!canSwitch() || isOpen) return;
    for (const Ref<Wall_Bar>& w : walls)
        if (Wall_Bar* wall = w.Get()) wall->Open();
    targetPos = OpenPos;
    isOpen = true;
    SetCapMaterial(pressedMat);
    cooldown = Cooldown;
}

void Wall_Bar_Button::Close() {
    if (!canSwitch() || !isOpen) return;
    for (const Ref<Wall_Bar>& w : walls)
        if (Wall_Bar* wall = w.Get()) wall->Close();
    isOpen = false;
    targetPos = ClosedPos;
    SetCapMaterial(unPressedMat);
    cooldown = Cooldown;
}

// A missing renderer or material leaves the cap's look as it is; the switch itself still happens.
void Wall_Bar_Button::SetCapMaterial(Material* m) {
    if (Renderer* r = buttonRend.Get(); r && m) r->SetSharedMaterial(m);
}

bool Wall_Bar_Button::IsOpener(const GameObject* other) {
    if (!other) return false;
    if (other->GetComponentInParent<IWall_Bar_Button_Opener>()) return true;
    return ObstaclePlayer::Of(other) != nullptr;
}

// A touch during the cooldown is dropped, not queued: the opener has to make contact again.
void Wall_Bar_Button::CheckSwitch(GameObject* other) {
    if (!IsOpener(other)) return;
    if (isOpen) Close();
    else Open();
}

// Tries the contact types in turn. A null or unrelated object ends as a null GameObject, which
// IsOpener refuses.
void Wall_Bar_Button::CollisionEnter(Object* contact) {
    if (auto* c = dynamic_cast<ObstacleContact*>(contact)) CheckSwitch(c->gameObject.Get());
    else if (auto* comp = dynamic_cast<Component*>(contact)) CheckSwitch(comp->gameObject());
    else CheckSwitch(dynamic_cast<GameObject*>(contact));
}

void Wall_Bar_Button::TriggerEnter(Collider* other) {
    if (other) CheckSwitch(other->gameObject());
}

void Wall_Bar_Button::Update() {
    float dt = Time::deltaTime();
    // May end slightly below zero, which is why canSwitch tests for <= 0.
    if (cooldown > 0.0f) cooldown -= dt;
    // Local space, so OpenPos and ClosedPos are relative to the cap's parent. At dt 0.02 the cap
    // moves at most 0.04 units and stops at the target without overshooting.
    if (Transform* b = Button.Get()) b->SetLocalPosition(Vector3::MoveTowards(b->localPosition(), targetPos, CapSpeed * dt));
}

}  // namespace heft
