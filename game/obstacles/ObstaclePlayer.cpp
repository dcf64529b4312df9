/*
 * Forwards the obstacles' questions and requests to the player and its slider, key holder and
 * movement. It stores nothing: each call follows the player's references afresh and has a fallback
 * for a missing link.
 */
#include "game/obstacles/ObstaclePlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/Player_Key.h"

namespace heft {

Player* ObstaclePlayer::Of(const GameObject* other) { return Player::Of(other); }

Player* ObstaclePlayer::Current() { return Player::instance.Get(); }

PlayerSlider* ObstaclePlayer::SliderOf(Player* p) { return p ? p->slider.Get() : nullptr; }

// Without a slider the fallback still takes part in size tests: 0.5 passes a limit of 0.4 and
// fails one of 0.7.
float ObstaclePlayer::SliderValue(Player* p) {
    if (p && p->slider) return p->GetSliderValue();
    return 0.5f;
}

void ObstaclePlayer::Push(Player* p) {
    if (!p) return;
    p->PushPlayer();
}

bool ObstaclePlayer::HasKey(Player* p) { return p && p->key && p->key->HasKey(); }

void ObstaclePlayer::CollectKey(Player* p, GameObject* key) {
    if (!p) return;
    if (Player_Key* k = p->key.Get()) k->Collect(key);
    else Debug::LogError("Key: the player has no key holder (Player_Key); the key stays");
}

void ObstaclePlayer::UseKey(Player* p) {
    if (p && p->key) p->key->Use();
}

// Leaves out unchanged when it returns false, so check the result before reading it.
bool ObstaclePlayer::CurrentPosition(Vector3& out) {
    Player* p = Player::instance.Get();
    if (!p) return false;
    out = p->transform()->position();
    return true;
}

Vector3 ObstaclePlayer::Heading(Player* p) {
    if (!p) return Vector3::forward();
    // Either the movement or its rotationTransform may be missing; both cases fall through to the
    // player's own transform.
    if (PlayerMovement* m = p->movement.Get())
        if (Transform* r = m->rotationTransform.Get()) return r->forward();
    return p->transform()->forward();
}

}  // namespace heft
