#pragma once
// What blend-shape curves drive: a component that owns named blend-shape weights
// (0..100), such as a skinned mesh renderer.
#include <string_view>

namespace heft {

class GameObject;

class BlendShapeTarget {
public:
    virtual ~BlendShapeTarget() = default;
    // -1 when the mesh has no shape of that name.
    virtual int GetBlendShapeIndex(std::string_view name) const = 0;
    virtual void SetBlendShapeWeight(int index, float weight) = 0;
    virtual float GetBlendShapeWeight(int index) const = 0;

    // The first component of `go` that is a blend-shape target, or null.
    static BlendShapeTarget* Find(const GameObject& go);
};

}  // namespace heft
