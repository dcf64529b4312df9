// Designer-wired event lists: named methods with fixed or passed arguments, destroyed
// targets skipped, code listeners, and wiring errors.
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

using EventTest = DataWorld;

// One Invoke runs entries aimed at two lamps and at a whole object, next to a listener added in
// code. The checks then follow the lamps' own fields, so each entry is proved by the state its
// method leaves behind.
TEST_F(EventTest, CallsNamedMethodsWithTheirArgumentsAndSkipsDestroyedTargets) {
    DataErrors errors;
    auto roots = Load(R"([
      {"id": "door", "name": "Door", "components": [{"type": "Door",
        "OnOpened": [{"target": "@a/Lamp", "method": "SetOn", "arg": true},
                     {"target": "@a/Lamp", "method": "SetLevel", "arg": 3},
                     {"target": "@b/Lamp", "method": "Toggle"},
                     {"target": "@a/Lamp", "method": "Say", "arg": "open"},
                     {"target": "@b", "method": "SetActive", "arg": false}],
        "OnCount": [{"target": "@a/Lamp", "method": "SetLevel"},
                    {"target": "@b/Lamp", "method": "SetLevel", "arg": 40}]}]},
      {"id": "a", "name": "A", "components": [{"type": "Lamp"}]},
      {"id": "b", "name": "B", "components": [{"type": "Lamp"}]}
    ])", errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    auto* door = roots[0]->GetComponent<Door>();
    auto* a = roots[1]->GetComponent<Lamp>();
    auto* b = roots[2]->GetComponent<Lamp>();

    int heard = 0;
    // This listener shares the event with the five wired entries, so heard counts invocations: 1
    // after the first, 2 after the second.
    door->OnOpened.AddListener([&heard] { ++heard; });
    door->OnOpened.Invoke();
    EXPECT_TRUE(a->on);
    EXPECT_EQ(a->level, 3);
    EXPECT_EQ(a->said, "open");
    EXPECT_EQ(b->toggles, 1);
    // The target "@b" names no component, so SetActive lands on the object itself and not on its
    // Lamp.
    EXPECT_FALSE(roots[2]->activeSelf());
    EXPECT_EQ(heard, 1);

    // Lamp a held 3 from OnOpened and now takes the invoked 12, while b's entry ignores 12 and
    // passes its own 40.
    door->OnCount.Invoke(12);
    EXPECT_EQ(a->level, 12) << "no fixed argument: the invoked value is passed";
    EXPECT_EQ(b->level, 40) << "a fixed argument wins";

    // The Step lets the destroy complete before the event fires again. From here on a points at a
    // dead lamp and must not be read.
    Object::Destroy(roots[1]);
    Step();
    door->OnOpened.Invoke();  // A is gone: its entries are skipped, the rest still run
    // B was switched off by the first Invoke, yet its Toggle entry still ran: an inactive target
    // is not skipped, only a destroyed one.
    EXPECT_EQ(b->toggles, 2);
    EXPECT_EQ(heard, 2);
}

TEST_F(EventTest, ListenersChangedDuringInvokeTakeEffectNextTime) {
    Event<int> e;
    std::vector<int> seen;
    int second = 0;
    // The lambda reads first by reference when it is called, which is after AddListener has
    // returned and set it.
    int first = e.AddListener([&](int v) {
        seen.push_back(v);
        e.RemoveListener(first);
        e.AddListener([&](int) { ++second; });
    });
    // Invoke(1) records 1, removes the running listener and adds a counter that must not run yet.
    // Invoke(2) reaches only the counter, so second is 1; it would be 2 if the counter had joined
    // the first round.
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(e.listenerCount(), 1u);
}

TEST_F(EventTest, WiringErrorsNameTheEntry) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // Faults in the method, its argument or the target are reported at the entry's target path, a
    // missing target at the entry itself, and an unknown key under that key.
    const Case cases[] = {
        {R"({"target": "@a/Lamp", "method": "Explode"})",
         "t.json: $[0].components[0].OnOpened[0].target: '@a/Lamp': unknown method 'Explode' on Lamp"},
        {R"({"target": "@a/Lamp", "method": "Toggle", "arg": 1})",
         "t.json: $[0].components[0].OnOpened[0].target: '@a/Lamp': method 'Toggle' takes no argument"},
        {R"({"target": "@a/Lamp", "method": "SetLevel"})",
         "t.json: $[0].components[0].OnOpened[0].target: '@a/Lamp': method 'SetLevel' takes an integer: give \"arg\""},
        {R"({"target": "@a/Lamp", "method": "SetLevel", "arg": "high"})",
         "t.json: $[0].components[0].OnOpened[0].target: '@a/Lamp': method 'SetLevel' takes an integer, got a string"},
        {R"({"target": "@nobody", "method": "Toggle"})",
         "t.json: $[0].components[0].OnOpened[0].target: broken reference '@nobody': no object with id 'nobody'"},
        {R"({"method": "Toggle"})", "t.json: $[0].components[0].OnOpened[0]: event entry has no \"target\""},
        {R"({"target": "@a/Lamp", "method": "Toggle", "when": 1})",
         "t.json: $[0].components[0].OnOpened[0].when: unknown field 'when' on an event entry"},
    };
    for (const Case& c : cases) {
        DataErrors errors;
        // Each entry is spliced in as the only one in the list, which is why every expected path
        // says OnOpened[0].
        auto roots = Load(std::string(R"([{"name": "D", "components": [{"type": "Door", "OnOpened": [)") + c.entry +
                              R"(]}]}, {"id": "a", "name": "A", "components": [{"type": "Lamp"}]}])",
                          errors);
        EXPECT_EQ(Messages(errors), std::vector<std::string>{c.error}) << c.entry;
        ASSERT_EQ(roots.size(), 2u);
        roots[0]->GetComponent<Door>()->OnOpened.Invoke();  // a broken entry is inert
        EXPECT_EQ(roots[1]->GetComponent<Lamp>()->toggles, 0);
        Object::DestroyImmediate(roots[0]);
        Object::DestroyImmediate(roots[1]);
    }
}

}  // namespace
}  // namespace heft::test
