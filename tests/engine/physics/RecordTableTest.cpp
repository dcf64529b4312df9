// The world's records: handles go stale when their record is released, even when the
// slot is reused, and a record keeps its address while others are added.
#include <memory>
#include <vector>

#include "engine/physics/RecordTable.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

struct Probe {
    int value = 0;
    std::unique_ptr<int> owned;  // released records drop what they own
};

TEST(RecordTable, StaleHandleNeverAddressesTheSlotsNextRecord) {
    RecordTable<Probe> table;
    PhysicsHandle first = table.Acquire();
    table.Get(first)->value = 1;
    table.Get(first)->owned = std::make_unique<int>(7);
    table.Release(first);
    EXPECT_EQ(table.Get(first), nullptr);

    PhysicsHandle second = table.Acquire();
    EXPECT_EQ(second.index, first.index) << "the freed slot is reused";
    EXPECT_NE(second.generation, first.generation);
    EXPECT_EQ(table.Get(first), nullptr) << "the stale handle must not reach the new record";
    ASSERT_NE(table.Get(second), nullptr);
    EXPECT_EQ(table.Get(second)->value, 0) << "a reused slot starts from a fresh record";
    EXPECT_EQ(table.Get(second)->owned, nullptr);

    table.Release(first);  // releasing through a stale handle is a no-op
    EXPECT_NE(table.Get(second), nullptr);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.Get(PhysicsHandle{}), nullptr);
    EXPECT_EQ(table.Get(PhysicsHandle{999, 1}), nullptr);
}

TEST(RecordTable, RecordsStayPutAsTheTableGrowsAndClearMakesEveryHandleStale) {
    RecordTable<Probe> table;
    PhysicsHandle first = table.Acquire();
    Probe* address = table.Get(first);
    std::vector<PhysicsHandle> more;
    for (int i = 0; i < 300; ++i) more.push_back(table.Acquire());
    EXPECT_EQ(table.Get(first), address);
    table.Clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Get(first), nullptr);
    for (PhysicsHandle h : more) EXPECT_EQ(table.Get(h), nullptr);
    PhysicsHandle again = table.Acquire();
    EXPECT_EQ(table.Get(first), nullptr);
    EXPECT_NE(table.Get(again), nullptr);
}

TEST(RecordTable, RoomKeptAheadLeavesRecordsAndHandlesAsTheyWere) {
    // Chunks made ahead are the ones later records take: earlier ones stay where they are,
    // every handle reaches its own record, and releases past the room work.
    RecordTable<Probe> table;
    table.KeepRoom(64);
    std::vector<PhysicsHandle> handles;
    std::vector<Probe*> addresses;
    for (int i = 0; i < 300; ++i) {
        if (i % 50 == 0) table.KeepRoom(64);
        handles.push_back(table.Acquire());
        addresses.push_back(table.Get(handles.back()));
        addresses.back()->value = i;
    }
    for (size_t i = 0; i < handles.size(); ++i) {
        ASSERT_EQ(table.Get(handles[i]), addresses[i]) << i;
        EXPECT_EQ(table.Get(handles[i])->value, static_cast<int>(i));
    }
    EXPECT_EQ(table.Get(PhysicsHandle{301, 1}), nullptr) << "a slot made ahead is no record";
    for (PhysicsHandle h : handles) table.Release(h);
    EXPECT_EQ(table.size(), 0u);
    table.KeepRoom(64);
    PhysicsHandle again = table.Acquire();
    ASSERT_NE(table.Get(again), nullptr);
    EXPECT_EQ(table.Get(again)->value, 0);
}

TEST_F(PhysicsTest, ABodyKeepsItsRecordWhileDisabledAndANewBodyGetsAFreshOne) {
    GameObject* a = DynamicBox("A", {0, 10, 0});
    auto* rb = a->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    rb->SetVelocity({2, 0, 0});
    Steps(1);
    a->SetActive(false);
    Steps(1);
    a->SetActive(true);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f) << "disabling keeps the body's motion";

    // The destroyed body's slot goes to the next body, which must not inherit its state.
    Object::Destroy(a);
    Steps(1);
    GameObject* b = DynamicBox("B", {5, 10, 0});
    auto* next = b->GetComponent<Rigidbody>();
    next->SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(next->velocity(), Vector3{});
    EXPECT_NEAR(next->position().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace heft::test
