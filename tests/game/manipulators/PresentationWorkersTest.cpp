/*
 * Checks the workers that drive visible and felt effects: animators, particles, materials, UI,
 * time scale, vibration and other sequences. Table-driven tests pair a function that attaches a
 * worker to a host with a closure that reads back what the worker changed, so one loop can play,
 * step and compare many worker types. Setup order is fixed: attach and configure workers on the
 * inactive host, activate it, play, then step in quarter seconds. Other tests cover looping
 * sequences, bad settings that must be logged, and the names under which fields are reachable.
 * Global state such as the time scale and the shared material is set again between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/manipulators/workers/M_AnimatorWorkers.h"
#include "game/manipulators/workers/M_GameObjectWorkers.h"
#include "game/manipulators/workers/M_ParticleWorkers.h"
#include "game/manipulators/workers/M_RendererWorkers.h"
#include "game/manipulators/workers/M_SequenceWorkers.h"
#include "game/manipulators/workers/M_TimeSlowMoOL.h"
#include "game/manipulators/workers/M_UIWorkers.h"
#include "game/manipulators/workers/M_VibrateWorkers.h"
#include "game/utility/Vibrator.h"
#include "tests/game/manipulators/ManipulatorFixture.h"
#include "tests/game/utility/BuzzLog.h"

namespace heft::test {
namespace {

// One-second sequences ticked in unscaled quarter seconds, so a worker that changes the
// time scale does not change the sequence's own pace.
class PresentationWorkersTest : public ManipulatorWorld {
protected:
    // Activates the host, so workers have to be attached before this call; one added later needs a
    // further Validate, as the self-repeating test does.
    Manipulator* Ready(GameObject* host) { return Activate(host, 1.0f, UpdateMode::UnscaledUpdate); }
    // Works on the fixture's one shared material, so painting another renderer also changes the
    // shared colour. The tests read through material(), where renderers can then differ from one
    // another.
    MeshRenderer* Painted(GameObject* go, Color c = Color::white()) {
        shared.SetColor("_Color", c);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(&shared);
        return r;
    }
    ParticleSystem* Particles(const std::string& name) {
        GameObject* go = Make(name);
        // Inactive while it is set up, so that playOnAwake is already false when the component
        // wakes and no test starts with a system that is running.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        go->SetActive(true);
        return ps;
    }
    // Filled through a pointer by the BuzzLog installed as vibrator, one entry in milliseconds per
    // vibration.
    std::vector<int64_t> buzz;
    Material shared;
    // A fixture member like the material, so it outlives the workers that are given its address
    // within a test.
    PostProcessProfile profile;
};

// Every worker of the two-point shape: From 0, To 1, written by the clamped curve.
TEST_F(PresentationWorkersTest, TwoPointSettersBlendByTheClampedCurve) {
    using Reader = std::function<float()>;
    // add attaches the worker to the host, points it at a target and returns a reader. The reader
    // brings the target's value onto a 0 to 1 scale, so the same expected numbers serve floats and
    // colours.
    struct Case {
        const char* worker;
        std::function<Reader(GameObject*, const AnimationCurve&)> add;
    };
    // Generic because From and To are floats in some workers and colours in others. It returns the
    // worker so that a case can set its target in the same expression.
    auto range = [](auto* w, auto from, auto to, const AnimationCurve& curve) {
        w->From.value = from;
        w->To.value = to;
        w->Curve = curve;
        return w;
    };
    // Black has alpha 0 here, so the alpha channel runs from 0 to 1 like the others and the Image
    // case can read it.
    const Color black(0, 0, 0, 0), white(1, 1, 1, 1);
    const Case cases[] = {
        {"M_AnimatorLerpSpeedOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             // The reader below copies this pointer; the local itself is gone by the time the
             // reader is called.
             auto* a = Make("Anim")->AddComponent<Animator>();
             range(host->AddComponent<M_AnimatorLerpSpeedOL>(), 0.0f, 1.0f, c)->animator = a;
             return [a] { return a->speed; };
         }},
        {"M_PSLerpSimulationSpeedOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             ParticleSystem* ps = Particles("Fx");
             range(host->AddComponent<M_PSLerpSimulationSpeedOL>(), 0.0f, 1.0f, c)->ps = ps;
             return [ps] { return ps->simulationSpeed; };
         }},
        {"M_PPLerpBloomOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             range(host->AddComponent<M_PPLerpBloomOL>(), 0.0f, 1.0f, c)->profile = &profile;
             return [this] { return profile.bloomIntensity; };
         }},
        {"M_TimeSlowMoOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             range(host->AddComponent<M_TimeSlowMoOL>(), 0.0f, 1.0f, c);
             return [] {
                 // The physics step has to follow the time scale: 0.01 at half speed and 0.02 at
                 // full speed. At scale 0 the floor of 0.0001 applies, which the third curve
                 // reaches at half time.
                 EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), std::max(Time::timeScale() * 0.02f, 0.0001f));
                 return Time::timeScale();
             };
         }},
        {"M_RendLerpFloatTwoOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             MeshRenderer* r = Painted(host);
             // VectorName is the material property the worker writes, the same name the reader
             // asks for.
             range(host->AddComponent<M_RendLerpFloatTwoOL>(), 0.0f, 1.0f, c)->VectorName = "_Glow";
             return [r] { return r->material()->GetFloat("_Glow"); };
         }},
        {"M_RendLerpColorOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             MeshRenderer* r = Painted(host);
             range(host->AddComponent<M_RendLerpColorOL>(), black, white, c);
             return [r] { return r->material()->GetColor("_Color").r; };
         }},
        {"M_RendLerpHDRColorOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             MeshRenderer* r = Painted(host);
             // The target is 2, above the normal colour range, and the reader halves it. A worker
             // that cut colours off at 1 would read 0.5 at the end of the first curve instead of
             // 1.
             range(host->AddComponent<M_RendLerpHDRColorOL>(), black, Color(2, 2, 2, 1), c);
             return [r] { return r->material()->GetColor("_Color").r / 2; };
         }},
        {"M_RendPLerpColorOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             // This renderer is on another object and is handed over by reference, while the two
             // cases above paint the renderer on the host itself.
             MeshRenderer* r = Painted(Make("Other"));
             range(host->AddComponent<M_RendPLerpColorOL>(), black, white, c)->rendererToManipulate = r;
             return [r] { return r->material()->GetColor("_Color").g; };
         }},
        {"M_ImageColorLerpOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             auto* i = Make("Img")->AddComponent<Image>();
             range(host->AddComponent<M_ImageColorLerpOL>(), black, white, c)->image = i;
             return [i] { return i->color().a; };
         }},
        {"M_TextLerpColorOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             auto* t = Make("Label")->AddComponent<TextMesh>();
             range(host->AddComponent<M_TextLerpColorOL>(), black, white, c)->text = t;
             return [t] { return t->color.b; };
         }},
        {"M_UITextLerpColorOL",
         [&](GameObject* host, const AnimationCurve& c) -> Reader {
             auto* t = Make("UILabel")->AddComponent<Text>();
             range(host->AddComponent<M_UITextLerpColorOL>(), black, white, c)->text = t;
             return [t] { return t->color().r; };
         }},
    };
    struct Run {
        AnimationCurve curve;
        float half, end;
    };
    // At half time the curves give 0.5, 1.0 and -0.25, the last raised to 0. At the end they give
    // 1, 2 and 0.5, where 2 is cut to 1 and 0.5 stays, so the end value need not be To.
    const Run runs[] = {{AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 1.0f},
                        {AnimationCurve::Linear(0, 0, 1, 2), 1.0f, 1.0f},      // overshoots: clamped to To
                        {AnimationCurve::Linear(0, -1, 1, 0.5f), 0.0f, 0.5f}};  // undershoots: clamped to From
    for (const Case& c : cases)
        for (const Run& run : runs) {
            SCOPED_TRACE(c.worker);
            // A fresh host for each pair of worker and curve, so nothing cached by one run can
            // carry into the next.
            GameObject* host = MakeHost();
            Reader read = c.add(host, run.curve);
            Manipulator* m = Ready(host);
            m->Play();
            Step(2, 0.25f);
            EXPECT_NEAR(read(), run.half, 1e-5f) << "at half the life time";
            Step(2, 0.25f);
            // The run is over by now; the value read next was written by the last update at
            // relative life time 1.
            EXPECT_FALSE(m->IsPlaying());
            EXPECT_NEAR(read(), run.end, 1e-5f) << "at the end";
            Object::Destroy(host);
            // The slow motion worker leaves the scale at its last value, 0.5 after the third
            // curve, which would otherwise carry into the next pair.
            Time::SetTimeScale(1.0f);
            Step();
        }
}

TEST_F(PresentationWorkersTest, FromCurrentToCurrentGoesThereAndBack) {
    GameObject* host = MakeHost();
    MeshRenderer* r = Painted(Make("Lamp"), Color::red());
    auto* w = host->AddComponent<M_RendLerpColorOLFromCurrentToCurrent>();
    w->rendererToManipulate = r;
    // No start colour is given: the worker takes red from the renderer, reaches blue at half the
    // life time and is back at red at the end.
    w->ToColor.value = Color::blue();
    Manipulator* m = Ready(host);
    m->Play();
    Step(2, 0.25f);
    EXPECT_EQ(r->material()->GetColor("_Color"), Color::blue());
    Step(2, 0.25f);
    EXPECT_EQ(r->material()->GetColor("_Color"), Color::red());
}

TEST_F(PresentationWorkersTest, ColourBlendsRestoreTheirStartOnResetButNotBeforeAnyPlay) {
    GameObject* host = MakeHost();
    MeshRenderer* r = Painted(host, Color::green());
    auto* w = host->AddComponent<M_RendLerpColorOL>();
    w->From.value = Color::red();
    w->To.value = Color::blue();
    Manipulator* m = Ready(host);
    // Without an earlier Play the worker has no start colour to go back to, so it must leave green
    // alone instead of painting some default.
    m->OnReset();
    EXPECT_EQ(r->material()->GetColor("_Color"), Color::green()) << "nothing remembered yet";
    m->Play();
    Step(2, 0.25f);
    // Half way through the blend, the reset goes back to green, the colour found before Play, and
    // not to the worker's From, which is red.
    m->OnReset();
    EXPECT_EQ(r->material()->GetColor("_Color"), Color::green());
}

TEST_F(PresentationWorkersTest, SpriteSequenceShowsTheLastSpriteOnlyWhenItEndsTheRun) {
    // Owns the sprites for the whole test; the list below holds references to the same objects,
    // and index() compares their addresses.
    std::vector<std::unique_ptr<Sprite>> owned;
    std::vector<AssetRef<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        owned.push_back(Sprite::FromPixels("s" + std::to_string(i), 1, 1, {255, 255, 255, 255}));
        sprites.push_back(owned.back().get());
    }
    struct Case {
        bool stopOnDone;
        std::string shown;  // the sprite after Play and after each quarter
        bool playingAtEnd;
    };
    // Ticks at 0.25 and 0.5 show sprites 1 and 2 in both cases. With StopOnDone the tick at 0.75
    // shows sprite 3 and ends the run; without it sprite 2 stays up until the life time ends the
    // run at 1.0.
    const Case cases[] = {{true, "0 1 2 3 3", false}, {false, "0 1 2 2 2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopOnDone);
        GameObject* host = MakeHost();
        auto* image = Make("Icon")->AddComponent<Image>();
        auto* w = host->AddComponent<M_ImageSpriteSequenceOL>();
        w->image = image;
        w->sprites = sprites;
        w->StopOnDone = c.stopOnDone;
        Manipulator* m = Ready(host);
        // Gives the position of the sprite on show, or a dash if the image shows none of the four.
        auto index = [&] {
            for (size_t i = 0; i < owned.size(); ++i)
                if (image->sprite() == owned[i].get()) return std::to_string(i);
            return std::string("-");
        };
        m->Play();
        std::string shown = index();
        float stoppedAt = -1;
        for (int q = 1; q <= 4; ++q) {
            Step(1, 0.25f);
            shown += " " + index();
            // Keeps the first tick on which the run was over; later ticks must not overwrite it.
            if (stoppedAt < 0 && !m->IsPlaying()) stoppedAt = q * 0.25f;
        }
        EXPECT_EQ(shown, c.shown);
        // Exact comparison works because multiples of 0.25 have no rounding error in a float.
        EXPECT_EQ(stoppedAt, c.stopOnDone ? 0.75f : 1.0f);
        EXPECT_EQ(m->IsPlaying(), c.playingAtEnd);
        Object::Destroy(host);
        Step();
    }
}

TEST_F(PresentationWorkersTest, AnEmptySpriteListIsLoggedAndShowsNothing) {
    GameObject* host = MakeHost("Icons");
    auto* image = Make("Icon")->AddComponent<Image>();
    // The sprites list stays empty. Play is refused with a log line, and the ticks that follow
    // must not index into the list either.
    host->AddComponent<M_ImageSpriteSequenceOL>()->image = image;
    Manipulator* m = Ready(host);
    m->Play();
    Step(4, 0.25f);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(LogContains("M_ImageSpriteSequenceOL on 'Icons' skipped in Play: sprites is empty"));
}

// Workers that act once, at Play or at Stop: what each one changed after Play and after
// the run's end.
TEST_F(PresentationWorkersTest, OneMomentWorkersActAtTheirMoment) {
    // The vibrator is global, so one installation serves all cases; the loop below empties the log
    // before each.
    Vibrator::SetVibrate(std::make_unique<BuzzLog>(&buzz));
    using Observe = std::function<std::string()>;
    struct Case {
        const char* worker;
        std::function<Observe(GameObject*)> add;
        // Observed right after Play, before any tick, and again once four quarter ticks have ended
        // the run. A worker that acts on Play shows its effect in the first text, one that acts on
        // Stop in the second.
        std::string afterPlay, afterEnd;
    };
    // The particle count shows whether a stop also cleared the live particles, which the emitting
    // flag alone cannot tell.
    auto psState = [](ParticleSystem* ps) {
        return std::string(ps->isEmitting() ? "emitting" : "stopped") + "/" + std::to_string(ps->particleCount());
    };
    auto active = [](GameObject* go) { return std::string(go->activeSelf() ? "on" : "off"); };
    const Case cases[] = {
        {"M_PSPlayParticleOnPlay",
         [&](GameObject* host) -> Observe {
             ParticleSystem* ps = Particles("Fx");
             host->AddComponent<M_PSPlayParticleOnPlay>()->ps = ps;
             // Captures by value: the pointer is a local of the attaching function, which has
             // returned before the closure is first called.
             return [=] { return std::string(ps->isEmitting() ? "emitting" : "stopped"); };
         },
         "emitting", "emitting"},
        {"M_PSPlayOnStop",
         [&](GameObject* host) -> Observe {
             ParticleSystem* ps = Particles("Fx");
             host->AddComponent<M_PSPlayOnStop>()->ps = ps;
             return [=] { return std::string(ps->isEmitting() ? "emitting" : "stopped"); };
         },
         "stopped", "emitting"},
        {"M_PSStopParticleOnPlay clears by default",
         [&](GameObject* host) -> Observe {
             ParticleSystem* ps = Particles("Fx");
             ps->Play();
             // Three live particles give the clearing something to remove; stopping the emission
             // alone would leave 3 instead of 0.
             ps->Emit(3);
             host->AddComponent<M_PSStopParticleOnPlay>()->ps = ps;
             return [=] { return psState(ps); };
         },
         "stopped/0", "stopped/0"},
        {"M_PSStopParticleOnStop keeps live particles by default",
         [&](GameObject* host) -> Observe {
             ParticleSystem* ps = Particles("Fx");
             // A long lifetime and no emission rate hold the count at exactly 3 through the
             // one-second run, so the final 3 shows that the stop kept them.
             ps->startLifetime = 100.0f;
             ps->rateOverTime = 0.0f;
             ps->Play();
             ps->Emit(3);
             host->AddComponent<M_PSStopParticleOnStop>()->ps = ps;
             return [=] { return psState(ps); };
         },
         "emitting/3", "stopped/3"},
        {"M_PSListPlayParticleOnPlay and M_PSListStopParticleOnStop",
         [&](GameObject* host) -> Observe {
             ParticleSystem* a = Particles("A");
             ParticleSystem* b = Particles("B");
             host->AddComponent<M_PSListPlayParticleOnPlay>()->list = {a, b};
             // B alone is on the stop list, so A must go on emitting after the end: 11 becomes 10.
             host->AddComponent<M_PSListStopParticleOnStop>()->list = {b};
             return [=] { return std::to_string(a->isEmitting()) + std::to_string(b->isEmitting()); };
         },
         "11", "10"},
        {"M_TrailPlayer",
         [&](GameObject* host) -> Observe {
             auto* trail = Make("Trail")->AddComponent<TrailRenderer>();
             // Switched off first, so that the change made by Play can be seen; the end of the run
             // switches it off again.
             trail->emitting = false;
             host->AddComponent<M_TrailPlayer>()->trail = trail;
             return [=] { return std::string(trail->emitting ? "emitting" : "idle"); };
         },
         "emitting", "idle"},
        {"M_SRendSetListEnabledOnPlay",
         [&](GameObject* host) -> Observe {
             auto* a = Make("A")->AddComponent<SpriteRenderer>();
             auto* b = Make("B")->AddComponent<SpriteRenderer>();
             auto* w = host->AddComponent<M_SRendSetListEnabledOnPlay>();
             w->Renderers = {a, b};
             // The Status value is what gets written, so this worker disables both renderers on
             // Play, and nothing enables them again at the end.
             w->Status.value = false;
             return [=] { return std::to_string(a->enabled()) + std::to_string(b->enabled()); };
         },
         "00", "00"},
        {"M_GameObjectSetActiveOnStop",
         [&](GameObject* host) -> Observe {
             GameObject* popup = Make("Popup");
             auto* w = host->AddComponent<M_GameObjectSetActiveOnStop>();
             w->ObjectToChangeStatus.value = popup;
             w->Status.value = false;
             return [=] { return active(popup); };
         },
         "on", "off"},
        {"M_GameObjectSetListActive",
         [&](GameObject* host) -> Observe {
             GameObject* a = Make("A");
             GameObject* b = Make("B");
             // Both start inactive so that the switch on Play is visible; they stay on after the
             // run because this worker does not undo its change.
             a->SetActive(false);
             b->SetActive(false);
             host->AddComponent<M_GameObjectSetListActive>()->Objects = {a, b};
             return [=] { return active(a) + active(b); };
         },
         "onon", "onon"},
        {"M_GameObjectSetActiveAt 0.5",
         [&](GameObject* host) -> Observe {
             GameObject* popup = Make("Popup");
             auto* w = host->AddComponent<M_GameObjectSetActiveAt>();
             // Fires in the middle of the run: the popup is still on after Play and off by the
             // time the end is observed.
             w->At = 0.5f;
             w->ObjectToSetActive.value = popup;
             w->ActiveState.value = false;
             return [=] { return active(popup); };
         },
         "on", "off"},
        {"M_VibrateOnStop, M_VibrateAt 0.5, M_VibrateFromTo 0.5..0.75",
         [&](GameObject* host) -> Observe {
             // Attached first but heard last, since it waits for the stop. On the tick at 0.5 come
             // 40 and the first 5, at 0.75 the second 5, and 30 at the end, so the span includes
             // both of its bounds.
             host->AddComponent<M_VibrateOnStop>()->Vibration = 30;
             auto* at = host->AddComponent<M_VibrateAt>();
             at->At = 0.5f;
             at->Vibration = 40;
             auto* span = host->AddComponent<M_VibrateFromTo>();
             span->From = 0.5f;
             span->To = 0.75f;
             span->Vibration = 5;
             return [this] {
                 std::string s;
                 for (int64_t ms : buzz) s += std::to_string(ms) + " ";
                 return s;
             };
         },
         "", "40 5 5 30 "},
        {"M_AnimatorSetRootMotionOnPlay",
         [&](GameObject* host) -> Observe {
             auto* a = Make("Anim")->AddComponent<Animator>();
             auto* w = host->AddComponent<M_AnimatorSetRootMotionOnPlay>();
             w->animator = a;
             w->setRootMotion.value = true;
             return [=] { return std::string(a->applyRootMotion ? "root" : "inplace"); };
         },
         "root", "root"},
        {"M_MaterialSetRandomColorFromList",
         [&](GameObject* host) -> Observe {
             auto* w = host->AddComponent<M_MaterialSetRandomColorFromList>();
             w->myMaterial = &shared;
             // Both entries are red, which makes the random choice predictable. The worker writes
             // to the shared material itself, which the observer reads directly.
             w->Colors = {Color::red(), Color::red()};
             return [this] { return ColorToHex(shared.color()); };
         },
         "FF0000FF", "FF0000FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worker);
        // The log and the shared colour start afresh, so a result left by an earlier case cannot
        // pass for this one's.
        buzz.clear();
        shared.SetColor(Color::white());
        GameObject* host = MakeHost();
        Observe observe = c.add(host);
        Manipulator* m = Ready(host);
        m->Play();
        EXPECT_EQ(observe(), c.afterPlay);
        Step(4, 0.25f);
        // ASSERT, because the second observation means nothing while the run is still going.
        ASSERT_FALSE(m->IsPlaying());
        EXPECT_EQ(observe(), c.afterEnd);
        Object::Destroy(host);
        Step();
    }
}

// Sequences that call each other in a loop are cut at the worker that would be
// re-entered; the game goes on and the loop is logged.
TEST_F(PresentationWorkersTest, SequenceLoopsAreBrokenAndLogged) {
    struct Case {
        const char* name;
        // Called while both hosts are still inactive, so validation finds the added workers. Cases
        // that need a single sequence leave b and mb unused.
        std::function<void(GameObject* a, GameObject* b, Manipulator* ma, Manipulator* mb)> wire;
        bool stopA;  // start the loop with A's Stop, else with A's Play
    };
    const Case cases[] = {
        {"stop each other on stop",
         [](GameObject* a, GameObject* b, Manipulator* ma, Manipulator* mb) {
             // Stopping A stops B, whose worker stops A again. That would enter A's worker a
             // second time while its first call is still open, and there the chain is cut.
             a->AddComponent<M_ManipulatorStopOnStop>()->manipulator = mb;
             b->AddComponent<M_ManipulatorStopOnStop>()->manipulator = ma;
         },
         true},
        {"a player that plays itself",
         [](GameObject* a, GameObject*, Manipulator* ma, Manipulator*) { a->AddComponent<M_ManipulatorPlayer>()->manipulators = {ma}; },
         false},
        {"players that stop each other",
         [](GameObject* a, GameObject* b, Manipulator* ma, Manipulator* mb) {
             // Play already closes a loop here, since A plays B and B plays A; StopOnStop makes
             // the stop travel the same circle.
             auto* pa = a->AddComponent<M_ManipulatorPlayer>();
             pa->manipulators = {mb};
             pa->StopOnStop = true;
             auto* pb = b->AddComponent<M_ManipulatorPlayer>();
             pb->manipulators = {ma};
             pb->StopOnStop = true;
         },
         true},
        {"stop on play and play on stop",
         [](GameObject* a, GameObject*, Manipulator* ma, Manipulator*) {
             // Play makes the first worker stop the sequence, the stop makes the second one play
             // it, and that play would enter the first worker again before its call has returned.
             a->AddComponent<M_ManipulatorStopOnPlay>()->manipulator = ma;
             a->AddComponent<M_ManipulatorPlayOnStop>()->manipulators = {ma};
         },
         false},
        {"an event that plays its own sequence",
         [](GameObject* a, GameObject*, Manipulator* ma, Manipulator*) {
             // The loop here passes through a listener instead of a direct reference, so it can be
             // noticed only when the worker is entered again.
             a->AddComponent<M_EventInvokeOnPlay>()->EventToInvoke.AddListener([ma] { ma->Play(); });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = MakeHost("A");
        GameObject* b = MakeHost("B");
        Manipulator* ma = a->GetComponent<Manipulator>();
        Manipulator* mb = b->GetComponent<Manipulator>();
        c.wire(a, b, ma, mb);
        Ready(a);
        Ready(b);
        if (c.stopA) {
            // A has to be running before the stop, so the Play comes first even where the stop is
            // what starts the loop.
            ma->Play();
            ma->Stop(true);
        } else {
            ma->Play();
        }
        // Reaching the end of these steps shows that the cut loop did not hang the game or
        // overflow the stack.
        Step(4, 0.25f);
        EXPECT_TRUE(LogContains("(a loop); the inner call is skipped"));
        Object::Destroy(a);
        Object::Destroy(b);
        Step();
    }
}

TEST_F(PresentationWorkersTest, PlayOnStopRepeatsASequenceThatListsItself) {
    GameObject* host = MakeHost();
    AddRecorder(host)->recordUpdates = false;
    Manipulator* m = Ready(host);
    // Attached after activation because it needs m, which Ready returns; the Validate below makes
    // the sequence take it in.
    host->AddComponent<M_ManipulatorPlayOnStop>()->manipulators = {m};
    m->Validate();
    m->Play();
    // Eight quarter ticks are two full runs. Each stop at 1.0 starts the next run at 0 within the
    // same tick, so a third run has just begun when the steps are over.
    Step(8, 0.25f);
    EXPECT_EQ(journal.Joined(), "w.play@0.00 w.stop@1.00 w.play@0.00 w.stop@1.00 w.play@0.00");
    EXPECT_TRUE(m->IsPlaying());
    // Here a Play made from within Stop is legal: no worker is entered while a call to it is still
    // open, so nothing may be cut or logged.
    EXPECT_FALSE(LogContains("a loop"));
}

TEST_F(PresentationWorkersTest, TimedSequenceControlFiresOncePerRun) {
    GameObject* other = MakeHost("Other");
    AddRecorder(other, "o")->recordUpdates = false;
    // A life time of 100 keeps the controlled sequence running throughout, so its journal holds
    // just the plays and the reset sent by the host's workers.
    Manipulator* mo = Activate(other, 100.0f);
    GameObject* host = MakeHost();
    auto* after = host->AddComponent<M_PlayManipulatorAfter>();
    after->manipulator = mo;
    // Both marks are crossed in one run of the host: After on the tick at 0.5 and AtTime 0.7 on
    // the tick at 0.75. Two plays in each of two runs make the four expected below.
    after->After = 0.5f;
    auto* at = host->AddComponent<M_PlayManipulatorAt>();
    at->manipulator = mo;
    at->AtTime = 0.7f;
    Manipulator* m = Ready(host);
    for (int run = 0; run < 2; ++run) {
        m->Play();
        Step(4, 0.25f);
    }
    // After at T >= 0.5 s, At on the first tick past 0.7, in both runs.
    EXPECT_EQ(journal.Joined(), "o.play@0.00 o.play@0.00 o.play@0.00 o.play@0.00");
    journal.Clear();
    // Resetting the host is passed on to the other sequence, and it arrives there once although
    // two workers point at it.
    m->OnReset();
    EXPECT_EQ(journal.Joined(), "o.reset@0.00");
}

TEST_F(PresentationWorkersTest, ActionOnStopRunsWhatCodeSetByName) {
    GameObject* host = MakeHost();
    host->AddComponent<M_ActionInvokeOnStop>();
    Manipulator* m = Ready(host);
    m->Play();
    // With no action assigned, the stop has to pass without calling anything.
    m->Stop(false);  // nothing set yet: nothing to run
    int calls = 0;
    // The action is reached by its field name, as game code would do it. The count of 1 below
    // shows that it ran on the stop and not also on Play or on a tick.
    m->Set<Action>("ActionToInvoke", Action([&calls] { ++calls; }));
    m->Play();
    Step(4, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(PresentationWorkersTest, PlayRandomPicksOneAndAnEmptyListIsLogged) {
    GameObject* x = MakeHost("X");
    AddRecorder(x, "x")->recordUpdates = false;
    Manipulator* mx = Activate(x, 100.0f);
    GameObject* host = MakeHost("Picker");
    auto* w = host->AddComponent<M_ManipulatorPlayRandom>();
    // The same sequence twice, so whichever entry the random choice picks, the journal reads the
    // same.
    w->Manipulators = {mx, mx};
    Manipulator* m = Ready(host);
    m->Play();
    EXPECT_EQ(journal.Joined(), "x.play@0.00");
    // The list is read at Play and not at validation, so emptying it on a live sequence must be
    // caught there, before an index is drawn.
    w->Manipulators.clear();
    m->Play();
    EXPECT_TRUE(LogContains("M_ManipulatorPlayRandom on 'Picker' skipped in Play: Manipulators is empty"));
}

TEST_F(PresentationWorkersTest, PlayAfterPlaysPastItsMarkAndMayEndTheRun) {
    struct Case {
        bool stopAfter;
        float playAfter;
        float stoppedAt;
    };
    // The mark has to be exceeded: 0.5 plays on the tick at 0.75 and 0.0 on the tick at 0.25. With
    // stopAfter the run ends on that same tick, otherwise at its life time of 1.0.
    const Case cases[] = {{false, 0.5f, 1.0f}, {true, 0.5f, 0.75f}, {true, 0.0f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playAfter);
        ParticleSystem* ps = Particles("Fx");
        GameObject* host = MakeHost();
        auto* w = host->AddComponent<M_PSPlayAfter>();
        w->particleSystems = {ps};
        w->PlayAfter = c.playAfter;
        w->StopAfter = c.stopAfter;
        Manipulator* m = Ready(host);
        m->Play();
        float stoppedAt = 0, playedAt = -1;
        // Leaves the loop on the tick that ends the run, so stoppedAt holds that tick's time.
        for (int q = 1; q <= 4 && stoppedAt == 0; ++q) {
            Step(1, 0.25f);
            if (playedAt < 0 && ps->isPlaying()) playedAt = q * 0.25f;
            if (!m->IsPlaying()) stoppedAt = q * 0.25f;
        }
        // The marks lie exactly on a tick or on the start, so being strictly past them means one
        // quarter later.
        EXPECT_EQ(playedAt, c.playAfter + 0.25f) << "strictly past the mark";
        EXPECT_EQ(stoppedAt, c.stoppedAt);
        Object::Destroy(host);
        // The particle system is on an object of its own, which does not go away with the host.
        Object::Destroy(ps->gameObject());
        Step();
    }
}

// The hue turns by a fixed step per tick, whatever the tick's length.
TEST_F(PresentationWorkersTest, HueTurnsPerTickAndResetsToItsStart) {
    GameObject* host = MakeHost();
    // Red has hue 0, so the hue read later equals the total turn, less whole circles.
    shared.SetColor(Color::red());
    auto* w = host->AddComponent<M_MatIncreaseHueOL>();
    w->material.value = &shared;
    w->IncreaseBy = 300;
    w->ExtraIncreaseBy.value = 60;  // 360 / 3600 = a tenth of the circle per tick
    // Long enough that the run does not end during the eleven ticks.
    Manipulator* m = Activate(host, 100.0f);
    m->Play();
    float h, s, v;
    // Half a second here and a hundredth below must turn the hue by the same 0.1; a turn scaled by
    // the tick's length would fail one of the two checks.
    Step(1, 0.5f);
    Color::RGBToHSV(shared.color(), h, s, v);
    EXPECT_NEAR(h, 0.1f, 1e-4f);
    Step(1, 0.01f);
    Color::RGBToHSV(shared.color(), h, s, v);
    EXPECT_NEAR(h, 0.2f, 1e-4f);
    // Eleven ticks in all turn the hue by 1.1, which wraps to 0.1. The tolerance is wider because
    // the rounding of repeated conversions adds up.
    Step(9, 0.01f);  // wraps past 1
    Color::RGBToHSV(shared.color(), h, s, v);
    EXPECT_NEAR(h, 0.1f, 1e-3f);
    m->OnReset();
    EXPECT_EQ(ColorToHex(shared.color()), "FF0000FF");
}

TEST_F(PresentationWorkersTest, ListColourSegmentsRunOneAfterAnother) {
    struct Case {
        float segment;
        std::string afterEachTick;  // red channel of the three renderers, per tick
    };
    // With 0.5 s per segment, the first tick paints the start colour on the first renderer, the
    // second is half way and the third completes it. The second renderer then starts at 0.5 on the
    // fourth tick, without a tick at 0.0 of its own.
    const Case cases[] = {
        {0.5f, "0.0 - - | 0.5 - - | 1.0 - - | 1.0 0.5 - | 1.0 1.0 - "},
        {0.0f, "1.0 - - | 1.0 1.0 - | 1.0 1.0 1.0 | 1.0 1.0 1.0 | 1.0 1.0 1.0 "},  // no segment time: one per tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        std::vector<MeshRenderer*> rs;
        std::vector<Ref<Renderer>> refs;
        for (int i = 0; i < 3; ++i) {
            // Blue is neither end of the blend. Its red channel is 0 like that of black, so the
            // full colour has to be compared to tell an untouched renderer from one at the start
            // of its segment.
            rs.push_back(Painted(Make("R" + std::to_string(i)), Color::blue()));
            refs.push_back(rs.back());
        }
        GameObject* host = MakeHost();
        auto* w = host->AddComponent<M_RendListLerpColorOL>();
        w->renderers = refs;
        w->fromColor.value = Color::black();
        w->toColor.value = Color::red();
        w->TimeBetweenSegmants = c.segment;
        Manipulator* m = Activate(host, 100.0f);
        m->Play();
        std::string got;
        for (int tick = 0; tick < 5; ++tick) {
            Step(1, 0.25f);
            for (MeshRenderer* r : rs) {
                const Color col = r->material()->GetColor("_Color");
                char buf[8];
                std::snprintf(buf, sizeof buf, "%.1f", col.r);
                // A dash stands for a renderer still in its original blue; a painted one shows its
                // red channel with one decimal.
                got += col == Color::blue() ? std::string("-") : std::string(buf);
                got += " ";
            }
            if (tick < 4) got += "| ";
        }
        EXPECT_EQ(got, c.afterEachTick);
        Object::Destroy(host);
        Step();
    }
}

TEST_F(PresentationWorkersTest, PulseWithoutAPeriodIsLoggedNotPaintedWithNaN) {
    GameObject* host = MakeHost("Pulse");
    MeshRenderer* r = Painted(host, Color::green());
    auto* w = host->AddComponent<M_RendLerpColor>();
    // A zero period would have to be divided by; the worker must refuse it in DoUpdate and leave
    // the green untouched, since a NaN colour would fail the comparison.
    w->RepeatTime = 0.0f;
    Manipulator* m = Ready(host);
    m->Play();
    Step(2, 0.25f);
    EXPECT_EQ(r->material()->GetColor("_Color"), Color::green());
    EXPECT_TRUE(LogContains("M_RendLerpColor on 'Pulse' skipped in DoUpdate: RepeatTime must be above 0"));

    w->RepeatTime = 1.0f / 3.14159265f;  // a period of one second: |sin| peaks at 0.5 s
    w->From.value = Color::black();
    w->To.value = Color::white();
    // Playing again restarts from time 0 and gives the worker that failed before another chance.
    // The expected values fit sin(pi * t): 1 at 0.5 s, which is white, and 0 at 1 s, which is
    // black.
    m->Play();
    Step(2, 0.25f);
    EXPECT_NEAR(r->material()->GetColor("_Color").r, 1.0f, 1e-4f);
    Step(2, 0.25f);
    EXPECT_NEAR(r->material()->GetColor("_Color").r, 0.0f, 1e-4f);
}

TEST_F(PresentationWorkersTest, AlphaStepsAtMostOncePerTickAndBloomNeedsABloomProfile) {
    GameObject* host = MakeHost("Glow");
    auto* image = Make("Img")->AddComponent<Image>();
    image->SetColor(Color(1, 1, 1, 0));
    auto* alpha = host->AddComponent<M_ImagesIncreaseAlphaBy>();
    alpha->image = image;
    alpha->IncreaseBy.value = 0.25f;
    // By the first tick at 0.25 the marks at 0.1 and 0.2 have both passed, yet alpha rises by a
    // single 0.25. Two ticks therefore give 0.5, not the larger sum that catching up would give.
    alpha->IncreaseEvery.value = 0.1f;
    // The bloom worker has to refuse such a profile in Play and write nothing on later ticks, so
    // the intensity stays at 1.0. Its failure must not hold up the alpha worker on the same host.
    profile.bloomEnabled = false;
    host->AddComponent<M_PPLerpBloomOL>()->profile = &profile;
    Manipulator* m = Ready(host);
    m->Play();
    Step(2, 0.25f);  // rl 0.25 and 0.5 pass several marks, one step each
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(profile.bloomIntensity, 1.0f);
    EXPECT_TRUE(LogContains("M_PPLerpBloomOL on 'Glow' skipped in Play: the profile has no bloom"));
}

// The names under which code and other sequences reach the workers' data fields, and the
// workers that expose none of theirs.
TEST_F(PresentationWorkersTest, DataFieldsAreInTheTableUnderTheirNames) {
    struct Case {
        std::function<void(GameObject*)> add;
        // Lookups go by exact text, spaces included, as in Layer Index or From Color. Renaming a
        // field breaks the callers that use its name without any compile error, and this table is
        // what notices it.
        std::vector<std::string> exposed;
        // Names that must give null from GetData, so that setting them by name has no effect on
        // the worker.
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {[](GameObject* g) { g->AddComponent<M_AnimatorCrossFadeAtPlay>(); },
         {"Animator", "StateName", "CrossFadeDuration", "Layer Index", "CrossFadeOffset"}, {}},
        {[](GameObject* g) { g->AddComponent<M_AnimatorSetLayerWeightOnUpdate>(); }, {"Layer Index", "Animator"}, {}},
        {[](GameObject* g) { g->AddComponent<M_AnimatorSetRootMotionOnPlay>(); }, {"SetRootMotion"}, {}},
        {[](GameObject* g) { g->AddComponent<M_PSLerpSimulationSpeedOL>(); }, {"SimulationSpeedFrom", "SimulationSpeedTo"}, {}},
        {[](GameObject* g) { g->AddComponent<M_PPLerpBloomOL>(); }, {"BloomFrom", "BloomTo"}, {}},
        {[](GameObject* g) { g->AddComponent<M_RendLerpFloatTwoOL>(); }, {"LerpFrom", "LerpTo"}, {}},
        {[](GameObject* g) { g->AddComponent<M_RendSetFloatRandomBetweenOnPlay>(); }, {"RandomFrom", "RandomTo"}, {}},
        {[](GameObject* g) { g->AddComponent<M_RendListLerpColorOL>(); }, {"From Color", "To Color"}, {}},
        {[](GameObject* g) { g->AddComponent<M_RendLerpColorOLFromCurrent>(); }, {"ToColor"}, {"InitialColor", "FromColor"}},
        {[](GameObject* g) { g->AddComponent<M_GameObjectSetActiveOnStop>(); }, {"ObjectToChangeStatus", "Status"}, {}},
        {[](GameObject* g) { g->AddComponent<M_GameObjectSetActiveAt>(); }, {}, {"ObjectToSetActive", "ActiveState"}},
        {[](GameObject* g) { g->AddComponent<M_ImageColorLerpOL>(); }, {}, {"StartColor", "EndColor"}},
        {[](GameObject* g) { g->AddComponent<M_SRendSetListEnabledOnPlay>(); }, {}, {"Status"}},
        {[](GameObject* g) { g->AddComponent<M_TimeSlowMoOL>(); }, {}, {"From", "To"}},
        {[](GameObject* g) { g->AddComponent<M_ImagesIncreaseAlphaBy>(); }, {"IncreaseBy", "IncreaseEvery"}, {}},
        {[](GameObject* g) { g->AddComponent<M_TextSetColorOnPlay>(); }, {"Color"}, {}},
        {[](GameObject* g) { g->AddComponent<M_ActionInvokeOnStop>(); }, {"ActionToInvoke"}, {}},
    };
    for (const Case& c : cases) {
        // One worker per host: names such as Status and Layer Index recur among these workers, and
        // a duplicate on one host would stop the fill.
        GameObject* host = MakeHost();
        c.add(host);
        Manipulator* m = Ready(host);
        for (const std::string& name : c.exposed) EXPECT_NE(m->GetData(name), nullptr) << name;
        for (const std::string& name : c.hidden) EXPECT_EQ(m->GetData(name), nullptr) << name;
        Object::Destroy(host);
        Step();
    }
}

TEST_F(PresentationWorkersTest, AnimatorRetargetedByNameCrossFadesThere) {
    GameObject* host = MakeHost();
    auto* w = host->AddComponent<M_AnimatorCrossFadeAtPlay>();
    w->StateName.value = "Run";
    Manipulator* m = Ready(host);
    // No animator is set yet, so Play has to log the refusal and not dereference an empty
    // reference. Seq in the message is MakeHost's default name.
    m->Play();
    EXPECT_TRUE(LogContains("M_AnimatorCrossFadeAtPlay on 'Seq' skipped in Play: no animator"));
    auto* animator = Make("Anim")->AddComponent<Animator>();
    // Set by name writes the worker's own field, so the new target is in place without another
    // validation.
    m->Set<Ref<Animator>>("Animator", Ref<Animator>(animator));
    EXPECT_EQ(w->animator.value.Get(), animator);
}

}  // namespace
}  // namespace heft::test
