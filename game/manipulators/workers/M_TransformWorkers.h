#pragma once
// Transform values set at one moment: parents, positions, rotations, scales and random
// positions.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Event.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

// Acts once per run, on the first tick with the relative life time strictly past At.
class M_OnceAfterMark : public M_TransformBase {
public:
    float At = 0.0f;
    void Play() override { done_ = false; }
    void DoUpdate() override {
        if (done_ || GetRLifeTime() <= At) return;
        done_ = true;
        Act();
    }

protected:
    virtual void Act() = 0;

private:
    bool done_ = false;
};

// The target gets Parent as its parent, keeping its world pose.
class M_TransformSetParentOnPlay final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_TransformSetParentOnPlay>& t);
    M_DataTransform Parent{"Parent"};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&Parent}; }
};

class M_TransformSetParentAt final : public M_OnceAfterMark {
public:
    static void Reflect(TypeBuilder<M_TransformSetParentAt>& t);
    M_DataTransform Parent{"Parent"};
    std::vector<FieldSlot> GetFields() override { return {&Parent}; }

protected:
    void Act() override;
};

class M_TransformDetachParentAt final : public M_OnceAfterMark {
public:
    static void Reflect(TypeBuilder<M_TransformDetachParentAt>& t);

protected:
    void Act() override;
};

class M_TransformSetPosition final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_TransformSetPosition>& t);
    M_DataVector3 position{"position"};
    Space space = Space::World;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&position}; }
};

// Sets transformToSet's position at each mark; its fields are not in the table.
class M_TransformSetPositionAt final : public M_LTTimedEvent {
public:
    static void Reflect(TypeBuilder<M_TransformSetPositionAt>& t);
    M_DataTransform transformToSet{"TransformToSet"};
    M_DataVector3 PositionToSet{"PositionToSet"};
    Space space = Space::World;
    void DoEvent() override;
};

// The same once, in Stop; its fields are not in the table.
class M_TransformSetPositionOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_TransformSetPositionOnStop>& t);
    M_DataTransform transformToSet{"TransformToSet"};
    M_DataVector3 positionToSet{"PositionToSet"};
    Space space = Space::World;
    void Stop() override;
};

// Euler degrees.
class M_TransformSetRotation final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_TransformSetRotation>& t);
    M_DataVector3 rotation{"rotation"};
    Space space = Space::World;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&rotation}; }
};

class M_TransformSetScaleAt final : public M_OnceAfterMark {
public:
    static void Reflect(TypeBuilder<M_TransformSetScaleAt>& t);
    M_DataVector3 ScaleToSet{"ScaleToSet", Vector3(1, 1, 1)};
    std::vector<FieldSlot> GetFields() override { return {&ScaleToSet}; }

protected:
    void Act() override;
};

// At Play and then every RandomizeEvery seconds (one per tick): each world coordinate
// uniformly between the two points', then onChange.
class M_TransformSetRandomPositionEvery final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_TransformSetRandomPositionEvery>& t);
    M_DataTransform MinPoint{"MinPoint"};
    M_DataTransform MaxPoint{"MaxPoint"};
    float RandomizeEvery = 0.0f;
    Event<> onChange;
    void Play() override;
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&MinPoint, &MaxPoint}; }

private:
    void Randomize();
    float NextTimer_ = 0.0f;
};

}  // namespace heft
