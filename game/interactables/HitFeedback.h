#pragma once
// The sound and buzz of a prop being hit, for designer lists (a domino's OnInteracted, a
// pin's interacted, a goal's OnScored): one one-shot sound and one vibration per Play, at
// most one every minGap seconds of game time (a ball pushed on every step of a contact).
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;

class HitFeedback final : public Behaviour {
public:
    static void Reflect(TypeBuilder<HitFeedback>& t);

    AudioClip* clip = nullptr;  // none: vibration only
    float volume = 0.6f;
    int64_t vibrateMilliseconds = 40;  // 0: none
    bool lightShake = false;
    float minGap = 0.0f;

    void Play();

private:
    float lastPlayed_ = -1e9f;
};

}  // namespace heft
