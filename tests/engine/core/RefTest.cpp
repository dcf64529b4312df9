// Weak references: null after the end-of-frame destroy, and never revived by a reused slot.
#include "engine/core/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class Marker : public Behaviour {};

class RefTest : public TestWorld {};

TEST_F(RefTest, NullAfterEndOfFrameDestroy) {
    GameObject* go = Make("a");
    Marker* m = go->AddComponent<Marker>();
    Ref<GameObject> rg = go;
    Ref<Marker> rm = m;
    Ref<Behaviour> rb = rm;  // converted refs follow the same object
    Object::Destroy(go);
    EXPECT_TRUE(rg && rm && rb) << "alive until the end of the frame";
    EXPECT_TRUE(go->IsDestroying());
    Step();
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rm);
    EXPECT_FALSE(rb);
    EXPECT_EQ(rm.Get(), nullptr);
    EXPECT_TRUE(rm == nullptr);
}

TEST_F(RefTest, ReusedSlotDoesNotReviveOldReference) {
    GameObject* a = Make("a");
    Ref<GameObject> old = a;
    ObjectId oldId = a->GetObjectId();
    Object::Destroy(a);
    Step();
    // Objects made now reuse freed slots; find one that took the old index.
    std::vector<GameObject*> made;
    bool reused = false;
    for (int i = 0; i < 64 && !reused; ++i) {
        GameObject* n = Make("n");
        made.push_back(n);
        reused = n->GetObjectId().index == oldId.index;
        if (reused) {
            EXPECT_NE(n->GetObjectId().generation, oldId.generation);
        }
    }
    ASSERT_TRUE(reused) << "the test needs a reused slot";
    EXPECT_FALSE(old);
    EXPECT_EQ(ObjectTable::Resolve(oldId), nullptr);
}

TEST_F(RefTest, CastAndCompare) {
    GameObject* go = Make("a");
    Marker* m = go->AddComponent<Marker>();
    Ref<Component> rc = m;
    EXPECT_EQ(rc.As<Marker>().Get(), m);
    EXPECT_EQ(rc.As<Transform>().Get(), nullptr);
    EXPECT_TRUE(Ref<Marker>(m) == rc);
    EXPECT_FALSE(Ref<Component>(go->transform()) == rc);
    EXPECT_TRUE(Ref<Marker>() == Ref<Component>());
}

}  // namespace
}  // namespace heft::test
