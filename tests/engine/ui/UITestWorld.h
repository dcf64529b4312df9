#pragma once
// A headless world with one screen-space canvas (CanvasScaler at 1080 x 1920, matching
// width) and an EventSystem, plus helpers to place rectangles and press the pointer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace heft::test {

class UITestWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* es = Make("EventSystem");
        events = es->AddComponent<EventSystem>();
        canvasObject = Make("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
    }

    void Resize(float w, float h) {
        Canvas::SetScreenSize({w, h});
        Canvas::ForceUpdateCanvases();
    }

    // A rectangle under parent (the canvas when null), in reference units.
    RectTransform* MakeRect(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                            Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = Make(name, parent ? parent : canvasObject->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->Set(anchorMin, anchorMax, pivot, pos, size);
        return rt;
    }
    // A centred rectangle with an Image (a raycast target).
    Image* MakeImage(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        RectTransform* rt = MakeRect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size, parent);
        return rt->gameObject()->AddComponent<Image>();
    }

    // One frame of one pointer, straight into the event system (layout first, as the UI system does).
    void Pointer(Vector2 screen, bool pressed, int id = 0) {
        Canvas::ForceUpdateCanvases();
        events->ProcessPointer({id, screen, pressed});
    }
    void Tap(Vector2 screen, int id = 0) {
        Pointer(screen, true, id);
        Pointer(screen, false, id);
    }
    static Vector2 Centre(Component* c) {
        return dynamic_cast<RectTransform*>(c->transform())->worldRect().center();
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace heft::test
