/*
 * Scales a bar between its open and closed sizes. Open and Close start the lerp, Update writes its
 * value while activated is set, and Finished clears the flag.
 */
#include "game/obstacles/Bar.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Bar::Reflect(TypeBuilder<Bar>& t) {
    t.Base<Behaviour>()
        .Field("OpenScale", &Bar::OpenScale)
        .Field("CloseScale", &Bar::CloseScale)
        .Field("ScaleLerp", &Bar::ScaleLerp)
        .Method("Open", &Bar::Open)
        .Method("Close", &Bar::Close);
}

void Bar::Open() { ScaleTo(OpenScale); }
void Bar::Close() { ScaleTo(CloseScale); }

void Bar::ScaleTo(Vector3 target) {
    // Starting from the current scale lets a bar reverse midway without a jump.
    ScaleLerp.Start(transform()->localScale(), target, [this] { Finished(); });
    activated = true;
}

void Bar::Update() {
    if (activated) transform()->SetLocalScale(ScaleLerp.GetValue());
}

}  // namespace heft
