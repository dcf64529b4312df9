/*
 * Creates the game objects, rectangles, labels and canvases that code-built ad overlays are put
 * together from. MakeText builds on MakeRect, while MakeCanvas makes its own object, and the
 * results hang under the parent passed in.
 */
#include "game/ads/AdOverlayParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft::ad_overlay {

// Points into the current SdkServices, so callers do not own the result.
LocalAdNetwork* Network() {
    SdkServices* sdk = SdkServices::current();
    return sdk ? &sdk->ads() : nullptr;
}

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Set(anchorMin, anchorMax, {0.5f, 0.5f}, pos, size);
    return rt;
}

Text* MakeText(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, const char* text, int size) {
    // Position and size are zero, so the anchors alone place the label.
    RectTransform* rt = MakeRect(name, parent, anchorMin, anchorMax, {0, 0}, {0, 0});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    // Keeps the label from catching pointer hits meant for what lies behind it.
    t->raycastTarget = false;
    return t;
}

GameObject* MakeCanvas(const char* name, Transform* parent, int order, bool scaled) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = order;
    // 0.5 weighs width and height equally when scaling.
    if (scaled) go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return go;
}

}  // namespace heft::ad_overlay
