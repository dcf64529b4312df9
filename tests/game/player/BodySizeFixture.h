#pragma once
// A level with a bus, one on-screen slider set and a player body that has a size slider
// and a scaled body; vibrations are recorded.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Slider.h"
#include "game/player/Player.h"
#include "game/player/PlayerScaler.h"
#include "game/player/SizeBlend.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SliderManager.h"
#include "game/player/SliderManager_Slider.h"
#include "game/player/Slider_Custom.h"
#include "game/ui/UIShake.h"
#include "game/utility/IVibrate.h"
#include "game/utility/Vibrator.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {

class RecordingVibrate final : public IVibrate {
public:
    explicit RecordingVibrate(std::vector<int64_t>* log) : log_(log) {}
    void Vibrate(int64_t milliseconds) override { log_->push_back(milliseconds); }

private:
    std::vector<int64_t>* log_;
};

// A size listener that also notes what the slider showed while it was told.
class SizeProbe final : public Behaviour {
public:
    struct Call {
        float value, storedValue, mainSlider;
    };
    PlayerSlider* slider = nullptr;
    Slider* mainSlider = nullptr;
    std::vector<Call> calls;
    void OnSize(float v) { calls.push_back({v, slider->CurrentValue, mainSlider ? mainSlider->value() : -1.0f}); }
    float last() const { return calls.empty() ? -1.0f : calls.back().value; }
};

class BodySizeWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        physics = &engine->AddSystem<PhysicsWorld>(100);
        Vibrator::SetVibrate(std::make_unique<RecordingVibrate>(&vibrations));
    }

    // The slider manager and `count` slider sets, each inactive until chosen.
    SliderManager* MakeSliders(int count = 1) {
        manager = Make("Sliders")->AddComponent<SliderManager>();
        for (int i = 0; i < count; ++i) {
            GameObject* g = Make("Set" + std::to_string(i), manager->transform());
            auto* set = g->AddComponent<SliderManager_Slider>();
            set->slider = Make("Main", g->transform())->AddComponent<Slider_Custom>();
            set->slider->SetValueWithoutNotify(0.5f);
            set->ftueSlider = Make("Hint", g->transform())->AddComponent<Slider>();
            set->ftueSlider->gameObject()->SetActive(false);
            set->limitSlider = Make("Limit", g->transform())->AddComponent<Slider>();
            set->limitSlider->gameObject()->SetActive(false);
            set->sliderShake = g->AddComponent<UIShake>();
            g->SetActive(false);
            manager->sliders.push_back(set);
            sets.push_back(set);
        }
        return manager;
    }

    // The player body: a Player root (the current player), a slider, a probe that listens before the slider starts, and a
    // scaled child. Scale triple: 0.5 / 1 / 2 on every axis.
    void MakePlayer() {
        player = Make("Player");
        player->SetTag("Player");
        root = player->AddComponent<Player>();
        size = player->AddComponent<PlayerSlider>();
        size->player = root;
        root->slider = size;
        probe = player->AddComponent<SizeProbe>();
        probe->slider = size;
        if (!sets.empty()) probe->mainSlider = sets[0]->slider.Get();
        size->OnSliderChanged.Add(probe, &SizeProbe::OnSize);
        body = Make("Body", player->transform());
        scaler = body->AddComponent<PlayerScaler>();
        scaler->ScalingTransform = body->transform();
        scaler->MinScale = {0.5f, 0.5f, 0.5f};
        scaler->MidScale = {1, 1, 1};
        scaler->MaxScale = {2, 2, 2};
        root->scaler = scaler;
    }

    SliderManager_Slider* set() const { return sets.at(0); }
    Slider_Custom* mainSlider() const { return set()->slider.Get(); }
    // A touch on the main slider: the value the player dragged it to.
    void Touch(float v) { mainSlider()->SetValue(v); }
    static Vector3 ScaleAt(float t) { return SizeBlend(Vector3{0.5f, 0.5f, 0.5f}, Vector3{1, 1, 1}, Vector3{2, 2, 2}, t); }

    PhysicsWorld* physics = nullptr;
    SliderManager* manager = nullptr;
    std::vector<SliderManager_Slider*> sets;
    GameObject* player = nullptr;
    GameObject* body = nullptr;
    Player* root = nullptr;
    PlayerSlider* size = nullptr;
    SizeProbe* probe = nullptr;
    PlayerScaler* scaler = nullptr;
    std::vector<int64_t> vibrations;
};

}  // namespace heft::test
