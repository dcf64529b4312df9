/*
 * Changes material colours and floats over a run or at its start, and also switches sprite
 * renderers and a trail's emission. The blending workers pass their value to Write, which looks
 * the material up again and sets the property. Several Play methods first read the current value,
 * which then serves as the start of the blend, as what OnReset writes back, or both. The
 * remembered_ and started_ flags keep OnReset from writing a value that was never read, so Play
 * has to succeed once before a reset has any effect.
 */
#include "game/manipulators/workers/M_RendererWorkers.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/utility/ListUtility.h"

namespace heft {

namespace {

// Gives null both for a missing renderer and for an index outside the list: with two materials, 0
// and 1 are accepted while -1 and 2 give null. Callers tell the two cases apart by testing the
// renderer reference themselves.
Material* EntryOf(Renderer* r, int index) {
    if (!r) return nullptr;
    const RendererMaterials& list = r->materials();
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)];
}

}  // namespace

void M_RendColorBlendOL::Play() {
    Material* m = material();
    if (!m) return Fail("Play", "no material on the renderer to manipulate");
    InitialColor = m->GetColor(ColorName);
    // Set only once the colour has really been read; a Play that fails returns above this line.
    remembered_ = true;
}

void M_RendColorBlendOL::OnReset() {
    if (!remembered_) return;
    // A material that is gone by now is passed over without a report, unlike in Play and Write.
    if (Material* m = material()) m->SetColor(ColorName, InitialColor);
}

void M_RendColorBlendOL::Write(const Color& c) {
    Material* m = material();
    if (!m) return Fail("DoUpdate", "no material on the renderer to manipulate");
    m->SetColor(ColorName, c);
}

void M_RendLerpColorOL::Reflect(TypeBuilder<M_RendLerpColorOL>& t) {
    using W = M_RendLerpColorOL;
    // The table names differ from the members: lerpCurve is Curve, FromColor is From and ToColor
    // is To. Renaming a member must leave the strings alone, or the names in the table change with
    // it.
    t.Base<M_RendererBase>().Field("ColorName", &W::ColorName).Field("lerpCurve", &W::Curve).Field("FromColor", &W::From).Field("ToColor", &W::To);
}

void M_RendLerpHDRColorOL::Reflect(TypeBuilder<M_RendLerpHDRColorOL>& t) {
    using W = M_RendLerpHDRColorOL;
    // Here the names begin in lower case, fromColor and toColor, unlike in M_RendLerpColorOL, so
    // the two tables are not interchangeable.
    t.Base<M_RendererBase>().Field("ColorName", &W::ColorName).Field("lerpCurve", &W::Curve).Field("fromColor", &W::From).Field("toColor", &W::To);
}

void M_RendLerpColor::Reflect(TypeBuilder<M_RendLerpColor>& t) {
    using W = M_RendLerpColor;
    t.Base<M_RendererBase>()
        .Field("ColorName", &W::ColorName)
        .Field("RepeatTime", &W::RepeatTime)
        .Field("lerpCurve", &W::Curve)
        .Field("FromColor", &W::From)
        .Field("ToColor", &W::To);
}
void M_RendLerpColor::DoUpdate() {
    // A period of zero would blend by sin(infinity), a colour of NaNs.
    if (!(RepeatTime > 0.0f)) return Fail("DoUpdate", "RepeatTime must be above 0");
    // The blend swings between the two colours by the sequence's clock, not by its life fraction.
    // With RepeatTime 2 it reaches To at about 3.14 seconds and is back at From at about 6.28, so
    // a full swing lasts pi times RepeatTime.
    const float f = std::min(std::fabs(std::sin(GetTime() / RepeatTime)), 1.0f);
    Write(TwoPointBlend(From.value, To.value, f));
}

Material* M_RendIndexedMaterialWorker::TargetMaterial(const char* operation) {
    Material* m = EntryOf(rendererToManipulate.Get(), MaterialIndex);
    // The reference is tested again only to choose the message, since EntryOf gives null in both
    // cases.
    if (!m) Fail(operation, rendererToManipulate ? "MaterialIndex is outside the renderer's materials" : "no rendererToManipulate");
    return m;
}

void M_RendLerpColorOLFromCurrent::Reflect(TypeBuilder<M_RendLerpColorOLFromCurrent>& t) {
    using W = M_RendLerpColorOLFromCurrent;
    t.Base<ManipulatorWorker>()
        .Field("rendererToManipulate", &W::rendererToManipulate)
        .Field("MaterialIndex", &W::MaterialIndex)
        .Field("ColorName", &W::ColorName)
        .Field("lerpCurve", &W::Curve)
        .Field("ToColor", &W::To);
}
void M_RendLerpColorOLFromCurrent::Play() {
    Material* m = TargetMaterial("Play");
    if (!m) return;
    // From doubles as the start of the blend and the colour OnReset restores. It is absent from
    // the field table because each successful Play overwrites it; a second Play without a reset
    // between them takes up whatever colour the material has by then.
    From.value = m->GetColor(ColorName);
    remembered_ = true;
}
void M_RendLerpColorOLFromCurrent::OnReset() {
    if (!remembered_) return;
    if (Material* m = TargetMaterial("OnReset")) m->SetColor(ColorName, From.value);
}
void M_RendLerpColorOLFromCurrent::Write(const Color& c) {
    if (Material* m = TargetMaterial("DoUpdate")) m->SetColor(ColorName, c);
}

void M_RendLerpColorOLFromCurrentToCurrent::Reflect(TypeBuilder<M_RendLerpColorOLFromCurrentToCurrent>& t) {
    using W = M_RendLerpColorOLFromCurrentToCurrent;
    t.Base<ManipulatorWorker>()
        .Field("rendererToManipulate", &W::rendererToManipulate)
        .Field("MaterialIndex", &W::MaterialIndex)
        .Field("ColorName", &W::ColorName)
        .Field("ToColor", &W::ToColor);
}
void M_RendLerpColorOLFromCurrentToCurrent::Play() {
    Material* m = TargetMaterial("Play");
    if (!m) return;
    InitialColor = m->GetColor(ColorName);
    remembered_ = true;
    // The colour leaves InitialColor, reaches ToColor at half of the life time and returns to
    // InitialColor at the end, while the separate alpha keys stay at 1. ToColor is copied into the
    // keys here, so changing it during a run shows only after the next Play.
    gradient_.SetKeys({{InitialColor, 0.0f}, {ToColor.value, 0.5f}, {InitialColor, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.5f}, {1.0f, 1.0f}});
}
void M_RendLerpColorOLFromCurrentToCurrent::DoUpdate() {
    // Until a Play has read the colour, the gradient has not been given its keys, so there is
    // nothing to evaluate.
    if (!remembered_) return;
    if (Material* m = TargetMaterial("DoUpdate")) m->SetColor(ColorName, gradient_.Evaluate(GetRLifeTime()));
}
void M_RendLerpColorOLFromCurrentToCurrent::OnReset() {
    if (!remembered_) return;
    if (Material* m = TargetMaterial("OnReset")) m->SetColor(ColorName, InitialColor);
}

void M_RendPLerpColorOL::Reflect(TypeBuilder<M_RendPLerpColorOL>& t) {
    using W = M_RendPLerpColorOL;
    t.Base<ManipulatorWorker>()
        .Field("rendererToManipulate", &W::rendererToManipulate)
        .Field("MaterialIndex", &W::MaterialIndex)
        .Field("ColorName", &W::ColorName)
        .Field("lerpCurve", &W::Curve)
        .Field("FromColor", &W::From)
        .Field("ToColor", &W::To)
        .Field("InitialColor", &W::InitialColor);
}
void M_RendPLerpColorOL::Write(const Color& c) {
    if (Material* m = TargetMaterial("DoUpdate")) m->SetColor(ColorName, c);
}

void M_RendListLerpColorOL::Reflect(TypeBuilder<M_RendListLerpColorOL>& t) {
    using W = M_RendListLerpColorOL;
    t.Base<ManipulatorWorker>()
        .Field("renderers", &W::renderers)
        .Field("fromColor", &W::fromColor)
        .Field("toColor", &W::toColor)
        .Field("ColorName", &W::ColorName)
        .Field("TimeBetweenSegmants", &W::TimeBetweenSegmants)
        .Field("DeltaTimeMultiplier", &W::DeltaTimeMultiplier);
}
// Works through the renderers one after another: only the entry at index_ is blended, and it keeps
// its last written colour when the index moves on. Past the end of the list, ticks do nothing.
void M_RendListLerpColorOL::DoUpdate() {
    if (index_ >= renderers.size()) return;
    // Written as a negated comparison so that NaN counts as instant too, along with zero and
    // negative times. This also keeps the division below from ever running with a zero divisor. An
    // instant segment writes the full blend and takes one tick per renderer.
    const bool instant = !(TimeBetweenSegmants > 0.0f);
    const float f = instant ? 1.0f : std::clamp(timer_ / TimeBetweenSegmants, 0.0f, 1.0f);
    if (Renderer* r = renderers[index_].Get()) {
        if (Material* m = r->material()) m->SetColor(ColorName, TwoPointBlend(fromColor.value, toColor.value, f));
    } else {
        // Only reported: an empty entry still uses up its segment time below, so the renderers
        // after it keep their timing.
        Fail("DoUpdate", "an entry of renderers is empty");
    }
    if (instant) {
        ++index_;
        return;
    }
    // The timer advances after the write, so a segment entered with the timer at 0 first shows a
    // blend factor of 0.
    timer_ += GetDTime() * DeltaTimeMultiplier;
    if (timer_ > TimeBetweenSegmants) {
        // The remainder carries over: with segments of 0.5, a timer of 0.48 and a step of 0.04
        // make 0.52, so the next renderer starts at 0.02. At most one entry is passed per tick,
        // and a longer surplus is worked off on the following ticks.
        timer_ -= TimeBetweenSegmants;
        ++index_;
    }
}

void M_RendLerpFloatTwoOL::Reflect(TypeBuilder<M_RendLerpFloatTwoOL>& t) {
    using W = M_RendLerpFloatTwoOL;
    t.Base<M_RendererBase>()
        .Field("VectorName", &W::VectorName)
        .Field("FromCurrent", &W::FromCurrent)
        .Field("From", &W::From)
        .Field("To", &W::To)
        .Field("Curve", &W::Curve);
}
void M_RendLerpFloatTwoOL::Play() {
    if (!FromCurrent) return;
    Material* m = material();
    if (!m) return Fail("Play", "no material on the renderer to manipulate");
    // Replaces the From value that was set, so with FromCurrent the field's own value is not used
    // once the material has been read.
    From.value = m->GetFloat(VectorName);
}
void M_RendLerpFloatTwoOL::Write(const float& v) {
    Material* m = material();
    if (!m) return Fail("DoUpdate", "no material on the renderer to manipulate");
    m->SetFloat(VectorName, v);
}

void M_RendererChangeFloatOL::Reflect(TypeBuilder<M_RendererChangeFloatOL>& t) {
    using W = M_RendererChangeFloatOL;
    t.Base<ManipulatorWorker>()
        .Field("render", &W::render)
        .Field("materialIndex", &W::materialIndex)
        .Field("from", &W::from)
        .Field("to", &W::to)
        .Field("floatName", &W::floatName);
}
void M_RendererChangeFloatOL::DoUpdate() {
    Material* m = EntryOf(render.Get(), materialIndex);
    if (!m) return Fail("DoUpdate", render ? "materialIndex is outside the renderer's materials" : "no render");
    // The life fraction goes in directly as the blend factor; this worker has no curve in its
    // table and does no clamping of its own here.
    m->SetFloat(floatName, TwoPointBlend(from, to, GetRLifeTime()));
}

void M_RendSetFloatRandomBetweenOnPlay::Reflect(TypeBuilder<M_RendSetFloatRandomBetweenOnPlay>& t) {
    using W = M_RendSetFloatRandomBetweenOnPlay;
    t.Base<M_RendererBase>().Field("FloatName", &W::FloatName).Field("From", &W::From).Field("To", &W::To).Field("RandomizeSign", &W::RandomizeSign);
}
void M_RendSetFloatRandomBetweenOnPlay::Play() {
    Material* m = material();
    if (!m) return Fail("Play", "no material on the renderer to manipulate");
    float v = Random::Range(From.value, To.value);
    // The second draw decides only the sign. With From 1 and To 3 the result lies between 1 and 3
    // or between -3 and -1.
    if (RandomizeSign && Random::Range(-10, 10) < 0) v = -v;
    m->SetFloat(FloatName, v);
}

void M_MatIncreaseHueOL::Reflect(TypeBuilder<M_MatIncreaseHueOL>& t) {
    using W = M_MatIncreaseHueOL;
    t.Base<ManipulatorWorker>()
        .Field("material", &W::material)
        .Field("ExtraIncreaseBy", &W::ExtraIncreaseBy)
        .Field("IncreaseBy", &W::IncreaseBy)
        .Field("ColorName", &W::ColorName);
}
void M_MatIncreaseHueOL::Play() {
    Material* m = material.value.Get();
    if (!m) return Fail("Play", "no material");
    // The first set of components stays untouched for OnReset, while the copy made below is what
    // the ticks change.
    Color::RGBToHSV(m->GetColor(ColorName), OH, OS, OV);
    H = OH, S = OS, V = OV;
    started_ = true;
}
void M_MatIncreaseHueOL::DoUpdate() {
    if (!started_) return;  // Play found no material
    Material* m = material.value.Get();
    if (!m) return Fail("DoUpdate", "no material");
    // The step is applied per tick and not scaled by frame time, so the speed of the change
    // follows the tick rate. An IncreaseBy of 36 with no extra adds 0.01 per tick, which is a full
    // turn of the hue in 100 ticks.
    H += (IncreaseBy + ExtraIncreaseBy.value) / 3600.0f;
    // Wraps the hue into the range from 0 up to 1 in both directions: 1.005 becomes 0.005, and
    // -0.25 becomes 0.75.
    H -= std::floor(H);
    m->SetColor(ColorName, Color::HSVToRGB(H, S, V));
}
void M_MatIncreaseHueOL::OnReset() {
    if (!started_) return;
    if (Material* m = material.value.Get()) m->SetColor(ColorName, Color::HSVToRGB(OH, OS, OV));
}

void M_MaterialSetRandomColorFromList::Reflect(TypeBuilder<M_MaterialSetRandomColorFromList>& t) {
    t.Base<ManipulatorWorker>().Field("myMaterial", &M_MaterialSetRandomColorFromList::myMaterial).Field("Colors", &M_MaterialSetRandomColorFromList::Colors);
}
void M_MaterialSetRandomColorFromList::Play() {
    Material* m = myMaterial.Get();
    if (!m) return Fail("Play", "no myMaterial");
    // Checked before the draw because an empty list has no element to pick.
    if (Colors.empty()) return Fail("Play", "Colors is empty");
    // No property name is passed here, unlike in the other colour workers, so the choice of
    // property is left to the material.
    m->SetColor(ListUtility::GetRandom(Colors));
}

void M_RendChangeSurfaceTypeOnPlay::Reflect(TypeBuilder<M_RendChangeSurfaceTypeOnPlay>& t) { t.Base<M_RendererBase>(); }
void M_RendChangeSurfaceTypeOnPlay::Play() { Debug::Log("Commented"); }

void M_SRendSetListEnabledOnPlay::Reflect(TypeBuilder<M_SRendSetListEnabledOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("Renderers", &M_SRendSetListEnabledOnPlay::Renderers).Field("Status", &M_SRendSetListEnabledOnPlay::Status);
}
void M_SRendSetListEnabledOnPlay::Play() {
    // Empty entries are passed over without a report, and the rest still receive Status.
    for (size_t i = 0; i < Renderers.size(); ++i)
        if (SpriteRenderer* r = Renderers[i].Get()) r->SetEnabled(Status.value);
}

void M_TrailPlayer::Reflect(TypeBuilder<M_TrailPlayer>& t) { t.Base<ManipulatorWorker>().Field("trail", &M_TrailPlayer::trail); }
void M_TrailPlayer::Play() {
    TrailRenderer* r = trail.Get();
    if (!r) return Fail("Play", "no trail");
    r->emitting = true;
}
// Counterpart of Play: emission stays on until this runs, since nothing else in this worker clears
// the flag.
void M_TrailPlayer::Stop() {
    TrailRenderer* r = trail.Get();
    if (!r) return Fail("Stop", "no trail");
    r->emitting = false;
}

}  // namespace heft
