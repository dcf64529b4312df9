#pragma once
// What the EventSystem tells UI components about the pointer. A component receives an
// event by deriving from the handler interface; the event goes to the hit object, or to
// the nearest ancestor that has a handler for it (every enabled handler component on
// that one object is called). Inside a handler, objects may be created, destroyed,
// enabled and disabled freely; the event system holds only Refs between calls.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace heft {

class GameObject;

struct PointerEventData {
    int pointerId = -1;        // -1 the mouse, 0.. touches' finger ids
    Vector2 position;          // screen pixels, origin bottom-left
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;    // the topmost raycast target under the pointer
    Ref<GameObject> pointerPress;    // the object that took the press (down/up/click)
    Ref<GameObject> rawPointerPress; // the object hit at the press
    Ref<GameObject> pointerDrag;     // the object that takes drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

struct BaseEventData {
    Ref<GameObject> selected;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};

enum class UIKey { Backspace, Delete, Return, Escape };
// Keyboard entry for the selected object (InputField).
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(UIKey key) = 0;
};

}  // namespace heft
