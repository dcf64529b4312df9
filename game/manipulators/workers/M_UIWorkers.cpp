/*
 * Applies colours, alpha steps and sprites to UI images, and colours to 3D and UI texts. The
 * colour blends inherit their per-tick calculation from M_TwoPointOL and supply only Write, while
 * the other workers act in Play or DoUpdate themselves. Each one looks up its target again
 * whenever it is about to change it and calls Fail if there is none. The alpha stepper and the
 * sprite sequence keep a mark in relative life time that Play must reset before the first DoUpdate
 * of a run.
 */
#include "game/manipulators/workers/M_UIWorkers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

// From and To are inherited from M_TwoPointOL and get their reflected names here. As GetFields
// returns nothing for this worker, these entries are where its two colours are exposed.
void M_ImageColorLerpOL::Reflect(TypeBuilder<M_ImageColorLerpOL>& t) {
    using W = M_ImageColorLerpOL;
    t.Base<ManipulatorWorker>().Field("image", &W::image).Field("StartColor", &W::From).Field("EndColor", &W::To).Field("Curve", &W::Curve);
}
void M_ImageColorLerpOL::Write(const Color& c) {
    Image* i = image.Get();
    if (!i) return Fail("DoUpdate", "no image");
    i->SetColor(c);
}

namespace {
// Reads the current colour back and changes only alpha, so red, green and blue survive and
// repeated calls add up: 0.2 raised twice by 0.1 gives 0.4. The sum is not clamped here, and a
// negative amount fades the image out.
void AddAlpha(Image& i, float by) {
    Color c = i.color();
    c.a += by;
    i.SetColor(c);
}
}  // namespace

void M_ImagesIncreaseAlphaOnPlay::Reflect(TypeBuilder<M_ImagesIncreaseAlphaOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("image", &M_ImagesIncreaseAlphaOnPlay::image).Field("IncreaseBy", &M_ImagesIncreaseAlphaOnPlay::IncreaseBy);
}
void M_ImagesIncreaseAlphaOnPlay::Play() {
    Image* i = image.Get();
    if (!i) return Fail("Play", "no image");
    AddAlpha(*i, IncreaseBy.value);
}

void M_ImagesIncreaseAlphaBy::Reflect(TypeBuilder<M_ImagesIncreaseAlphaBy>& t) {
    using W = M_ImagesIncreaseAlphaBy;
    t.Base<ManipulatorWorker>().Field("image", &W::image).Field("IncreaseBy", &W::IncreaseBy).Field("IncreaseEvery", &W::IncreaseEvery);
}
// At most one step per tick, so a long tick is caught up over the next ones. With IncreaseEvery
// 0.1, a tick at 0.35 adds once and moves the mark from 0.1 to 0.2; ticks at 0.36 and 0.37 add
// again, and the mark then waits at 0.4. Without an image the mark stays put.
void M_ImagesIncreaseAlphaBy::DoUpdate() {
    if (GetRLifeTime() <= mark_) return;
    Image* i = image.Get();
    if (!i) return Fail("DoUpdate", "no image");
    AddAlpha(*i, IncreaseBy.value);
    mark_ += IncreaseEvery.value;
}

void M_ImageSpriteSequenceOL::Reflect(TypeBuilder<M_ImageSpriteSequenceOL>& t) {
    using W = M_ImageSpriteSequenceOL;
    t.Base<ManipulatorWorker>().Field("image", &W::image).Field("sprites", &W::sprites).Field("StopOnDone", &W::StopOnDone);
}
void M_ImageSpriteSequenceOL::Play() {
    index_ = 0;
    mark_ = 0.0f;
    // An empty list has nothing to show (and no step): the worker stays idle.
    if (sprites.empty()) {
        step_ = 0.0f;
        return Fail("Play", "sprites is empty");
    }
    // Four sprites give a step of 0.25: Play shows the first, the second comes at 0.25, the third
    // at 0.5, and the mark at 0.75 reaches the end branch of Show.
    step_ = 1.0f / float(sprites.size());
    Show();
}
void M_ImageSpriteSequenceOL::DoUpdate() {
    // A step of 0 means idle, either because the list is empty or because the sequence has ended.
    if (step_ > 0.0f && GetRLifeTime() >= mark_) Show();
}
void M_ImageSpriteSequenceOL::Show() {
    Image* i = image.Get();
    if (!i) return Fail("DoUpdate", "no image");
    // True once only the last sprite is left, which for a single sprite is already the call from
    // Play. Without StopOnDone nothing advances, so later ticks come back here and return.
    if (index_ + 1 >= sprites.size()) {
        if (!StopOnDone) return;
        step_ = 0.0f;  // done: later ticks of this run show nothing more
        if (Manipulator* m = settings.Get()) m->Stop(true);
        // Written after Stop, so the last sprite replaces whatever the image showed by then.
        i->SetSprite(sprites.back().Get());
        return;
    }
    i->SetSprite(sprites[index_].Get());
    ++index_;
    mark_ += step_;
}

void M_TextSetColorOnPlay::Reflect(TypeBuilder<M_TextSetColorOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("text", &M_TextSetColorOnPlay::text).Field("color", &M_TextSetColorOnPlay::color);
}
void M_TextSetColorOnPlay::Play() {
    TextMesh* tm = text.Get();
    if (!tm) return Fail("Play", "no text");
    tm->color = color.value;
}

void M_TextLerpColorOL::Reflect(TypeBuilder<M_TextLerpColorOL>& t) {
    using W = M_TextLerpColorOL;
    // The reflected names are From and To, while the data fields themselves are called FromColor
    // and ToColor; the two sets are not interchangeable.
    t.Base<ManipulatorWorker>().Field("text", &W::text).Field("From", &W::From).Field("To", &W::To).Field("Curve", &W::Curve);
}
void M_TextLerpColorOL::Write(const Color& c) {
    TextMesh* tm = text.Get();
    if (!tm) return Fail("DoUpdate", "no text");
    tm->color = c;
}

void M_UITextLerpColorOL::Reflect(TypeBuilder<M_UITextLerpColorOL>& t) {
    using W = M_UITextLerpColorOL;
    t.Base<ManipulatorWorker>().Field("text", &W::text).Field("From", &W::From).Field("To", &W::To).Field("Curve", &W::Curve);
}
void M_UITextLerpColorOL::Write(const Color& c) {
    Text* tx = text.Get();
    if (!tx) return Fail("DoUpdate", "no text");
    tx->SetColor(c);
}

}  // namespace heft
