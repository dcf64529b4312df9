/*
 * Blends a material colour with one of two lerps that share a finish handler. Starting either one
 * selects it through currentLerp and sets activated; Update then reads and applies its colour
 * until the handler clears the flag.
 */
#include "game/utility/MaterialColorLerp.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void MaterialColorLerp::Reflect(TypeBuilder<MaterialColorLerp>& t) {
    t.Base<Behaviour>()
        .Field("myRenderer", &MaterialColorLerp::myRenderer)
        .Field("colorLerp", &MaterialColorLerp::colorLerp)
        .Field("returnLerp", &MaterialColorLerp::returnLerp)
        .Method("StartLerp", static_cast<void (MaterialColorLerp::*)()>(&MaterialColorLerp::StartLerp))
        .Method("ReturnColor", &MaterialColorLerp::ReturnColor);
}

void MaterialColorLerp::StartLerp() {
    currentLerp = 0;
    colorLerp.Start([this] { OnLerpFinished(); });
    activated = true;
}

void MaterialColorLerp::StartLerp(Action callback) {
    if (callback) onFinished.push_back(std::move(callback));
    StartLerp();
}

void MaterialColorLerp::ReturnColor() {
    // Emptied first so that callbacks left from earlier flashes do not run when the return blend
    // ends.
    onFinished.clear();
    currentLerp = 1;
    returnLerp.Start([this] { OnLerpFinished(); });
    activated = true;
}

void MaterialColorLerp::OnLerpFinished() {
    activated = false;
    // A callback may start a new flash and add to the list: run the ones present now.
    size_t n = onFinished.size();
    // The second test stops the loop if a callback clears the list through ReturnColor; each
    // action is copied because the vector may change during the call.
    for (size_t i = 0; i < n && i < onFinished.size(); ++i) {
        Action a = onFinished[i];
        a();
    }
}

void MaterialColorLerp::Update() {
    if (!activated) return;
    // Read before the renderer check, so the lerp is still sampled when there is no renderer to
    // colour.
    Color c = current().GetValue();
    Renderer* r = myRenderer.Get();
    if (!r) return;
    if (Material* m = r->material()) m->SetColor("_BaseColor", c);
}

}  // namespace heft
