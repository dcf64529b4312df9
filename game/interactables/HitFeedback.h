#pragma once
// The sound and buzz of a prop being hit, for designer lists (a domino's OnInteracted, a
// pin's interacted, a goal's OnScored): one one-shot sound and one vibration per Play.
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

    void Play();
};

}  // namespace heft
