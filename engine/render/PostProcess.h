#pragma once
// Post-processing settings: a profile asset holds the effects, a volume in the scene
// applies a profile (the first enabled global volume wins).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Asset.h"

namespace heft {

template <class T>
class TypeBuilder;

class PostProcessProfile : public Asset {
public:
    static void Reflect(TypeBuilder<PostProcessProfile>& t);

public:
    bool bloomEnabled = true;
    float bloomIntensity = 1.0f;
    float bloomThreshold = 0.8f;  // brightness where glow begins
    float bloomSoftKnee = 0.5f;
};

class PostProcessVolume : public Behaviour {
public:
    static void Reflect(TypeBuilder<PostProcessVolume>& t);
    PostProcessProfile* profile = nullptr;
    bool isGlobal = true;
    float weight = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    // The profile in effect, or null.
    static PostProcessProfile* Active(float* weight = nullptr);
};

}  // namespace heft
