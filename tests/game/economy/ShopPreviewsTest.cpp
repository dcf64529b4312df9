/*
 * Shows skin, trail and animation previews below a preview point and checks what they place there,
 * how it is coloured and that cleaning up takes it away. The last test turns to the player: a
 * catalogue holder decides which skin and trail are worn, and PlayerShopLooks puts their colours
 * on the player's model and trail. Colours are read back from the materials on the renderers and
 * compared with the loaded material asset, so a recolour that reached the shared asset would be
 * noticed. The tests count one child per preview, so the trail is cleaned up before the animation
 * is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/AllTypes.h"
#include "game/core/Msg.h"
#include "engine/data/Instantiate.h"
#include "game/economy/AnimationShopItemDisplay.h"
#include "game/economy/PlayerShopLooks.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopCameraDisplayParam.h"
#include "game/economy/ShopItem.h"
#include "game/economy/SkinShopItemDisplay.h"
#include "game/economy/TrailShopItemDisplay.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// The preview kinds on the shipped character, placed under a preview point.
class ShopPreviewsTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterAllTypes(TypeRegistry::Instance());
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
        params.PlayerPoint = Make("PlayerPoint")->transform();
        character = AssetDatabase::Load<Prefab>("prefabs/player/PlayerModel.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // template.
        ASSERT_NE(character, nullptr);
    }
    // The colours of every material named `material` below the preview point.
    std::vector<Color> ColoursOf(const std::string& material) {
        std::vector<Color> out;
        for (Renderer* r : params.PlayerPoint->gameObject()->GetComponentsInChildren<Renderer>(true))
            for (Material* m : r->sharedMaterials())
                if (m && m->name().rfind(material, 0) == 0) out.push_back(m->GetColor("_Color"));
        return out;
    }

    ShopCameraDisplayParam params;
    Prefab* character = nullptr;
    ShopItem item;
};

TEST_F(ShopPreviewsTest, ASkinRecoloursOnlyThePreviewAndCarriesItsAccessory) {
    Material* body = AssetDatabase::Load<Material>("assets/player/materials/player_body.json");
    ASSERT_NE(body, nullptr);
    // Read before the preview is shown, so that the check after it can tell whether the asset
    // itself was changed.
    const Color before = body->GetColor("_Color");
    SkinShopItemDisplay skin;
    skin.Character = character;
    skin.Recolours = {{"player_body", Color(0.2f, 0.4f, 1.0f, 1.0f)}, {"player_pants", Color(1, 0, 0, 1)}};
    skin.Accessory = character;  // any template does: a second model stands in for a hat
    skin.AccessoryOffset = {0, 2, 0};
    skin.OnDisplayItem(&item, params);
    // One child, not two: the accessory has to hang under the character, or it would be left out
    // when the model is turned or moved.
    ASSERT_EQ(params.PlayerPoint->childCount(), 1);
    const std::vector<Color> bodies = ColoursOf("player_body");
    ASSERT_FALSE(bodies.empty());
    // The accessory is an unrecoloured model under the character: at least the character's are blue.
    int blue = 0;
    // A match converts to 1, so this counts the blue bodies. The accessory's own bodies keep their
    // old colour, which is why the count is not compared with the size of the list.
    for (const Color& c : bodies) blue += c == Color(0.2f, 0.4f, 1.0f, 1.0f);
    EXPECT_GE(blue, 1);
    EXPECT_EQ(body->GetColor("_Color"), before);  // the shared material, as the player wears it
    Transform* model = params.PlayerPoint->GetChild(0);
    EXPECT_EQ(model->GetChild(model->childCount() - 1)->localPosition(), (Vector3{0, 2, 0}));

    skin.CleanUp(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 0);
}

TEST_F(ShopPreviewsTest, TrailAndAnimationPreviewsPlaceTheirObjects) {
    TrailShopItemDisplay trail;
    trail.Trail = character;
    trail.Recolours = {{"player_shoes", Color(1, 1, 0, 1)}};
    trail.OnDisplayItem(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 1);
    const std::vector<Color> shoes = ColoursOf("player_shoes");
    // Without this check the loop below would pass on an empty list. There is no accessory here,
    // so unlike the skin test it can ask for the new colour on all the shoes found.
    EXPECT_FALSE(shoes.empty());
    for (const Color& c : shoes) EXPECT_EQ(c, Color(1, 1, 0, 1));
    trail.CleanUp(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 0);

    AnimationShopItemDisplay move;
    move.Character = character;
    move.State = "Attack";
    move.OnDisplayItem(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 1);
    // The child count says nothing about the animation, so the log is searched for the complaint
    // about a missing Animator.
    EXPECT_FALSE(LogContains("has no Animator"));
    // Without a preview point nothing is placed.
    ShopCameraDisplayParam none;
    move.OnDisplayItem(&item, none);
    move.CleanUp(&item, none);
}

// The player wears the equipped skin and trail, a lent one over the owned one, and changes
// back when the loan ends; the shared materials stay as they are.
TEST_F(ShopPreviewsTest, ThePlayerWearsTheEquippedOrLentSkinAndTrail) {
    // Three different colours, so that a wrong look shows which item it came from.
    const Color own(0.9f, 0.2f, 0.2f, 1), lent(0.1f, 0.3f, 0.9f, 1), flame(1, 0.5f, 0.1f, 1);
    SkinShopItemDisplay ownLook, lentLook;
    ownLook.Recolours = {{"player_body", own}};
    lentLook.Recolours = {{"player_body", lent}};
    TrailShopItemDisplay fire;
    fire.Recolours = {{"shop_trail", flame}};
    ShopItem red, blue, fireTrail;
    red.SetPath("shop/skin_red.json");
    red.Given = true;
    red.ShopItemDisplay = &ownLook;
    blue.SetPath("shop/skin_blue.json");
    // Not given, so the blue skin can be worn through a loan only.
    blue.ShopItemDisplay = &lentLook;
    fireTrail.SetPath("shop/trail_fire.json");
    fireTrail.myType = ShopItemType::Trail;
    fireTrail.Given = true;
    fireTrail.ShopItemDisplay = &fire;

    GameObject* shop = Make("Shop");
    // Kept inactive while the catalogue and the slots are filled, so that the holder does not wake
    // up half set.
    shop->SetActive(false);
    auto* holder = shop->AddComponent<ShopItemsHolder>();
    holder->Items = {&red, &blue, &fireTrail};
    for (int t = 0; t < kShopItemTypeCount; ++t) holder->EquippedItems.Set(static_cast<ShopItemType>(t), &red);
    // Has to follow the loop, which has just put the red skin into the trail slot as well.
    holder->EquippedItems.Set(ShopItemType::Trail, &fireTrail);
    shop->SetActive(true);

    GameObject* player = Make("Player");
    GameObject* model = Instantiate(character, player->transform());
    Prefab* trailPrefab = AssetDatabase::Load<Prefab>("prefabs/shop/trail_preview.json");
    ASSERT_NE(trailPrefab, nullptr);
    GameObject* trail = Instantiate(trailPrefab, player->transform());
    auto* looks = player->AddComponent<PlayerShopLooks>();
    looks->Model = model;
    looks->Trail = trail;
    Material* body = AssetDatabase::Load<Material>("assets/player/materials/player_body.json");
    ASSERT_NE(body, nullptr);

    auto colours = [](GameObject* root, const std::string& material) {
        std::vector<Color> out;
        for (Renderer* r : root->GetComponentsInChildren<Renderer>(true))
            for (Material* m : r->sharedMaterials())
                if (m && m->name().rfind(material, 0) == 0) out.push_back(m->GetColor("_Color"));
        return out;
    };
    // False when no material of that name is found, so a missing model part cannot pass as worn.
    // One slot in another colour is enough to fail.
    auto wears = [&](GameObject* root, const std::string& material, Color c) {
        const std::vector<Color> found = colours(root, material);
        if (found.empty()) return false;
        for (const Color& f : found)
            if (!(f == c)) return false;
        return true;
    };

    // The trailing underscore matters: a local type called Step would hide the fixture's Step(),
    // which the loop below calls.
    struct Step_ {
        const char* name;
        void (*act)(ShopItemsHolder*, ShopItem*);
        Color skin;
        const char* applied;
    };
    const Step_ steps[] = {
        {"the catalogue has loaded", [](ShopItemsHolder*, ShopItem*) {}, own, "skin_red"},
        {"a skin is lent", [](ShopItemsHolder* h, ShopItem* b) {
             h->AddForceItem(b);
             Msg::Queue<Shop_CloseShopMsg>();
         }, lent, "skin_blue"},
        {"the loan ends", [](ShopItemsHolder* h, ShopItem* b) {
             h->RemoveForceItem(b);
             Msg::Queue<Shop_CloseShopMsg>();
         }, own, "skin_red"},
    };
    // The rows share one holder and one player and build on each other: the loan ended in the
    // third row is the one made in the second.
    for (const Step_& st : steps) {
        SCOPED_TRACE(st.name);
        st.act(holder, &blue);
        Step();
        bus->FireMessages();
        Step();
        EXPECT_EQ(looks->appliedSkin(), st.applied);
        EXPECT_TRUE(wears(model, "player_body", st.skin));
        // Holds during the loan too: a lent item lies over the equipped one and does not replace
        // it.
        EXPECT_TRUE(red.IsEquipped()) << "the owned skin stays the equipped one";
        EXPECT_EQ(looks->appliedTrail(), "trail_fire");
        EXPECT_TRUE(wears(trail, "shop_trail", flame));
    }
    EXPECT_FALSE(body->GetColor("_Color") == own) << "the shared material is not recoloured";
    EXPECT_FALSE(body->GetColor("_Color") == lent);
}

}  // namespace
}  // namespace heft::test
