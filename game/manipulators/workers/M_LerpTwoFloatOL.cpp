#include "game/manipulators/workers/M_LerpTwoFloatOL.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace heft {

void M_LerpTwoFloatOL::Reflect(TypeBuilder<M_LerpTwoFloatOL>& t) {
    t.Base<ManipulatorWorker>()
        .Field("FromCurrent", &M_LerpTwoFloatOL::FromCurrent)
        .Field("Curve", &M_LerpTwoFloatOL::Curve)
        .Field("From", &M_LerpTwoFloatOL::From)
        .Field("To", &M_LerpTwoFloatOL::To);
}

void M_LerpTwoFloatOL::Play() {
    if (FromCurrent) {
        float current = 0.0f;
        if (GetCurrent(current)) From.value = current;
    }
}

void M_LerpTwoFloatOL::DoUpdate() {
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    SetValue(From.value + (To.value - From.value) * f);
}

void M_ImageFillAmountLerpOL::Reflect(TypeBuilder<M_ImageFillAmountLerpOL>& t) {
    t.Base<M_LerpTwoFloatOL>().Field("image", &M_ImageFillAmountLerpOL::image);
}

bool M_ImageFillAmountLerpOL::GetCurrent(float& out) {
    Image* i = image.Get();
    if (!i) return Fail("Play", "no image"), false;
    out = i->fillAmount();
    return true;
}

bool M_ImageFillAmountLerpOL::SetValue(float value) {
    Image* i = image.Get();
    if (!i) return Fail("DoUpdate", "no image"), false;
    i->SetFillAmount(value);
    return true;
}

}  // namespace heft
