#pragma once
// A tab button that grows when open and shrinks when closed (1 scale unit per second,
// straight-line), with an underline shown while open. It starts closed when enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class Tab final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Tab>& t);

    bool OpenOnEnable = false;
    bool isOpen = false;
    Vector3 OpenScale{1.1f, 1.1f, 1.1f};
    Vector3 CloseScale{1, 1, 1};
    Ref<GameObject> line;

    void OnButtonPressed();
    void Open();
    void Close();
    Vector3 TargetScale() const { return CurrentScale; }

    void OnEnable() override;
    void Update() override;

private:
    Vector3 CurrentScale{1, 1, 1};
};

}  // namespace heft
