/*
 * Cuts the track into equal percentage slices and fills each with a copy of a section template.
 * SpawnSections first looks for a special road whose place falls in the slice, and otherwise asks
 * GetSection, which draws from the prefab list by the selection type. The random picks pass
 * through ValidateAngle, whose left and right counts carry over from one pick to the next. The
 * one-time and ordered picks share a working pool that InitializeTemp refills once it has run out.
 */
#include "game/runner/SectionSpawner.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/runner/PathSection.h"

namespace heft {

void SpecialRoad::Reflect(TypeBuilder<SpecialRoad>& t) {
    t.Field("locationPercentage", &SpecialRoad::locationPercentage).Field("section", &SpecialRoad::section);
}

void SectionSpawner::Reflect(TypeBuilder<SectionSpawner>& t) {
    t.Base<Behaviour>()
        .Field("sectionsParent", &SectionSpawner::sectionsParent)
        .Field("spawningType", &SectionSpawner::spawningType)
        .Field("sectionsToSpawn", &SectionSpawner::sectionsToSpawn)
        .Field("min", &SectionSpawner::min)
        .Field("max", &SectionSpawner::max)
        .Field("sectionsPrefab", &SectionSpawner::sectionsPrefab)
        .Field("specialRoads", &SectionSpawner::specialRoads)
        .Field("selectionType", &SectionSpawner::selectionType);
}

std::vector<PathSection*> SectionSpawner::SpawnSections() {
    // The upper bound of the integer range is exclusive, so max + 1 lets max itself come up: 3 and
    // 6 give 3 to 6. The draw overwrites sectionsToSpawn.
    if (spawningType == SpawningType::RandomBetweenTwoConstants) sectionsToSpawn = Random::Range(min, max + 1);
    const int n = sectionsToSpawn;
    std::vector<PathSection*> result;
    for (int i = 0; i < n; ++i) {
        // With n = 4, slot 1 covers 25 to 50 percent.
        const float lower = static_cast<float>(i) / static_cast<float>(n) * 100.0f;
        const float upper = static_cast<float>(i + 1) / static_cast<float>(n) * 100.0f;
        Debug::Log(Str("min : ", lower));
        Debug::Log(Str(upper));
        const PathSection* pick = nullptr;
        // Both ends of a slice count as inside, so with four slots a special road at 25 fits slots
        // 0 and 1; slot 0 takes it, and erasing it keeps it from being placed twice. Special roads
        // skip the turn balance.
        for (auto it = specialRoads.begin(); it != specialRoads.end(); ++it) {
            if (it->locationPercentage >= lower && it->locationPercentage <= upper) {
                pick = it->section.Get();
                // The entry is copied before the erase, which invalidates the iterator; the break
                // is needed for the same reason.
                usedSpecailRoads.push_back(*it);
                specialRoads.erase(it);
                break;
            }
        }
        if (!pick) pick = GetSection();
        if (!pick) {
            Debug::LogError(Str("SectionSpawner '", gameObject()->name(), "': no section template to place at ", i));
            continue;
        }
        PathSection* copy = Instantiate(pick, Vector3::zero(), Quaternion::identity(), sectionsParent.Get());
        if (!copy) continue;
        copy->SetIsLastSection(i + 1 == n);
        result.push_back(copy);
    }
    return result;
}

PathSection* SectionSpawner::GetSection() {
    switch (selectionType) {
        case SectionSelectionType::Ordered: return GetOrderedSection();
        case SectionSelectionType::RandomOneTime: return GetRandomOneTimeSection();
        default: return GetRandomSection();
    }
}

PathSection* SectionSpawner::GetRandomSection() {
    if (sectionsPrefab.empty()) return nullptr;
    // The loop ends because each rejection lowers maxIteration: after ten in a row the next
    // template is accepted whatever its angle.
    for (;;) {
        PathSection* s = sectionsPrefab[static_cast<size_t>(Random::Range(0, static_cast<int>(sectionsPrefab.size())))].Get();
        // A missing template counts as accepted: the caller reports it.
        if (!s || ValidateSection(*s)) return s;
    }
}

PathSection* SectionSpawner::GetRandomOneTimeSection() {
    if (sectionsPrefab.empty()) return nullptr;
    for (;;) {
        InitializeTemp();
        const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(tempPool->size())));
        PathSection* s = (*tempPool)[k].Get();
        if (!s || ValidateSection(*s)) {
            // Only the accepted template leaves the pool; a rejected one stays and can be drawn
            // again in a later pass.
            tempPool->erase(tempPool->begin() + static_cast<std::ptrdiff_t>(k));
            return s;
        }
    }
}

// Takes templates strictly in list order without validating their angle, so this mode leaves the
// turn counts untouched. The empty check must come first, since front() needs a filled pool.
PathSection* SectionSpawner::GetOrderedSection() {
    if (sectionsPrefab.empty()) return nullptr;
    InitializeTemp();
    PathSection* s = tempPool->front().Get();
    tempPool->erase(tempPool->begin());
    return s;
}

bool SectionSpawner::ValidateSection(const PathSection& section) { return ValidateAngle(section.SectionAngle()); }

// Each count is the number of turns still allowed to that side, from 0 to 2. From 2 and 2, a 30
// degree right turn leaves right 1 and left 2 (clamped), a second leaves right 0, and a third is
// rejected; a left turn then gives right 1 and left 1. Angles strictly between -5 and 5 pass
// without changing the counts, as does a pick forced by maxIteration reaching 0.
bool SectionSpawner::ValidateAngle(float a) {
    bool accept = false;
    if (maxIteration == 0 || (a > -5.0f && a < 5.0f)) {
        accept = true;
    } else if (a > 5.0f && rightCount >= 1) {
        rightCount = std::clamp(rightCount - 1, 0, 2);
        leftCount = std::clamp(leftCount + 1, 0, 2);
        accept = true;
    } else if (a < -5.0f && leftCount >= 1) {
        rightCount = std::clamp(rightCount + 1, 0, 2);
        leftCount = std::clamp(leftCount - 1, 0, 2);
        accept = true;
    }
    if (!accept) {
        --maxIteration;
        return false;
    }
    maxIteration = kMaxIteration;
    return true;
}

// The pool is a copy, so picks never shrink sectionsPrefab, and later edits to that list show up
// only at the next refill.
void SectionSpawner::InitializeTemp() {
    if (!tempPool) tempPool.emplace();
    if (tempPool->empty()) *tempPool = sectionsPrefab;
}

}  // namespace heft
