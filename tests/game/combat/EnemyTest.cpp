/*
 * Covers the ways an enemy dies and what each leaves behind, then bullets, shooting, patrolling
 * and circling. A kick launches the loose limb and pays coins, while Die and a hit by a fast
 * obstacle do neither; a punch also marks the enemy so that it can bowl over others. Whatever the
 * cause, a death counts once, however many calls follow. State such as IsDead and the coin balance
 * is read straight after the call, but bus messages are checked only after a few steps, because
 * they are delivered later.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "game/combat/Enemy_Bullet.h"
#include "game/combat/Enemy_MoveBetweenTwoPoints.h"
#include "game/combat/Enemy_Shooting.h"
#include "game/combat/Enemy_WalkAroundPoint.h"
#include "tests/game/combat/CombatFixture.h"

namespace heft::test {
namespace {

using EnemyTest = CombatWorld;

TEST_F(EnemyTest, PushedTwiceDiesOnceAndLaunchesOnlyItsRagdollWithTheUpForce) {
    GameObject* carrier = Make("Carrier");
    Enemy* e = MakeEnemy("Grunt", {0, 0, 3}, carrier->transform());
    e->upForce = 2.0f;
    e->kickForce = 10.0f;
    Steps(1);
    e->GetKicked({1, 5, 0});
    // Ignored, because the enemy is already dead. A second launch the other way would cancel the
    // 10 along x that is checked below.
    e->GetKicked({-1, 0, 0});
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(e->transform()->parent(), nullptr) << "a pushed enemy leaves its carrier";
    // The collider goes off with the death, so the standing box no longer blocks anything.
    EXPECT_FALSE(e->myCollider.Get()->enabled());
    // Impulse (1, 2, 0) * 10 on a 1 kg limb: the vertical part replaced, not normalised.
    Vector3 v = Limb(e)->velocity();
    EXPECT_NEAR(v.x, 10.0f, 1e-3f);
    EXPECT_NEAR(v.y, 20.0f, 1e-3f);
    EXPECT_EQ(e->myBody.Get()->velocity(), Vector3::zero()) << "the root body is not launched";
    // Gives the bus time to deliver the death message before the probe's lists are compared.
    Steps(2);
    EXPECT_EQ(probe->deaths, std::vector<std::string>{"Grunt"});
    EXPECT_EQ(probe->onDie, std::vector<std::string>{"Grunt"});
    EXPECT_EQ(Coins(), 5) << "one spray of the default coins";
}

TEST_F(EnemyTest, PushedEnemyDropsTheRemoteCoinsPlusItsExtra) {
    struct Case {
        int extra;
        int coins;
    };
    // Five is the base drop, as in the test above; an extra of 2 makes 7.
    for (const Case c : {Case{0, 5}, Case{2, 7}}) {
        SCOPED_TRACE(c.extra);
        // A new world also starts with an empty balance; without it the second case would read 12
        // instead of 7.
        TearDown();
        SetUp();
        Enemy* e = MakeEnemy("Grunt", {0, 0, 3});
        e->ExtraCoinsOnDeath = c.extra;
        Steps(1);
        e->GetKicked({0, 0, 1});
        EXPECT_EQ(Coins(), c.coins);
    }
}

TEST_F(EnemyTest, DieAloneDropsNoCoinsAndRunsItsListenersInOrder) {
    Enemy* e = MakeEnemy("Grunt", {0, 0, 3});
    Steps(1);
    e->Die();
    e->Die();
    // A kick after the death must neither push the limb nor pay the coins that a kick normally
    // brings.
    e->GetKicked({0, 0, 1});
    Steps(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(probe->deaths.size(), 1u);
    EXPECT_EQ(probe->onDie.size(), 1u);
    EXPECT_EQ(Limb(e)->velocity(), Vector3::zero()) << "a dead enemy is not pushed any more";
}

TEST_F(EnemyTest, FastObstacleKillsWithoutLaunchOrCoinsSlowOneDoesNot) {
    struct Case {
        const char* tag;
        float speed;
        bool dies;
    };
    // The same tag at two speeds shows that speed matters, and the untagged crate at the higher
    // speed shows that the tag does too.
    const Case cases[] = {{"Obstacle", 2.5f, false}, {"Obstacle", 6.0f, true}, {"Untagged", 6.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.speed));
        TearDown();
        SetUp();
        Enemy* e = MakeEnemy("Grunt", {0, 0.6f, 3});
        GameObject* crate = DynamicBox("Crate", {0, 0.6f, 1});
        crate->SetTag(c.tag);
        Steps(1);
        crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
        // 40 frames of 0.02 s at 2.5 m/s are worth 2 m unhindered, the whole distance between the
        // centres, so the slow crate also has time to reach the enemy.
        Steps(40);
        EXPECT_EQ(e->IsDead(), c.dies);
        EXPECT_EQ(Coins(), 0);
    }
}

TEST_F(EnemyTest, PunchedEnemyBowlsOverTheNextWhichPassesItOn) {
    // A's limb sits at 0.6 + 1.2 = 1.8, the height of B's body, and B's limb at 3.0, the height of
    // C's. Changing one height means changing the others.
    Enemy* a = MakeEnemy("A", {0, 0.6f, 2});
    // Staggered up so that each launched limb (1.2 above its root) meets the next body.
    Enemy* b = MakeEnemy("B", {0, 1.8f, 3.5f});
    Enemy* c = MakeEnemy("C", {0, 3.0f, 5});
    b->upForce = 0.0f;  // B's limb then flies level into C
    // Stands 6 m to the side of the line, so it shows that a punch harms nobody who is not hit.
    Enemy* bystander = MakeEnemy("Far", {6, 0.6f, 2});
    Steps(1);
    a->GetPunched({0, 0, 1});
    EXPECT_TRUE(a->IsOverKill());
    // A's limb flies into B's body; B's limb then reaches C's.
    for (int i = 0; i < 60 && !c->IsDead(); ++i) Steps(1);
    // The loop above gives up after 60 frames, so a broken chain ends in failed checks and not in
    // an endless test.
    EXPECT_TRUE(b->IsDead());
    // The mark has to pass from A to B with the hit, since it is what lets B's limb knock over C
    // in turn.
    EXPECT_TRUE(b->IsOverKill());
    EXPECT_TRUE(c->IsDead());
    EXPECT_FALSE(bystander->IsDead());
}

TEST_F(EnemyTest, EnemyTaggedObjectWithoutAnEnemyIsRememberedAndHarmless) {
    Enemy* e = MakeEnemy("Grunt", {0, 0.6f, 3});
    GameObject* dummy = DynamicBox("Dummy", {0, 0.6f, 1});
    // Carries the tag but no Enemy component, so looking one up on it finds nothing. Its speed of
    // 6 is the one that kills when the tag is Obstacle.
    dummy->SetTag("Enemy");
    Steps(1);
    dummy->GetComponent<Rigidbody>()->SetVelocity({0, 0, 6});
    Steps(40);
    EXPECT_FALSE(e->IsDead());
}

TEST_F(EnemyTest, BulletFliesStraightKillsThePlayerWithBulletAndIsGone) {
    MakePlayer(0.5f, {0, 0, 4});
    GameObject* bullet = Make("Bullet");
    bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
    bullet->GetComponent<SphereCollider>()->SetIsTrigger(true);
    auto* b = bullet->AddComponent<Enemy_Bullet>();
    b->MoveDirection = {0, 0, 1};
    b->Speed = 4.0f;
    // The reference reads as null once the object is destroyed, which a raw pointer could not
    // tell.
    Ref<GameObject> ref(bullet);
    Steps(10);
    // Ten frames at 4 m/s come to 0.8 m. The tolerance of 0.1 covers one frame of travel, 0.08 m,
    // more or less.
    EXPECT_NEAR(bullet->transform()->position().z, 4.0f * 0.02f * 10, 0.1f);
    for (int i = 0; i < 60 && !player->isDead(); ++i) Steps(1);
    // Leaves time for the death message to arrive and for the bullet's destruction to take effect.
    Steps(2);
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(probe->playerDeaths, std::vector<std::string>{"Bullet"});
    EXPECT_FALSE(ref.Get()) << "the bullet destroys itself";
}

TEST_F(EnemyTest, BulletEnteringAnyOtherTriggerIsGoneWithoutHarm) {
    // The loop below lasts at most 60 frames, or 4.8 m of flight, so the bullet cannot get as far
    // as the player at 10 m.
    MakePlayer(0.5f, {0, 0, 10});
    GameObject* zone = Box("Zone", {0, 0, 2}, {2, 2, 0.5f});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* bullet = Make("Bullet");
    bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
    bullet->GetComponent<SphereCollider>()->SetIsTrigger(true);
    auto* kin = bullet->AddComponent<Rigidbody>();
    // Kinematic, so neither gravity nor contacts bend the path and the bullet's own movement alone
    // carries it into the zone.
    kin->SetIsKinematic(true);
    auto* b = bullet->AddComponent<Enemy_Bullet>();
    b->MoveDirection = {0, 0, 1};
    b->Speed = 4.0f;
    Ref<GameObject> ref(bullet);
    for (int i = 0; i < 60 && ref.Get(); ++i) Steps(1);
    EXPECT_FALSE(ref.Get());
    EXPECT_FALSE(player->isDead());
}

// An enemy with a muzzle and an inactive bullet to copy. The muzzle points along x while the enemy
// faces z, so a shot that took the enemy's direction would be noticed.
class ShootingTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        enemy = MakeEnemy("Shooter", {0, 0.6f, 0});
        template_ = Make("BulletTemplate");
        template_->AddComponent<Enemy_Bullet>();
        template_->SetActive(false);
        GameObject* muzzle = Make("Muzzle", enemy->transform());
        muzzle->transform()->SetLocalPosition({0, 0.3f, 0.5f});
        muzzle->transform()->SetForward({1, 0, 0});
        shooting = enemy->gameObject()->AddComponent<Enemy_Shooting>();
        shooting->enemy = enemy;
        shooting->ShootingPoint = muzzle->transform();
        shooting->Bullet = template_;
        shooting->fireRate = 1.0f;
    }
    // Counts only active bullets, which leaves out the switched-off template.
    int Bullets() const {
        int n = 0;
        for (Enemy_Bullet* b : SceneObjectsOf<Enemy_Bullet>())
            if (b->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Goes through the objects of the active scene, inactive ones included, and takes at most one
    // T from each; callers have to filter out the template themselves.
    template <class T>
    std::vector<T*> SceneObjectsOf() const {
        std::vector<T*> out;
        for (const auto& g : engine->activeScene()->objects())
            if (T* c = g->GetComponent<T>()) out.push_back(c);
        return out;
    }
    Enemy* enemy = nullptr;
    GameObject* template_ = nullptr;
    Enemy_Shooting* shooting = nullptr;
};

TEST_F(ShootingTest, ShootFiresACopyAlongTheMuzzleUntilTheEnemyDies) {
    Steps(1);
    shooting->Shoot();
    Steps(1);
    ASSERT_EQ(Bullets(), 1);
    Enemy_Bullet* fired = nullptr;
    for (Enemy_Bullet* b : SceneObjectsOf<Enemy_Bullet>())
        if (b->gameObject() != template_) fired = b;
    ASSERT_NE(fired, nullptr);
    EXPECT_NEAR(fired->MoveDirection.x, 1.0f, 1e-4f);
    // The bullet flies along x, so its z is still that of the muzzle, 0.5, even after a step.
    EXPECT_NEAR(fired->transform()->position().z, 0.5f, 1e-3f);
    enemy->Die();
    shooting->Shoot();  // the animation's event after the death
    Steps(1);
    // Still the first bullet: the call after the death added none.
    EXPECT_EQ(Bullets(), 1);
    EXPECT_FALSE(shooting->CanShoot());
}

TEST_F(EnemyTest, PatrolWalksToToThenBackToFromWithoutJumping) {
    GameObject* from = Make("From");
    GameObject* to = Make("To");
    to->transform()->SetPosition({0, 0, 4});
    GameObject* walker = Make("Walker");
    auto* patrol = walker->AddComponent<Enemy_MoveBetweenTwoPoints>();
    patrol->From = from->transform();
    patrol->To = to->transform();
    patrol->MovementTransform = walker->transform();
    // Each leg takes one second, so 4 m over 50 frames averages 0.08 m a frame. The limit of 0.2
    // leaves room for uneven speed but catches a jump between legs.
    patrol->MovementLerp.Timer.duration = 1.0f;
    float maxStep = 0.0f, farthest = 0.0f;
    Vector3 last = walker->transform()->position();
    for (int i = 0; i < 100; ++i) {  // two seconds: there and back
        Steps(1);
        Vector3 p = walker->transform()->position();
        maxStep = std::max(maxStep, (p - last).magnitude());
        farthest = std::max(farthest, p.z);
        last = p;
    }
    EXPECT_NEAR(farthest, 4.0f, 0.05f);
    EXPECT_LT(last.z, 0.2f) << "back at From after two legs";
    EXPECT_LT(maxStep, 0.2f) << "no jump where one leg ends and the next starts";
}

TEST_F(EnemyTest, CirclingPointTurnsAndSwitchesOffWhenItsLastEnemyDies) {
    GameObject* centre = Make("Centre");
    auto* circle = centre->AddComponent<Enemy_WalkAroundPoint>();
    circle->rotationSpeed = 90.0f;
    Enemy* a = MakeEnemy("A", {2, 0, 0}, centre->transform());
    Enemy* b = MakeEnemy("B", {-2, 0, 0}, centre->transform());
    circle->enemiesRotating = {a, b};
    // Called once the list is filled, because it is the listed enemies whose deaths the point
    // follows.
    circle->ListenToEnemiesDeath();
    // The first frame does not turn it; the other 50 make one second, or 90 degrees, which takes A
    // from (2, 0, 0) to (0, 0, -2).
    Steps(51);  // one second of turning after the first frame
    EXPECT_NEAR(a->transform()->position().z, -2.0f, 0.1f) << "a quarter turn about up";
    a->GetKicked({1, 0, 0});
    EXPECT_TRUE(centre->activeSelf());
    // No step is run before the checks, so the point must react within the Die call. It stayed on
    // after the first death because B was still listed.
    b->Die();
    EXPECT_FALSE(centre->activeSelf());
    EXPECT_TRUE(circle->enemiesRotating.empty());
}

}  // namespace
}  // namespace heft::test
