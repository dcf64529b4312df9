#pragma once
// Builds the pieces of the ad stand-in's overlays (the test ad, the banner strip and the
// mediation debugger) in code: they belong to the local ad network, not to any scene file.
#include "engine/math/Vector2.h"

namespace heft {

class GameObject;
class LocalAdNetwork;
class RectTransform;
class Text;
class Transform;

namespace ad_overlay {
// The local ad network of this run, or null.
LocalAdNetwork* Network();
RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size);
Text* MakeText(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, const char* text, int size);
// A canvas above the game's; `scaled` lays it out on the 1080 x 1920 reference like the
// game's screens, else in plain screen pixels.
GameObject* MakeCanvas(const char* name, Transform* parent, int order, bool scaled = false);
}  // namespace ad_overlay

}  // namespace heft
