/*
 * Registers the lerp types and supplies the one concrete target here, an image's fill amount. The
 * base class drives it: Play may ask GetCurrent for a starting value, and each tick hands a
 * blended value to SetValue.
 */
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace heft {

// The lerps' shared fields come first, in declaration order.
template <class T>
static TypeBuilder<T>& ReflectLerp(TypeBuilder<T>& t) {
    // Base skips the lerp template, so its fields are named here. The builder is returned for the
    // caller to append its own points.
    return t.template Base<ManipulatorWorker>()
        .Field("FromCurrent", &T::FromCurrent)
        .Field("Curve", &T::Curve)
        .Field("From", &T::From);
}

void M_LerpTwoFloatOL::Reflect(TypeBuilder<M_LerpTwoFloatOL>& t) { ReflectLerp(t).Field("To", &M_LerpTwoFloatOL::To); }

void M_LerpThreeFloatOL::Reflect(TypeBuilder<M_LerpThreeFloatOL>& t) {
    ReflectLerp(t).Field("Middle", &M_LerpThreeFloatOL::Middle).Field("To", &M_LerpThreeFloatOL::To);
}

void M_LerpTwoVector3OL::Reflect(TypeBuilder<M_LerpTwoVector3OL>& t) { ReflectLerp(t).Field("To", &M_LerpTwoVector3OL::To); }

void M_LerpThreeVector3OL::Reflect(TypeBuilder<M_LerpThreeVector3OL>& t) {
    ReflectLerp(t).Field("Middle", &M_LerpThreeVector3OL::Middle).Field("To", &M_LerpThreeVector3OL::To);
}

void M_LerpFourVector3OL::Reflect(TypeBuilder<M_LerpFourVector3OL>& t) { t.Base<Behaviour>(); }

void M_ImageFillAmountLerpOL::Reflect(TypeBuilder<M_ImageFillAmountLerpOL>& t) {
    t.Base<M_LerpTwoFloatOL>().Field("image", &M_ImageFillAmountLerpOL::image);
}

// On failure out is not written and false makes Play keep the From already set.
bool M_ImageFillAmountLerpOL::GetCurrent(float& out) {
    Image* i = image.Get();
    if (!i) return Fail("Play", "no image"), false;
    out = i->fillAmount();
    return true;
}

bool M_ImageFillAmountLerpOL::SetValue(float value) {
    Image* i = image.Get();
    if (!i) return Fail("DoUpdate", "no image"), false;
    // With From 0.2, To 1 and a curve value of 0.5 this receives 0.6.
    i->SetFillAmount(value);
    return true;
}

}  // namespace heft
