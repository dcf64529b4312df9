// One frame of UI work on a busy screen: 40 buttons with labels, 40 radial-filled
// images whose fill changes every frame, a slider dragged back and forth, a pointer
// moving over everything, and 20 world-space labels (health bars with a number) seen
// by the camera; layout, event routing, building the draw lists and submitting them to
// the renderer (null mode: recorded, not drawn), i.e. the whole UI submission path.
// Reports microseconds per frame and heap allocations per frame in steady state (0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {
using namespace heft;

// Puts a new object with a RectTransform under the given parent. The third argument to Set is
// fixed at the middle, so callers vary only the anchors, position and size. Anchors of {0, 0} and
// {1, 1} with a zero size make a child that stretches over its parent.
RectTransform* Rect(const char* name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Set(aMin, aMax, {0.5f, 0.5f}, pos, size);
    return rt;
}

// Builds the whole scene once, outside the timed loop, runs the warm-up, and then times oneFrame
// alone. Creating objects, strings and sprites therefore shows in neither the time nor the
// allocation count.
void BM_UIFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Engine engine;
    engine.CreateEmptyScene("bench");
    auto& ui = engine.AddSystem<UISystem>(50, true);
    // The two pointers are fed by hand in oneFrame, so input from the machine must not mix with
    // them.
    ui.readInput = false;
    auto& render = engine.AddSystem<RenderSystem>(100, RenderSystem::Mode::Null);
    // Both sizes must agree. The pointer paths below are written around (540, 960), the middle of
    // this 1080 by 1920 screen.
    Screen::SetDrawableSize(1080, 1920);
    Canvas::SetScreenSize({1080, 1920});
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 2, -10});
    camGo->AddComponent<Camera>();
    std::vector<Image*> bars;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("HealthBar");
        go->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
        go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        // The bars run from x = -4 to 3.6 in steps of 0.4, and their depth cycles through 0, 1, 2
        // and 3.
        go->transform()->SetPosition({-4.0f + 0.4f * static_cast<float>(i), 2.5f, static_cast<float>(i % 4)});
        // At this scale the 200 by 40 rectangle measures 1 by 0.2 world units.
        go->transform()->SetLocalScale({0.005f, 0.005f, 0.005f});
        go->AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 0.8f});
        RectTransform* fill = Rect("Fill", go->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* f = fill->gameObject()->AddComponent<Image>();
        f->SetSprite(Sprite::Builtin("RoundedRect"));
        f->SetType(ImageType::Filled);
        f->SetFillMethod(FillMethod::Horizontal);
        bars.push_back(f);
        RectTransform* l = Rect("Hp", go->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* t = l->gameObject()->AddComponent<Text>();
        t->SetText(std::to_string(10 * i));
        t->SetFontSize(30);
        t->raycastTarget = false;
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    Transform* root = canvasGo->transform();

    std::vector<Image*> rings;
    for (int i = 0; i < 40; ++i) {
        // Five columns and eight rows: i = 0 lands at (-400, -800), i = 7 at (0, -600) and i = 39
        // at (400, 600).
        const Vector2 pos{-400.0f + 200.0f * static_cast<float>(i % 5), -800.0f + 200.0f * static_cast<float>(i / 5)};
        RectTransform* b = Rect("Button", root, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {180, 90});
        auto* img = b->gameObject()->AddComponent<Image>();
        img->SetSprite(Sprite::Builtin("RoundedRect"));
        img->SetType(ImageType::Sliced);
        b->gameObject()->AddComponent<Button>();
        RectTransform* l = Rect("Label", b, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* t = l->gameObject()->AddComponent<Text>();
        t->SetText("Item <color=#FF7A3D>" + std::to_string(i) + "</color>");
        t->SetFontSize(30);
        // The label stretches over the whole button, so it is kept out of raycasts and the
        // button's own image takes the hit.
        t->raycastTarget = false;
        RectTransform* r = Rect("Ring", b, {1, 1}, {1, 1}, {0, 0}, {40, 40});
        auto* ring = r->gameObject()->AddComponent<Image>();
        ring->SetSprite(Sprite::Builtin("Circle"));
        ring->SetType(ImageType::Filled);
        rings.push_back(ring);
    }
    // The second pointer in oneFrame drags at this same height, 960 + 850, so moving the slider
    // means changing that line too.
    RectTransform* sr = Rect("Slider", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 850}, {800, 60});
    sr->gameObject()->AddComponent<Image>();
    RectTransform* fill = Rect("Fill", sr, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    RectTransform* handle = Rect("Handle", sr, {0, 0}, {0, 1}, {0, 0}, {60, 0});
    handle->gameObject()->AddComponent<Image>();
    auto* slider = sr->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    float last = 0;
    slider->onValueChanged.AddListener([&last](float v) { last = v; });

    // Must come after the EventSystem object is created above, since oneFrame uses the pointer
    // without a null check.
    EventSystem* es = EventSystem::current();
    int frame = 0;
    // Fills change before the step, so that step already has new values to work on. The pointers
    // are handled after it, so whatever they change is seen by the next frame's step.
    auto oneFrame = [&] {
        // Time is derived from the frame number, not a clock, so every run plays the same motion
        // however fast the machine is.
        const float t = static_cast<float>(frame++) / 60.0f;
        for (size_t i = 0; i < rings.size(); ++i)
            rings[i]->SetFillAmount(0.5f + 0.5f * std::sin(t + static_cast<float>(i)));
        for (size_t i = 0; i < bars.size(); ++i)
            bars[i]->SetFillAmount(0.5f + 0.5f * std::cos(t + static_cast<float>(i)));
        engine.Step(1.0f / 60.0f);
        // A pointer sweeping the buttons, pressing every other second, plus the slider drag.
        const Vector2 p{540 + 400 * std::sin(t), 960 + 700 * std::cos(t * 0.7f)};
        // Pressed while the whole second is even: down for frames 0 to 59, up for 60 to 119, and
        // so on.
        es->ProcessPointer({0, p, static_cast<int>(t) % 2 == 0});
        // Pointer 1 stays down throughout and swings between x = 150 and x = 930, so the drag does
        // not end.
        es->ProcessPointer({1, {540 + 390 * std::sin(t * 2), 960 + 850}, true});
        es->EndFrame();
    };
    // Warm-up over a whole fill cycle (2 pi s = 377 frames): glyphs, and the lists at
    // their largest.
    for (int i = 0; i < 400; ++i) oneFrame();

    // Taken after the warm-up and compared once after the loop, so a single stray allocation still
    // shows as a fraction per frame.
    const uint64_t allocBefore = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        oneFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocBefore) / static_cast<double>(frames);
    // Read once after the loop, so these counters describe what the renderer holds at the end and
    // are not summed over the frames.
    uint32_t indices = 0;
    for (const auto& s : render.drawLists().submissions()) indices += s.indices;
    state.counters["lists"] = static_cast<double>(render.drawLists().submissions().size());
    state.counters["triangles"] = static_cast<double>(indices / 3);
    state.counters["draw_calls"] = static_cast<double>(render.drawLists().drawCalls());
    benchmark::DoNotOptimize(last);
}
// One iteration is one frame, so the reported time reads directly as microseconds per frame.
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
