/*
 * Abstract sources that a worker can ask for a value or a list of objects, with one list source
 * that is filled in the scene.
 */
#pragma once
// Where workers can take values from instead of a fixed field.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

template <class T>
class ManipulatorValueGetter : public Asset {
public:
    virtual T GetValue() = 0;
};

class ManipulatorListGetter : public Behaviour {
public:
    static void Reflect(TypeBuilder<ManipulatorListGetter>& t);
    // Returns a reference, so an implementation must keep the vector alive after the call; a local
    // list would dangle.
    virtual const std::vector<Ref<GameObject>>& GetList() = 0;
};

class M_SceneListGetter final : public ManipulatorListGetter {
public:
    static void Reflect(TypeBuilder<M_SceneListGetter>& t);
    std::vector<Ref<GameObject>> list;
    const std::vector<Ref<GameObject>>& GetList() override { return list; }
};

}  // namespace heft
