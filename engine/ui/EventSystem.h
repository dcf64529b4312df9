#pragma once
// Routes the pointer (mouse and touches) to UI: each frame, before Update, every pointer
// is raycast against the raycast-target graphics of the screen-space canvases and the
// topmost one under it (highest canvas sortingOrder, then last drawn) gets enter/exit,
// down, up, click and drag events (see EventHandlers.h). Game code asks
// IsPointerOverGameObject() to tell a press on UI from a press on the world.
// One EventSystem is current at a time (the last one enabled).
#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace heft {

template <class T>
class TypeBuilder;


class Canvas;
class Graphic;
class Slider;
class Transform;

struct PointerSample {
    int id = -1;  // -1 the mouse, else a touch's finger id
    Vector2 position;
    bool pressed = false;
};

class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    // Pixels a press must move before a drag starts (for handlers that use the threshold).
    float pixelDragThreshold = 10.0f;
    // Which pointer ids the scripted tap and slider use (never a real mouse or finger).
    static constexpr int kSimulatedPointerId = -100;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Is the pointer (by id; -1 the mouse) over a UI raycast target? Without an id: any pointer.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // One frame's state of one pointer; call once per pointer per frame, in any order.
    // A pointer that is released and then not reported again is forgotten.
    void ProcessPointer(const PointerSample& sample);
    // Pointers that were tracked but not reported this frame end (touch lifted, mouse gone).
    void EndFrame();

    // The topmost raycast target under a screen point, or null.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;

    // Keyboard entry for the selected object.
    void SendTextInput(std::string_view utf8);
    void SendKey(UIKey key);

    // Scripted input: a press and release at the centre of the object's rectangle, through
    // the normal routing (what is on top there gets it). True when the object, or one of
    // its ancestors or descendants, took the press.
    bool SimulateTap(GameObject* target);
    // The same for an object named by its path from a root ("Canvas/EndScreen/ContinueButton");
    // false with a logged error when no active object has that path.
    bool SimulateTap(std::string_view path);
    // Presses the slider's handle and drags it to the value in steps, then releases.
    bool SimulateSliderDrag(Slider& slider, float value, int steps = 8);
    // The same for the first active, interactable slider on a screen-space canvas (the
    // game's on-screen size slider); false with a logged error when there is none.
    bool SimulateSliderDrag(float value);

    static void Reflect(TypeBuilder<EventSystem>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool seenThisFrame = false;
        bool active = false;
        bool used = false;  // the slot holds a live pointer
    };
    Pointer& PointerFor(int id);
    void DropPointer(size_t orderIndex);
    void HandleEnterExit(PointerEventData& e, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* hit);

    // Pointer records stay where they are while handlers add pointers (scripted taps)
    // mid-dispatch: a few fixed slots, then records added past them and reused, never moved.
    // pointers_ lists the live ones in the order they came.
    static constexpr size_t kPointerSlots = 8;
    std::array<Pointer, kPointerSlots> slots_;
    std::deque<Pointer> moreSlots_;
    std::vector<Pointer*> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Ref<GameObject>> hoverScratch_;
    mutable std::vector<Graphic*> hits_;  // RaycastTopmost's scratch
};

}  // namespace heft
