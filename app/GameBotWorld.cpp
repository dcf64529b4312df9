/*
 * Gives the autoplay bot its answers about the running game and carries out its actions. Queries
 * look up the current managers, player and screens when called and fall back to a default if the
 * object is absent, so a missing manager or route does not stop the bot. Steering enters as
 * injected touches, buttons and the on-screen slider are worked through the EventSystem, and a
 * restart is a queued message. The level's route is held between calls by a handle that Route()
 * renews after a scene load. The member vectors are scratch space, cleared before each use.
 */
#include "app/GameBotWorld.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/core/BotRoute.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/ads/RvVideo.h"
#include "game/economy/Coin_Multiplier_WithTimer.h"
#include "game/economy/ReviveManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopTryOutUI.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"

namespace heft::app {

namespace {
// A finger id no real device or scripted pointer uses.
constexpr int64_t kBotFinger = 7001;

// Climbs from the object to the root, so a plain button under a parent named "OfferAccept" matches
// "Accept". The match is case-sensitive and may fall anywhere in the name.
bool NamedWith(const GameObject* go, std::string_view part) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->name().find(part) != std::string::npos) return true;
    return false;
}

// False for an object without a Button. Whether something else covers the button is not looked at
// here.
bool Tappable(const GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    const Button* b = go->GetComponent<Button>();
    return b && b->isActiveAndEnabled() && b->IsInteractable();
}

// The same climb to the root as NamedWith, with two accepted words: "NextLevel" matches, "next"
// does not.
bool NamedLikeContinue(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        std::string_view n = t->gameObject()->name();
        if (n.find("Continue") != n.npos || n.find("Next") != n.npos) return true;
    }
    return false;
}

// Keeps a reference to the input system, which must therefore outlive this object.
class GameBotWorld final : public BotWorld {
public:
    explicit GameBotWorld(InputSystem& input) : input_(input) {
        // Room for a level scene's sliders and buttons, so the first steering grows no list.
        sliders_.reserve(256);
        candidates_.reserve(256);
        buttons_.reserve(256);
        // The size steering scans every component under the canvas for a slider.
        ComponentCast<Slider>::Reserve(256);
    }

    // Route() compares this with the token of its last search to notice a scene load. Without an
    // engine it is 0, which still differs from the initial routeToken_ of -1, so the first call
    // searches.
    int SceneToken() override {
        Engine* e = Engine::current();
        return e ? e->scenesLoaded() : 0;
    }
    bool HasRoute() override { return Route() != nullptr; }
    size_t WaypointCount() override {
        BotRoute* r = Route();
        return r ? r->waypoints.size() : 0;
    }
    // Without a route the waypoint keeps its default values. The index is not checked here, so
    // pass one below WaypointCount().
    BotWaypoint Waypoint(size_t i) override {
        BotWaypoint w;
        if (BotRoute* r = Route()) {
            w.position = r->PositionOf(i);
            w.size = r->SizeOf(i);
            w.wait = r->WaitOf(i);
            w.ride = r->RideOf(i);
            w.tapEvery = r->TapEveryOf(i);
            w.attack = r->AttackOf(i);
            w.steer = r->SteerOf(i);
        }
        return w;
    }
    // A missing route, or one whose distance is zero or negative, gives 0.75.
    float ReachDistance() override {
        BotRoute* r = Route();
        return r && r->reachDistance > 0.0f ? r->reachDistance : 0.75f;
    }
    // CanStart, RunStarted and RunEnded split a run into before, during and after, with gameEnded
    // overruling gameStarted. All three are false while there is no GameManager, so a false
    // RunEnded alone does not mean that a run is going on.
    bool CanStart() override {
        GameManager* gm = GameManager::instance.Get();
        return gm && !gm->gameStarted && !gm->gameEnded;
    }
    bool RunEnded() override {
        GameManager* gm = GameManager::instance.Get();
        return gm && gm->gameEnded;
    }
    // The movement's own transform is preferred, and the player object's transform stands in when
    // the movement or its transform is missing. out is left untouched when the result is false.
    bool PlayerPosition(Vector3& out) override {
        Player* p = Player::instance.Get();
        if (!p) return false;
        PlayerMovement* m = p->movement.Get();
        Transform* t = m ? m->MovementTransform.Get() : nullptr;
        out = (t ? t : p->transform())->position();
        return true;
    }
    // A ride is any current movement other than the normal one, told apart by comparing addresses
    // of PlayerMovement's members. Once the game has ended the answer is false, whichever movement
    // is current.
    bool PlayerInRide() override {
        Player* p = Player::instance.Get();
        PlayerMovement* m = p ? p->movement.Get() : nullptr;
        GameManager* gm = GameManager::instance.Get();
        if (!m || (gm && gm->gameEnded)) return false;
        return m->currentMovement() != &m->normalImprovedMovement;
    }
    // Only the cart counts as steerable, so a new ride that takes steering has to be added here.
    bool RideSteerable() override {
        Player* p = Player::instance.Get();
        PlayerMovement* m = p ? p->movement.Get() : nullptr;
        return m && m->currentMovement() == &m->playerMovement_Cart;
    }
    // Candidates are fractions of the screen: at 540 x 960 the first one is (270, 240). The first
    // that hits a joystick wins at once; otherwise the first that is off the controls is used, and
    // if every one is covered, the first candidate's position is returned anyway.
    Vector2 FreePressPoint() override {
        const Vector2 size = ScreenSize();
        // The lower screen first, where a thumb steers; then wider.
        static constexpr Vector2 kCandidates[] = {{0.5f, 0.25f}, {0.5f, 0.18f}, {0.3f, 0.25f}, {0.7f, 0.25f},
                                                  {0.5f, 0.35f}, {0.5f, 0.45f}, {0.2f, 0.4f},  {0.8f, 0.4f}};
        EventSystem* es = EventSystem::current();
        // Best where the press lands on the joystick itself; else anywhere off the controls.
        Vector2 offControls{-1, -1};
        for (Vector2 c : kCandidates) {
            Vector2 p{c.x * size.x, c.y * size.y};
            GameObject* hit = es ? es->RaycastTopmost(p) : nullptr;
            if (hit && hit->GetComponentInParent<FloatingJoystick>()) return p;
            // A negative x means that no fallback is stored yet, so the earliest suitable
            // candidate is kept while the loop goes on looking for a joystick. Without an
            // EventSystem nothing is hit and the first candidate is stored.
            if (offControls.x < 0 && (!hit || !hit->GetComponentInParent<Selectable>())) offControls = p;
        }
        return offControls.x >= 0 ? offControls : Vector2{0.5f * size.x, 0.25f * size.y};
    }
    Vector2 ScreenSize() override {
        return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    // Down, move and up share one finger id, which makes them a single touch; call them in that
    // order.
    void TouchDown(Vector2 p) override { input_.InjectTouchDown(kBotFinger, p.x, p.y); }
    void TouchMove(Vector2 p) override { input_.InjectTouchMove(kBotFinger, p.x, p.y); }
    void TouchUp(Vector2 p) override { input_.InjectTouchUp(kBotFinger, p.x, p.y); }
    // -1 means that there is no size slider.
    float CurrentSize() override {
        PlayerSlider* s = PlayerSlider::Current();
        return s ? s->GetValue() : -1.0f;
    }
    void SetSize(float value) override {
        // The on-screen slider when there is one, as a finger would; else the slider's change path.
        if (EventSystem* es = EventSystem::current()) {
            // The first enabled, interactable slider under a root canvas is taken, whatever its
            // name, and the search ends there. World-space canvases are skipped.
            for (Canvas* c : Canvas::SortedRootCanvases()) {
                if (c->renderMode == RenderMode::WorldSpace) continue;
                sliders_.clear();  // kept between calls: steering every frame builds no list
                c->gameObject()->GetComponentsInChildren(sliders_);
                for (Slider* s : sliders_)
                    if (s->isActiveAndEnabled() && s->IsInteractable()) {
                        es->SimulateSliderDrag(*s, value);
                        return;
                    }
            }
        }
        if (PlayerSlider* s = PlayerSlider::Current()) s->OnValueChanged(value);
    }
    bool TapContinue() override {
        EventSystem* es = EventSystem::current();
        Engine* e = Engine::current();
        if (!es || !e || !e->activeScene()) return false;
        // One button per call, taking turns: a covered one does not block the others,
        // and one round never presses two.
        candidates_.clear();
        for (const auto& go : e->activeScene()->objects()) {
            if (!go->activeInHierarchy()) continue;
            Button* b = go->GetComponent<Button>();
            if (b && b->isActiveAndEnabled() && b->IsInteractable() && NamedLikeContinue(go.get())) candidates_.push_back(go.get());
        }
        if (candidates_.empty()) return false;
        // taps_ advances on every attempt, even one that fails, so the next call moves on to
        // another button. With three candidates and taps_ at 4, index 1 is tapped.
        return es->SimulateTap(candidates_[static_cast<size_t>(taps_++) % candidates_.size()]);
    }
    void RequestRestart() override { Msg::Queue<Game_RestartGame>(); }
    bool RunStarted() override {
        GameManager* gm = GameManager::instance.Get();
        return gm && gm->gameStarted && !gm->gameEnded;
    }
    // Without a route there is no target to wait for, so the answer is true.
    bool TargetDefeated(size_t i) override {
        BotRoute* r = Route();
        return !r || r->TargetDefeated(i);
    }
    size_t AnswerCount() override {
        BotRoute* r = Route();
        return r ? r->answers.size() : 0;
    }
    bool TapAnswer(size_t i) override {
        EventSystem* es = EventSystem::current();
        if (!es) return false;
        // Returning false makes the search go on, so a button that is not interactable or whose
        // tap fails gives way to the next object of that name, then to the next name. The log line
        // is written only after a successful tap.
        return ForEachAnswerButton(i, [es](GameObject* go, Button* b, std::string_view name) {
            if (!b->IsInteractable() || !es->SimulateTap(go)) return false;
            Debug::Log({"bot: answered '", name, "'"});
            return true;
        });
    }
    // Does not ask whether the button is interactable, so an answer can be shown while TapAnswer
    // still refuses it.
    bool AnswerShown(size_t i) override {
        return ForEachAnswerButton(i, [](GameObject*, Button*, std::string_view) { return true; });
    }
    // The order sets the priority: an open revive offer hides the multiplier, and an activated
    // multiplier hides its continue panel. The panel counts only while it is active in the
    // hierarchy.
    BotOffer Offer() override {
        if (ReviveManager* r = ReviveManager::instance.Get())
            if (r->OfferOpen()) return BotOffer::Revive;
        if (Coin_Multiplier_WithTimer* m = Coin_Multiplier_WithTimer::instance.Get()) {
            if (m->activated()) return BotOffer::Multiplier;
            GameObject* panel = m->ContinuePanel.Get();
            if (m->OfferShown() && panel && panel->activeInHierarchy()) return BotOffer::MultiplierContinue;
        }
        return BotOffer::None;
    }
    // For the continue panel watch is ignored and the first button that takes a tap is used. For
    // the other offers watch picks between the two buttons of the offer's RvVideo, and a missing
    // manager or video gives false.
    bool TapOffer(BotOffer offer, bool watch) override {
        RvVideo* video = nullptr;
        if (offer == BotOffer::Revive) {
            if (ReviveManager* r = ReviveManager::instance.Get()) video = r->rvVideo.Get();
        } else if (Coin_Multiplier_WithTimer* m = Coin_Multiplier_WithTimer::instance.Get()) {
            if (offer == BotOffer::MultiplierContinue) return TapFirstButtonUnder(m->ContinuePanel.Get());
            video = m->rvVideo.Get();
        }
        if (!video) return false;
        Button* b = watch ? video->RvButton.Get() : video->LoseItButton.Get();
        return b && Tap(b->gameObject());
    }
    bool WatchesOffer(BotOffer offer) override {
        BotRoute* r = Route();
        if (!r) return false;
        return offer == BotOffer::Revive ? r->watchRevive : r->watchMultiplier;
    }
    bool RouteAcceptsTryout() override {
        BotRoute* r = Route();
        return r && r->AcceptsTryout();
    }
    bool RouteVisitsShop() override {
        BotRoute* r = Route();
        return r && r->shop;
    }
    bool TryoutShown() override {
        ShopTryOutUI* ui = ShopTryOutUI::instance.Get();
        return ui && ui->IsShowing();
    }
    bool AnswerTryout(bool accept) override {
        // The offer's own buttons: their object or a parent named "...Accept" / "...Decline",
        // below its screen.
        ShopTryOutUI* ui = ShopTryOutUI::instance.Get();
        EventSystem* es = EventSystem::current();
        GameObject* view = ui ? ui->ViewGameObject.Get() : nullptr;
        if (!view || !es) return false;
        // The first match decides: its tap result is returned and no other button is tried.
        // NamedWith climbs past the screen to the root, so keep both words out of the names of the
        // screen and its parents.
        for (Button* b : view->GetComponentsInChildren<Button>())
            if (Tappable(b->gameObject()) && NamedWith(b->gameObject(), accept ? "Accept" : "Decline"))
                return es->SimulateTap(b->gameObject());
        return false;
    }
    bool ShopShown() override {
        ShopManager* shop = ShopManager::instance.Get();
        return shop && shop->IsOpen();
    }
    bool TapShopButton(bool open) override {
        // The start screen's "ShopButton", or the shop's own "ShopClose".
        EventSystem* es = EventSystem::current();
        Engine* e = Engine::current();
        if (!es || !e || !e->activeScene()) return false;
        // As in AnswerTryout, the first match is final, and a failed tap is reported as false.
        for (const auto& go : e->activeScene()->objects())
            if (Tappable(go.get()) && NamedWith(go.get(), open ? "ShopButton" : "ShopClose")) return es->SimulateTap(go.get());
        return false;
    }
    void Log(const std::string& line) override { Debug::Log(line); }

private:
    // Runs `f` on the active buttons named by answer `i` ("A|B": the names in the order
    // written) until it returns true; false when it never does.
    template <class F>
    bool ForEachAnswerButton(size_t i, F f) {
        BotRoute* r = Route();
        Engine* e = Engine::current();
        if (!r || i >= r->answers.size() || !e || !e->activeScene()) return false;
        std::string_view all = r->answers[i];
        // For "A|B" bar is 1, so the first name is "A" and removing two characters leaves "B".
        // There bar is npos, substr takes the rest, and the loop ends after that name. The order
        // written is therefore the order of preference, across the whole scene.
        while (!all.empty()) {
            const size_t bar = all.find('|');
            const std::string_view name = all.substr(0, bar);
            for (const auto& go : e->activeScene()->objects()) {
                // Length first: most objects differ in it, and this runs over the whole
                // scene every frame while an answer waits for its screen.
                const std::string& n = go->name();
                if (n.size() != name.size() || !go->activeInHierarchy() || n != name) continue;
                Button* b = go->GetComponent<Button>();
                if (b && b->isActiveAndEnabled() && f(go.get(), b, name)) return true;
            }
            if (bar == all.npos) break;
            all.remove_prefix(bar + 1);
        }
        return false;
    }

    // Accepts null and gives false for it, so callers can pass on whatever they looked up.
    static bool Tap(GameObject* go) {
        EventSystem* es = EventSystem::current();
        Button* b = go ? go->GetComponent<Button>() : nullptr;
        if (!es || !b || !go->activeInHierarchy() || !b->IsInteractable()) return false;
        return es->SimulateTap(go);
    }
    // Buttons are tried in the order collected until one takes the tap, so an inactive or
    // non-interactable one does not block those after it.
    bool TapFirstButtonUnder(GameObject* root) {
        if (!root) return false;
        buttons_.clear();
        root->GetComponentsInChildren<Button>(buttons_, false);
        for (Button* b : buttons_)
            if (Tap(b->gameObject())) return true;
        return false;
    }
    BotRoute* Route() {
        // Looked up again after every scene load; kept by handle in between.
        // A level without one is searched again once a frame (it may be spawned late).
        const int token = SceneToken();
        // With no route in the level, several queries in one frame cost a single search, because
        // scannedFrame_ already equals the frame count. A changed token forces a search even
        // within the same frame.
        if (token != routeToken_ || (!route_ && Time::frameCount() != scannedFrame_)) {
            routeToken_ = token;
            scannedFrame_ = Time::frameCount();
            route_ = BotRoute::Active();
        }
        return route_.Get();
    }

    InputSystem& input_;
    Ref<BotRoute> route_;
    int routeToken_ = -1;
    int scannedFrame_ = -1;
    std::vector<GameObject*> candidates_;  // this call's only
    std::vector<Slider*> sliders_;          // this call's only
    std::vector<Button*> buttons_;          // this call's only
    // Not reset between scenes; only its remainder by the number of candidates matters.
    int taps_ = 0;
};
}  // namespace

// The class stays private to this source, so callers see only the BotWorld interface. input is
// kept by reference and must outlive the returned object.
std::unique_ptr<BotWorld> MakeGameBotWorld(InputSystem& input) { return std::make_unique<GameBotWorld>(input); }

}  // namespace heft::app
