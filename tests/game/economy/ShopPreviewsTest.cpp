#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/AllTypes.h"
#include "game/economy/AnimationShopItemDisplay.h"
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
    const Color before = body->GetColor("_Color");
    SkinShopItemDisplay skin;
    skin.Character = character;
    skin.Recolours = {{"player_body", Color(0.2f, 0.4f, 1.0f, 1.0f)}, {"player_pants", Color(1, 0, 0, 1)}};
    skin.Accessory = character;  // any template does: a second model stands in for a hat
    skin.AccessoryOffset = {0, 2, 0};
    skin.OnDisplayItem(&item, params);
    ASSERT_EQ(params.PlayerPoint->childCount(), 1);
    const std::vector<Color> bodies = ColoursOf("player_body");
    ASSERT_FALSE(bodies.empty());
    // The accessory is an unrecoloured model under the character: at least the character's are blue.
    int blue = 0;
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
    EXPECT_FALSE(shoes.empty());
    for (const Color& c : shoes) EXPECT_EQ(c, Color(1, 1, 0, 1));
    trail.CleanUp(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 0);

    AnimationShopItemDisplay move;
    move.Character = character;
    move.State = "Attack";
    move.OnDisplayItem(&item, params);
    EXPECT_EQ(params.PlayerPoint->childCount(), 1);
    EXPECT_FALSE(LogContains("has no Animator"));
    // Without a preview point nothing is placed.
    ShopCameraDisplayParam none;
    move.OnDisplayItem(&item, none);
    move.CleanUp(&item, none);
}

}  // namespace
}  // namespace heft::test
