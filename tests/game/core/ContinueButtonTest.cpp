// The continue menu opens when the end screen asks for it, and only then.
#include "engine/data/SceneLoader.h"
#include "game/core/ContinueButton.h"
#include "game/core/GameMessages.h"
#include "game/ui/UIAnimationTypes.h"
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

// In a scene file the button may come before the bus: it still listens.
TEST_F(ContinueButtonTest, ListensWhenPlacedBeforeTheBus) {
    RegisterUIAnimationTypes(TypeRegistry::Instance());
    Object::DestroyImmediate(bus->gameObject());
    DataErrors errors;
    std::vector<GameObject*> roots;
    LoadObjectsFromText(R"([
      {"id": "menu", "name": "ContinueMenu", "active": false},
      {"id": "holder", "name": "Holder", "components": [{"type": "GameObjectStatusUIAnimation", "ObjectToChange": "@menu"},
                                        {"type": "ContinueButton", "ContinueButtonMenu": "@holder/GameObjectStatusUIAnimation"}]},
      {"name": "Bus", "components": [{"type": "Msg"}]}
    ])", "scenes/continue.json", nullptr, errors, &roots);
    ASSERT_TRUE(errors.empty()) << errors.list()[0].ToString();
    ASSERT_EQ(roots.size(), 3u);
    GameObject* menu = roots[0];
    Step(2);
    Msg::Queue<Game_ContinueButtonMsg>();
    Step(2);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(LogContains("no bus to register a handler"));
}

}  // namespace
}  // namespace heft::test
