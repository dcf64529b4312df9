// The continue menu opens when the end screen asks for it, and only then.
#include "game/core/ContinueButton.h"
#include "game/core/GameMessages.h"
#include "game/ui/UIInstantAnimations.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

class ContinueButtonTest : public BusWorld {};

TEST_F(ContinueButtonTest, OpensTheMenuOnTheContinueMessageOnce) {
    GameObject* menu = Make("ContinueMenu");
    menu->SetActive(false);
    GameObject* holder = Make("Holder");
    auto* opener = holder->AddComponent<GameObjectStatusUIAnimation>();
    opener->ObjectToChange = menu;
    auto* button = holder->AddComponent<ContinueButton>();
    button->ContinueButtonMenu = opener;
    Step(2);
    EXPECT_FALSE(menu->activeSelf()) << "nothing opens before the end screen asks";
    // Switched off and on again, it still listens once (it registers on first activation).
    button->SetEnabled(false);
    button->SetEnabled(true);
    Msg::Queue<Game_ContinueButtonMsg>();
    Step(2);
    EXPECT_TRUE(menu->activeSelf());
}

}  // namespace
}  // namespace heft::test
