#pragma once
// A designer-built timed sequence: a timer runs from 0 to LifeTime while the workers on
// the same object act on every tick, usually by the relative life time. Reaching
// LifeTime stops the run (workers' Stop, then OnFinished), and the workers get one last
// DoUpdate at relative life time 1. Playing again restarts from 0; there is no loop
// setting (OnFinished may call Play). A tick allocates nothing.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/manipulators/ManipulatorCasher.h"
#include "game/manipulators/ManipulatorData.h"
#include "game/manipulators/UpdateMode.h"

namespace heft {

class Renderer;
class Rigidbody;
class Transform;
class ManipulatorWorker;

class Manipulator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Manipulator>& t);

    bool PlayOnStart = false;
    Ref<Transform> TransformToManipulate;
    Ref<Rigidbody> RigidbodyToManipulate;
    Ref<Renderer> RendererToManipulate;
    float LifeTime = 5.0f;
    UpdateMode updateMode = UpdateMode::Update;
    Event<> OnFinished;
    std::vector<Ref<ManipulatorWorker>> Manipulaters;
    ManipulatorData data;
    ManipulatorCasher casher;

    void Play();
    void Stop(bool invokeEvent);
    void OnReset();
    // Re-gathers the targets, the workers on this object and their data fields.
    void Validate();

    bool IsPlaying() const { return activated_; }
    float GetRLifeTime() const;
    float GetTime() const { return Timer_; }
    float GetDTime() const;

    void AddManipulater(ManipulatorWorker* worker);
    void CashData();
    void ResetData();
    bool DataCashed() const { return casher.dataCashed; }

    M_Data* GetData(std::string_view name) const { return data.GetData(name); }
    template <class T>
    T Get(std::string_view name) const {
        return data.Get<T>(name);
    }
    template <class T>
    void Set(std::string_view name, const T& value) {
        data.Set<T>(name, value);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Tick();

    float Timer_ = 0.0f;
    bool activated_ = false;
    bool update_ = false, lateUpdate_ = false, fixedUpdate_ = false;
};

}  // namespace heft
