#pragma once
// Glass that shatters for a body bigger than minRequiredSize and throws a smaller one
// back; anything else hitting it fast (or a pillar) shatters it too. All glass walls share
// one sound timer so that a row of panes breaking together plays one crash.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class Player;
class Rigidbody;

class GlassWall final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GlassWall>& t);

    static constexpr float SoundGap = 0.4f;      // seconds of game time between crashes
    static constexpr float BreakingSpeed = 5.0f;  // relative speed that breaks it

    Ref<GameObject> ShardsParent;
    Ref<GameObject> NormalGlass;
    float forceMultiplier = 1.0f;
    std::vector<Ref<Rigidbody>> Shards;
    float minRequiredSize = 0.7f;
    Ref<GameObject> pushEffect;
    AudioClip* shatterAudio = nullptr;
    // Game time of the last crash sound, shared by every glass wall.
    static SessionStatic<float> audioTimer;

    void Shatter(Vector3 pos);
    void PushPlayer(Player* player, Vector3 effectPos);
    bool isShattered() const { return done; }

    void OnCollisionEnter(Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool done = false;
};

}  // namespace heft
