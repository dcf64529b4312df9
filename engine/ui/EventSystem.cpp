/*
 * Turns pointer samples into handler calls on UI objects and keeps the selected object, which
 * receives text and keys. ProcessPointer does the main work: it finds the pointer's state,
 * raycasts, updates hover, then handles press, hold or release by comparing the sample with the
 * stored state. EndFrame has to follow the frame's samples, because it releases and drops each
 * pointer that got none. Simulated taps and drags feed the same ProcessPointer, so they meet the
 * same masks, groups and thresholds as real input.
 */
#include "engine/ui/EventSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/Debug.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace heft {

namespace ee = ExecuteEvents;

namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> v;
    return v;
}
}  // namespace

// The system enabled last is current; when it is disabled, the one enabled before it takes over
// again.
EventSystem* EventSystem::current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    hoverScratch_.reserve(32);
    hits_.reserve(32);
    pointers_.reserve(kPointerSlots);
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // Handlers must not stay pressed or hovered by a system that no longer runs.
    // By index: a handler may add a pointer.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        Pointer& p = *pointers_[i];
        // A held pointer gets its release and end of drag here but no click, and then leaves what
        // it hovered.
        if (p.data.pressed) {
            ee::Execute(p.data.pointerPress.Get(), p.data, &IPointerUpHandler::OnPointerUp);
            if (p.data.dragging) ee::Execute(p.data.pointerDrag.Get(), p.data, &IEndDragHandler::OnEndDrag);
        }
        HandleEnterExit(p.data, nullptr);
    }
    for (Pointer* p : pointers_) *p = Pointer{};
    pointers_.clear();
}

// OnDeselect runs while selected_ is still the old object, OnSelect once it is the new one; the
// event names the new one in both. A selection requested by either handler is dropped, not queued.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) return;  // a select handler selecting again would recurse
    if (go == selected_.Get()) return;
    selecting_ = true;
    BaseEventData e;
    e.selected = go;
    ee::Execute(selected_.Get(), e, &IDeselectHandler::OnDeselect);
    selected_ = go;
    ee::Execute(go, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const Pointer* p : pointers_)
        if (p->data.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Pointer* p : pointers_)
        if (p->data.pointerId == pointerId) return static_cast<bool>(p->data.pointerEnter);
    return false;
}

// Returns the state already kept for this id, or claims an unused slot: first from slots_, then
// from moreSlots_, which grows only when both are full. pointers_ lists the claimed slots in order
// of arrival.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer* p : pointers_)
        if (p->data.pointerId == id) return *p;
    Pointer* free = nullptr;
    for (Pointer& s : slots_)
        if (!s.used) {
            free = &s;
            break;
        }
    if (!free)
        for (Pointer& s : moreSlots_)
            if (!s.used) {
                free = &s;
                break;
            }
    if (!free) free = &moreSlots_.emplace_back();
    *free = Pointer{};
    free->used = true;
    free->data.pointerId = id;
    pointers_.push_back(free);
    return *free;
}

// Resetting the slot hands it back to PointerFor. The erase moves later pointers down one index,
// so a caller looping by index must not step forward after it.
void EventSystem::DropPointer(size_t orderIndex) {
    *pointers_[orderIndex] = Pointer{};
    pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(orderIndex));
}

namespace {
// Is a drawn before b? Depth-first order under a shared root: a parent before its children,
// earlier siblings (and all below them) before later ones.
bool DrawnBefore(Transform* a, Transform* b) {
    auto depth = [](Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent()) ++d;
        return d;
    };
    int da = depth(a), db = depth(b);
    // Noted before the climb, which makes the depths equal. If a starts at depth 4 and b at 2, and
    // a climbs onto b, then b is the ancestor and a is drawn later.
    bool aDeeper = da > db;
    for (; da > db; --da) a = a->parent();
    for (; db > da; --db) b = b->parent();
    if (a == b) return !aDeeper;  // one lies under the other: the ancestor draws first
    while (a->parent() != b->parent()) {  // under one canvas: they meet below the top
        a = a->parent();
        b = b->parent();
    }
    if (!a->parent()) return false;
    // Both are now children of one parent, so whichever comes first in its child list is drawn
    // first.
    for (Transform* c : a->parent()->children()) {
        if (c == a) return true;
        if (c == b) return false;
    }
    return false;
}

// Whether t is root or lies under it, with no mask on the way (root's own included) that
// clips the point away.
bool OpenUnder(Transform* t, Transform* root, Vector2 p) {
    for (; t; t = t->parent()) {
        // Tested before the root check, since otherwise the root's own mask would be passed over.
        if (Mask* m = t->gameObject()->GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->Contains(p)) return false;
        if (t == root) return true;
    }
    return false;
}
}  // namespace

GameObject* EventSystem::RaycastTopmost(Vector2 p) const {
    // Only the enabled graphics are asked (hidden screens have none); the few under the
    // point are then placed as drawn: the highest canvas first, in it the last drawn.
    hits_.clear();
    for (Graphic* g : Graphic::Enabled()) {
        if (!g->raycastTarget || g->IsDestroying() || !g->isActiveAndEnabled()) continue;
        GameObject* go = g->gameObject();
        // The object's first graphic speaks for it; a second one is never a target.
        if (go->GetComponent<Graphic>() != g) continue;
        // The group walk climbs the ancestors, so it runs only for graphics that are under the
        // point.
        if (g->Raycast(p) && CanvasGroup::BlocksRaycastsFor(go)) hits_.push_back(g);
    }
    if (hits_.empty()) return nullptr;
    const auto& canvases = Canvas::SortedRootCanvases();
    // The list is sorted lowest first, hence the backward walk. The first canvas with an unmasked
    // hit wins; a canvas whose hits are all clipped lets the search go on below it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // World-space canvases are drawn in the scene, not hit by the screen pointer.
        if ((*it)->renderMode == RenderMode::WorldSpace) continue;
        Transform* root = (*it)->transform();
        if (!root->gameObject()->activeInHierarchy()) continue;
        Graphic* best = nullptr;
        for (Graphic* g : hits_)
            if (OpenUnder(g->transform(), root, p) && (!best || DrawnBefore(best->transform(), g->transform())))
                best = g;
        if (best) return best->gameObject();
    }
    return nullptr;
}

// Going from Panel/A/Icon to Panel/B, Icon and then A get an exit and B gets an enter, while Panel
// hears nothing. A null newEnter exits the whole old branch.
void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* newEnter) {
    GameObject* old = e.pointerEnter.Get();
    if (old == newEnter) return;
    // Objects above both stay entered: only the branches below the common ancestor change.
    Transform* common = nullptr;
    if (old && newEnter) {
        for (Transform* t = newEnter->transform(); t && !common; t = t->parent())
            if (old->transform() == t || old->transform()->IsChildOf(t)) common = t;
    }
    // The branch is collected before any handler runs, because a handler may reparent or destroy
    // objects. Entries are resolved again at each call.
    hoverScratch_.clear();
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
        hoverScratch_.push_back(t->gameObject());
    // Set before the exits run, so exit handlers already see the new object.
    e.pointerEnter = newEnter;
    for (auto& r : hoverScratch_) ee::Execute(r.Get(), e, &IPointerExitHandler::OnPointerExit);
    hoverScratch_.clear();
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t != common; t = t->parent())
        hoverScratch_.push_back(t->gameObject());
    for (auto& r : hoverScratch_) ee::Execute(r.Get(), e, &IPointerEnterHandler::OnPointerEnter);
}

// A press on the selected object or on something inside it keeps the selection. Any other press
// clears it; the new object is not selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    GameObject* selectable = ee::GetEventHandler<ISelectHandler>(hit);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPointer(const PointerSample& s) {
    Pointer& p = PointerFor(s.id);
    PointerEventData& e = p.data;
    // A pointer's first sample has no earlier position to measure from, so its delta is zero.
    e.delta = p.active ? s.position - e.position : Vector2{};
    e.position = s.position;
    p.active = true;
    p.seenThisFrame = true;
    GameObject* hit = RaycastTopmost(s.position);
    const bool touchLike = s.id != -1;
    // A finger hovers only while it is down; the mouse always does.
    if (!touchLike || s.pressed || e.pressed) HandleEnterExit(e, hit);

    if (s.pressed && !e.pressed) {
        e.pressed = true;
        e.eligibleForClick = true;
        e.dragging = false;
        // Set anew for each press, before the potential-drag handler runs, so that handler can
        // turn the threshold off for this press alone.
        e.useDragThreshold = true;
        e.pressPosition = s.position;
        e.delta = {};
        DeselectIfSelectionChanged(hit);
        GameObject* press = ee::ExecuteHierarchy(hit, e, &IPointerDownHandler::OnPointerDown);
        // Without a down handler the click handler stands in as the pressed object; the release
        // compares against it, so there would be no click otherwise.
        if (!press) press = ee::GetEventHandler<IPointerClickHandler>(hit);
        e.pointerPress = press;
        e.rawPointerPress = hit;
        // Looked up apart from the press: a button inside a scrolling list can take the press
        // while the list takes the drag.
        GameObject* drag = ee::GetEventHandler<IDragHandler>(hit);
        e.pointerDrag = drag;
        if (drag) ee::Execute(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    } else if (s.pressed && e.pressed) {
        if (GameObject* drag = e.pointerDrag.Get()) {
            // With a threshold of 10 and a press at (100, 100), reaching (106, 108) is a distance
            // of exactly 10 and starts the drag. OnBeginDrag runs while dragging is still false.
            if (!e.dragging && (!e.useDragThreshold || Vector2::Distance(e.pressPosition, e.position) >= pixelDragThreshold)) {
                ee::Execute(drag, e, &IBeginDragHandler::OnBeginDrag);
                e.dragging = true;
                e.eligibleForClick = false;  // a drag is never a click
            }
            if (e.dragging) {
                // A drag handler above the pressed object takes the press over.
                if (e.pointerPress.Get() != drag) {
                    ee::Execute(e.pointerPress.Get(), e, &IPointerUpHandler::OnPointerUp);
                    e.eligibleForClick = false;
                    e.pointerPress = nullptr;
                    e.rawPointerPress = nullptr;
                }
                // The sample that starts a drag also sends OnDrag if the pointer moved; a pointer
                // held still sends none.
                if (e.delta.sqrMagnitude() > 0) ee::Execute(drag, e, &IDragHandler::OnDrag);
            }
        }
    } else if (!s.pressed && e.pressed) {
        ee::Execute(e.pointerPress.Get(), e, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ee::GetEventHandler<IPointerClickHandler>(hit);
        // A click needs the release to be over the same click handler that took the press, with no
        // drag in between.
        if (e.eligibleForClick && clickHandler && e.pointerPress.Get() == clickHandler) {
            ++e.clickCount;
            ee::Execute(clickHandler, e, &IPointerClickHandler::OnPointerClick);
        }
        if (e.dragging) ee::Execute(e.pointerDrag.Get(), e, &IEndDragHandler::OnEndDrag);
        // The press state is cleared only after up, click and end of drag, so those handlers can
        // still read it.
        e.pressed = false;
        e.dragging = false;
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
        e.pointerDrag = nullptr;
        if (touchLike) HandleEnterExit(e, nullptr);
    }
}

void EventSystem::EndFrame() {
    for (size_t i = 0; i < pointers_.size();) {
        Pointer& p = *pointers_[i];
        if (p.seenThisFrame) {
            p.seenThisFrame = false;
            ++i;
            continue;
        }
        // The missing pointer is released at its last position through the normal path, so a
        // finger that just vanished can still click.
        if (p.data.pressed) ProcessPointer({p.data.pointerId, p.data.position, false});
        // A release handler may have switched the system off, which drops every pointer.
        if (i >= pointers_.size() || pointers_[i] != &p) continue;
        HandleEnterExit(p.data, nullptr);
        // i stays put, as the next pointer has moved into this index.
        DropPointer(i);
    }
}

void EventSystem::SendTextInput(std::string_view utf8) {
    ee::ForEachHandler<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::SendKey(UIKey key) {
    ee::ForEachHandler<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

// The tap goes to whatever is topmost at the target's centre. If that is unrelated to the target,
// it still receives the tap and the result is false; a child or an ancestor of the target counts
// as a hit.
bool EventSystem::SimulateTap(GameObject* target) {
    auto* rt = target ? ComponentCast<RectTransform>::Of(target->transform()) : nullptr;
    if (!rt || !target->activeInHierarchy()) return false;
    Vector2 at = rt->worldRect().center();
    // Looked up before the tap, whose handlers may change what lies at this point.
    GameObject* hit = RaycastTopmost(at);
    ProcessPointer({kSimulatedPointerId, at, true});
    ProcessPointer({kSimulatedPointerId, at, false});
    return hit && (hit == target || hit->transform()->IsChildOf(target->transform()) ||
                   target->transform()->IsChildOf(hit->transform()));
}

bool EventSystem::SimulateTap(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        Debug::LogError(Str("EventSystem: tap: no active object at '", path, "'"));
        return false;
    }
    return SimulateTap(go);
}

bool EventSystem::SimulateSliderDrag(float value) {
    // Canvases are walked lowest first here, unlike in the raycast, so with several sliders the
    // one on the lowest canvas is used.
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        if (c->renderMode == RenderMode::WorldSpace) continue;
        for (Slider* s : c->gameObject()->GetComponentsInChildren<Slider>())
            if (s->isActiveAndEnabled() && s->IsInteractable()) return SimulateSliderDrag(*s, value);
    }
    Debug::LogError(Str("EventSystem: slider: no active slider on screen to drag to ", value));
    return false;
}

bool EventSystem::SimulateSliderDrag(Slider& slider, float value, int steps) {
    Vector2 from, to;
    // Both points are taken before the first sample, while the slider is still at its old value.
    if (!slider.ScreenPointForValue(slider.value(), from) || !slider.ScreenPointForValue(value, to)) return false;
    // At least one step keeps the division valid and brings the pointer to the target before
    // release. Four steps from x = 100 to 200 send 125, 150, 175 and 200.
    steps = std::max(steps, 1);
    ProcessPointer({kSimulatedPointerId, from, true});
    for (int i = 1; i <= steps; ++i)
        ProcessPointer({kSimulatedPointerId, Vector2::Lerp(from, to, static_cast<float>(i) / steps), true});
    ProcessPointer({kSimulatedPointerId, to, false});
    // True means both points were found and the samples were sent, not that the slider reached the
    // value.
    return true;
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Base<Behaviour>().Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace heft
