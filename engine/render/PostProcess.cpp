/*
 * Keeps a shared list of enabled volumes and picks from it the profile to apply. Volumes enter and
 * leave the list through OnEnable and OnDisable, and Active searches it on each call, so changes
 * to a volume's fields count at once.
 */
#include "engine/render/PostProcess.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

namespace heft {

namespace {
std::vector<PostProcessVolume*>& Volumes() {
    static std::vector<PostProcessVolume*> v;
    return v;
}
}  // namespace

void PostProcessVolume::OnEnable() {
    // Listed once at most, in the order of enabling, which decides between several candidates.
    if (std::find(Volumes().begin(), Volumes().end(), this) == Volumes().end()) Volumes().push_back(this);
}
void PostProcessVolume::OnDisable() { Volumes().erase(std::remove(Volumes().begin(), Volumes().end(), this), Volumes().end()); }

PostProcessProfile* PostProcessVolume::Active(float* weight) {
    for (PostProcessVolume* v : Volumes())
        if (v->isGlobal && v->profile && v->weight > 0) {
            // Capped at 1, so 1.5 is reported as 1. When no volume qualifies, the caller's
            // variable is left untouched.
            if (weight) *weight = std::min(1.0f, v->weight);
            return v->profile;
        }
    return nullptr;
}

void PostProcessProfile::Reflect(TypeBuilder<PostProcessProfile>& t) {
    t.Base<Asset>()
        .Field("bloomEnabled", &PostProcessProfile::bloomEnabled)
        .Field("bloomIntensity", &PostProcessProfile::bloomIntensity)
        .Field("bloomThreshold", &PostProcessProfile::bloomThreshold)
        .Field("bloomSoftKnee", &PostProcessProfile::bloomSoftKnee);
}

void PostProcessVolume::Reflect(TypeBuilder<PostProcessVolume>& t) {
    t.Base<Behaviour>()
        .Field("profile", &PostProcessVolume::profile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("weight", &PostProcessVolume::weight);
}

}  // namespace heft
