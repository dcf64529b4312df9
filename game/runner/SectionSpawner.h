#pragma once
// Decides how many sections the track gets and which: special roads at their place
// along the track, ordinary ones from the pool by the selection type, with the turn
// balance keeping consecutive turns the same way to at most two net.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class PathSection;
class Transform;

// A section that must stand at a place along the track (0..100 %).
struct SpecialRoad {
    static void Reflect(TypeBuilder<SpecialRoad>& t);
    float locationPercentage = 0.0f;
    Ref<PathSection> section;
};

class SectionSpawner final : public Behaviour {
public:
    enum class SpawningType { RandomBetweenTwoConstants = 0, Constant = 1 };
    enum class SectionSelectionType { PureRandom = 0, RandomOneTime = 1, Ordered = 2 };

    static void Reflect(TypeBuilder<SectionSpawner>& t);

    Ref<Transform> sectionsParent;
    SpawningType spawningType = SpawningType::Constant;
    int sectionsToSpawn = 0;
    int min = 3, max = 6;
    std::vector<Ref<PathSection>> sectionsPrefab;
    std::vector<SpecialRoad> specialRoads;
    SectionSelectionType selectionType = SectionSelectionType::PureRandom;

    // Creates the sections in track order; the last one is marked as such.
    std::vector<PathSection*> SpawnSections();
    // The next ordinary template by the selection type (null when the pool is empty).
    PathSection* GetSection();
    PathSection* GetRandomSection();
    PathSection* GetRandomOneTimeSection();
    PathSection* GetOrderedSection();
    bool ValidateSection(const PathSection& section);
    // The turn balance for a section turning by `angle` degrees (positive: right).
    bool ValidateAngle(float angle);
    void InitializeTemp();

    const std::vector<SpecialRoad>& UsedSpecailRoads() const { return usedSpecailRoads; }
    int LeftCount() const { return leftCount; }
    int RightCount() const { return rightCount; }
    int MaxIteration() const { return maxIteration; }

    static constexpr int kMaxIteration = 10;

private:
    std::vector<SpecialRoad> usedSpecailRoads;
    int leftCount = 2, rightCount = 2;
    int maxIteration = kMaxIteration;
    std::optional<std::vector<Ref<PathSection>>> tempPool;
};

}  // namespace heft
