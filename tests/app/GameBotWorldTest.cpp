// The bot's view of the real game objects: the active level's route (never a template's),
// the player's MovementTransform, the game manager's run state, a press point clear of
// controls, and the end screen's continue button.
#include <gtest/gtest.h>

#include "app/GameBotWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/core/BotRoute.h"
#include "game/core/GameManager.h"
#include "game/economy/ShopTryOutUI.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "tests/engine/ui/UITestWorld.h"

namespace heft::app {
namespace {

// Puts the BotWorld made by MakeGameBotWorld in front of real components and checks what it reads
// from them and which buttons it clicks. SetUp prepares a 1080x1920 screen, then the input system,
// which must exist before the world built on it, and a game manager. The tests add or change
// objects step by step and ask the world again after each change, so an answer can be tied to the
// object it came from. Some answers change at once, while a route that was missed needs a new
// frame.
class GameBotWorldTest : public heft::test::UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        Resize(1080, 1920);
        Screen::SetDrawableSize(1080, 1920);
        input = &engine->AddSystem<InputSystem>(0);
        world = MakeGameBotWorld(*input);
        gm = Make("GameManager")->AddComponent<GameManager>();
    }
    // The name goes on a holder and the Button on its child Face, so a search by name has to look
    // at the button's parent. The click counter is captured by pointer and must outlive the
    // button. The forced canvas update lets a raycast hit the button without a frame in between.
    Button* MakeButton(const std::string& parentName, Vector2 pos, int* clicks) {
        RectTransform* holder = MakeRect(parentName, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {400, 150});
        Image* face = MakeImage("Face", {0, 0}, {400, 150}, holder->transform());
        auto* b = face->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        Canvas::ForceUpdateCanvases();
        return b;
    }
    InputSystem* input = nullptr;
    std::unique_ptr<BotWorld> world;
    GameManager* gm = nullptr;
};

TEST_F(GameBotWorldTest, ReadsTheActiveLevelsRouteThePlayersMovementAndTheRunState) {
    GameObject* templ = Make("Templates");
    Make("Level_A", templ->transform())->AddComponent<BotRoute>()->waypoints = {{{9, 9, 9}, {}, 1.0f, 0.0f}};
    // Switching off the parent leaves the route's own object active in itself but inactive in the
    // hierarchy, which is what the search has to respect.
    templ->SetActive(false);
    EXPECT_FALSE(world->HasRoute()) << "a template's route is not the level's";
    // The level is spawned a frame after the scene loads: a missing route is looked for again.
    auto* route = Make("Level_A(Clone)")->AddComponent<BotRoute>();
    // The third value of a waypoint is read back below as its size and the fourth as its wait.
    route->waypoints = {{{0, 0, 5}, {}, 0.3f, 2.0f}, {{1, 0, 9}, {}, -1.0f, 0.0f}};
    route->reachDistance = 0.5f;
    EXPECT_FALSE(world->HasRoute()) << "searched once a frame";
    // The miss above holds for the rest of its frame; only the next frame searches again.
    Step();
    ASSERT_TRUE(world->HasRoute());
    ASSERT_EQ(world->WaypointCount(), 2u);
    EXPECT_EQ(world->Waypoint(0).position, (Vector3{0, 0, 5}));
    EXPECT_FLOAT_EQ(world->Waypoint(0).size, 0.3f);
    EXPECT_FLOAT_EQ(world->Waypoint(0).wait, 2.0f);
    EXPECT_FLOAT_EQ(world->ReachDistance(), 0.5f);

    Vector3 at;
    EXPECT_FALSE(world->PlayerPosition(at)) << "no player yet";
    GameObject* playerGo = Make("Player");
    playerGo->transform()->SetPosition({5, 0, 0});
    auto* player = playerGo->AddComponent<Player>();
    // Unlike the route, a player added after a miss is found within the same frame.
    EXPECT_TRUE(world->PlayerPosition(at));
    EXPECT_EQ(at, (Vector3{5, 0, 0})) << "without movement: the player's own transform";
    // The movement transform leaves the player's hierarchy and carries the character.
    GameObject* movementGo = Make("Movement");
    movementGo->transform()->SetPosition({2, 1, 7});
    auto* movement = playerGo->AddComponent<PlayerMovement>();
    movement->MovementTransform = movementGo->transform();
    player->movement = movement;
    EXPECT_TRUE(world->PlayerPosition(at));
    EXPECT_EQ(at, (Vector3{2, 1, 7}));

    EXPECT_TRUE(world->CanStart());
    EXPECT_FALSE(world->RunEnded());
    gm->gameStarted = true;
    EXPECT_FALSE(world->CanStart());
    gm->gameEnded = true;
    EXPECT_TRUE(world->RunEnded());
}

TEST_F(GameBotWorldTest, PressesWhereNoControlIsAndTapsOnlyContinueButtons) {
    int continueClicks = 0, shopClicks = 0;
    // A shop button over the lower centre, where the bot would press first.
    MakeButton("ShopButton", {0, -480}, &shopClicks);
    // The canvas centre is at 540, 960, so an offset of -480 puts the button at 540, 480. This
    // makes sure the button really covers that point; otherwise the check below could pass without
    // the bot avoiding anything.
    ASSERT_NE(events->RaycastTopmost({540, 480}), nullptr);
    const Vector2 p = world->FreePressPoint();
    GameObject* hit = events->RaycastTopmost(p);
    // Hitting nothing or a plain graphic is fine; only a Selectable on the hit object or above it
    // rules the point out.
    EXPECT_TRUE(!hit || !hit->GetComponentInParent<Selectable>()) << p.x << "," << p.y;
    EXPECT_LT(p.y, 0.5f * 1920) << "still on the lower half";

    EXPECT_FALSE(world->TapContinue()) << "the shop is not a way on";
    Button* cont = MakeButton("ContinueButton", {0, 300}, &continueClicks);
    cont->SetInteractable(false);
    EXPECT_FALSE(world->TapContinue()) << "not while it cannot be pressed";
    cont->SetInteractable(true);
    EXPECT_TRUE(world->TapContinue());
    // One click in total also shows that the refused tap on the disabled button did not reach its
    // listener.
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(shopClicks, 0);
}

// The shop's open and close buttons by their names, and the try-out's answer buttons below
// its offer screen only (never a same-named button elsewhere), as the route says.
TEST_F(GameBotWorldTest, TapsTheShopButtonsAndAnswersTheTryoutOffer) {
    int open = 0, close = 0, accept = 0, decline = 0, strayAccept = 0;
    MakeButton("ShopButton", {0, 600}, &open);
    Button* closeButton = MakeButton("ShopClose", {0, 300}, &close);
    EXPECT_TRUE(world->TapShopButton(true));
    // The counters are running totals, so each pair also shows that the other button was left
    // alone.
    EXPECT_EQ(std::make_pair(open, close), std::make_pair(1, 0));
    EXPECT_TRUE(world->TapShopButton(false));
    EXPECT_EQ(std::make_pair(open, close), std::make_pair(1, 1));
    // Only the Face goes inactive; the holder that carries the name stays active and must not
    // count as a button.
    closeButton->gameObject()->SetActive(false);
    EXPECT_FALSE(world->TapShopButton(false)) << "no close button up";

    MakeButton("OtherAccept", {0, -600}, &strayAccept);
    auto* ui = Make("Tryout")->AddComponent<ShopTryOutUI>();
    ui->ViewGameObject = MakeRect("TryoutView", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    Button* yes = MakeButton("TryAccept", {0, 0}, &accept);
    Button* no = MakeButton("TryDecline", {0, -300}, &decline);
    // The holder is moved, not the Face, so the button keeps its named parent while coming under
    // the offer view.
    yes->transform()->parent()->SetParent(ui->ViewGameObject->transform());
    no->transform()->parent()->SetParent(ui->ViewGameObject->transform());
    Canvas::ForceUpdateCanvases();
    Step();
    // An active view is not enough for the offer to count as shown, yet the answer buttons below
    // it can already be tapped.
    EXPECT_FALSE(world->TryoutShown()) << "no offer step is running";
    EXPECT_TRUE(world->AnswerTryout(true));
    EXPECT_TRUE(world->AnswerTryout(false));
    EXPECT_EQ(std::make_pair(accept, decline), std::make_pair(1, 1));
    EXPECT_EQ(strayAccept, 0);
    ui->ViewGameObject->SetActive(false);
    EXPECT_FALSE(world->AnswerTryout(true)) << "the offer screen is down";

    auto* route = Make("Level_A(Clone)")->AddComponent<BotRoute>();
    Step();
    EXPECT_FALSE(world->RouteAcceptsTryout());
    EXPECT_FALSE(world->RouteVisitsShop());
    // No Step follows these changes: both fields are read from the route when asked, not copied
    // when it is found.
    route->tryout = "accept";
    route->shop = true;
    EXPECT_TRUE(world->RouteAcceptsTryout());
    EXPECT_TRUE(world->RouteVisitsShop());
}

}  // namespace
}  // namespace heft::app
