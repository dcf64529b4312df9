#pragma once
// Spawning workers: copies of template objects. "At P" is world position P, identity
// rotation, no parent; "as a child of T" keeps the template's local pose under T. The
// copies belong to the scene, not to the worker.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/workers/M_EveryMark.h"

namespace heft {

class ManipulatorListGetter;

// At Play: one copy at PositionToSpawn; with PlayManipulator its Manipulator is played.
class M_SpawnOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SpawnOnPlay>& t);
    M_DataGameObject ObjectToSpawn{"ObjectToSpawn"};
    M_DataTransform PositionToSpawn{"PositionToSpawn"};
    bool PlayManipulator = false;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&ObjectToSpawn, &PositionToSpawn}; }
};

// At each mark: one copy as a child of ObjectParent.
class M_SpawnAtPosition final : public M_LTTimedEvent {
public:
    static void Reflect(TypeBuilder<M_SpawnAtPosition>& t);
    M_DataGameObject ObjectToSpawn{"ObjectToSpawn"};
    M_DataTransform ObjectParent{"ObjectParent"};
    void DoEvent() override;
    std::vector<FieldSlot> GetFields() override { return {&ObjectToSpawn, &ObjectParent}; }
};

// At Play: a random template at the target's position; nothing in the table.
class M_SpawnFromListOnPlay final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_SpawnFromListOnPlay>& t);
    std::vector<Ref<GameObject>> Objects;
    void Play() override;
};

// A random template at the target's position every SpawnEvery of the life time (at
// most one per tick), and one at Play with SpawnOnStart.
class M_SpawnFromListEvery final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_SpawnFromListEvery>& t);
    std::vector<Ref<GameObject>> list;
    float SpawnEvery = 0.0f;
    bool SpawnOnStart = false;
    void Play() override;
    void DoUpdate() override;

private:
    void SpawnOne();
    M_EveryMark NextTimer_;
};

// At Play a routine walks Points, spawning a template (picked once, or anew for every
// copy with RandomizeEverySpawn) at each with rotation Rotation, SpawnEvery seconds of
// game time apart. The routine outlives its run; it ends with the worker.
class M_SpawnFromListUsingListPosition final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SpawnFromListUsingListPosition>& t);
    std::vector<Vector3> Points;
    Ref<ManipulatorListGetter> Objects;
    M_DataVector3 Rotation{"Rotation"};
    bool RandomizeEverySpawn = false;
    float SpawnEvery = 0.0f;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&Rotation}; }

private:
    GameObject* Pick();
    Coroutine SpawnAlong();
};

// Each time the life time passes a multiple of SpawnEvery: a batch of
// floor(SpawnPercentage / 100 x templates) random templates, each as a child of a
// position (a random one with RandomizePositions, else the next in turn).
class M_SpawnFromListUsingListTransform final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SpawnFromListUsingListTransform>& t);
    M_DataListTransform Positions{"Positions"};
    M_DataListGameObject Objects{"Objects"};
    float SpawnEvery = 0.0f;
    float SpawnPercentage = 100.0f;
    bool RandomizePositions = false;
    void Play() override;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&Positions, &Objects}; }

private:
    void SpawnBatch();
    float mark_ = 0.0f;
    int SpawnIndex_ = -1;
};

// At Play: MinCount up to (not including) MaxCount copies at random points of the box
// between Min and Max, each point retried up to 10 times while nearer than Radius to
// an earlier one (the last try is kept).
class M_SpawnFromListUsingMinMaxPoints final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SpawnFromListUsingMinMaxPoints>& t);
    std::vector<Ref<GameObject>> Objects;
    Ref<Transform> Min;
    Ref<Transform> Max;
    int MinCount = 0;
    int MaxCount = 0;
    float Radius = 0.0f;
    void Play() override;

private:
    std::vector<Vector3> points_;
};

}  // namespace heft
