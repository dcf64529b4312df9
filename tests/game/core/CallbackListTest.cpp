// Callback lists change while they run: entries added or removed in a pass, past the
// room the list started with.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/core/CallbackList.h"

namespace heft::test {
namespace {

struct Listener {
    int id = 0;
    std::string* log = nullptr;
    CallbackList<int>* list = nullptr;
    std::array<Listener, 20>* joiners = nullptr;  // added by this one's first call
    bool leaves = false;                           // removes itself when called
    void OnCall(int v) {
        *log += std::to_string(id) + ":" + std::to_string(v) + " ";
        if (joiners) {
            for (Listener& j : *joiners) list->Add(&j, &Listener::OnCall);
            joiners = nullptr;
        }
        if (leaves) list->Remove(this, &Listener::OnCall);
    }
};

TEST(CallbackListTest, EntriesAddedOrRemovedInAPassChangeTheNextPassOnly) {
    std::string log;
    CallbackList<int> list;
    std::array<Listener, 20> joiners;
    for (size_t i = 0; i < joiners.size(); ++i) joiners[i] = {100 + static_cast<int>(i), &log, &list};
    Listener first{1, &log, &list, &joiners};
    Listener leaver{2, &log, &list, nullptr, true};
    Listener last{3, &log, &list};
    list.Add(&first, &Listener::OnCall);
    list.Add(&leaver, &Listener::OnCall);
    list.Add(&last, &Listener::OnCall);

    // Twenty joiners, more than the room the list began with, added by the first call.
    list.Invoke(7);
    EXPECT_EQ(log, "1:7 2:7 3:7 ");

    log.clear();
    list.Invoke(8);
    std::string want = "1:8 3:8 ";
    for (const Listener& j : joiners) want += std::to_string(j.id) + ":8 ";
    EXPECT_EQ(log, want);
    EXPECT_EQ(list.size(), 22u);
}

}  // namespace
}  // namespace heft::test
