// ComponentCast answers from a per-class cache of cast results; the cached answer must be
// the one dynamic_cast gives, also where T sits at an offset (a second base) and where
// one dynamic type is asked for several Ts.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"

#include <utility>
#include <vector>
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class Tappable {
public:
    virtual ~Tappable() = default;
    virtual int Tap() = 0;
    int taps = 0;
};

class Plain : public Component {};
class Button : public Behaviour, public Tappable {
public:
    int Tap() override { return ++taps; }
};
class BigButton : public Button {
public:
    double padding[3] = {};
};
// Behaviour as the second base: its address differs from the component's.
class TapFirst : public Tappable, public Behaviour {
public:
    int Tap() override { return ++taps; }
};

class ComponentCastTest : public TestWorld {};

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoes) {
    GameObject* go = GameObject::Create("go");
    Component* plain = go->AddComponent<Plain>();
    Component* button = go->AddComponent<Button>();
    Component* big = GameObject::Create("other")->AddComponent<BigButton>();
    Component* tapFirst = GameObject::Create("third")->AddComponent<TapFirst>();
    Component* transform = go->transform();
    // Twice each: the first answer fills the cache, the second comes from it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (Component* c : {plain, button, big, tapFirst, transform}) {
            EXPECT_EQ(ComponentCast<Tappable>::Of(c), dynamic_cast<Tappable*>(c));
            EXPECT_EQ(ComponentCast<Behaviour>::Of(c), dynamic_cast<Behaviour*>(c));
            EXPECT_EQ(ComponentCast<Button>::Of(c), dynamic_cast<Button*>(c));
            EXPECT_EQ(ComponentCast<BigButton>::Of(c), dynamic_cast<BigButton*>(c));
            EXPECT_EQ(ComponentCast<const Plain>::Of(c), dynamic_cast<const Plain*>(c));
        }
        EXPECT_NE(static_cast<void*>(ComponentCast<Tappable>::Of(big)), static_cast<void*>(big))
            << "the interface is a second base, at an offset";
        EXPECT_EQ(ComponentCast<Tappable>::Of(static_cast<Component*>(nullptr)), nullptr);
        EXPECT_EQ(ComponentCast<Behaviour>::Of(static_cast<Component*>(nullptr)), nullptr);
        EXPECT_EQ(ComponentCast<const Behaviour>::Of(static_cast<const Component*>(tapFirst)),
                  dynamic_cast<const Behaviour*>(tapFirst));
    }
    EXPECT_EQ(ComponentCast<Tappable>::Of(big)->Tap(), 1);
    EXPECT_EQ(static_cast<BigButton*>(big)->taps, 1);
}

// Many classes, every other one tappable: more than one table's worth, so the cache grows
// while answers it already holds must stay right.
template <int N>
class Many : public Behaviour {};
template <int N>
class ManyTappable : public Behaviour, public Tappable {
public:
    int Tap() override { return N; }
};

template <int... N>
std::vector<Component*> AddMany(GameObject* go, std::integer_sequence<int, N...>) {
    std::vector<Component*> out;
    ((out.push_back(go->AddComponent<Many<N>>()), out.push_back(go->AddComponent<ManyTappable<N>>())), ...);
    return out;
}

TEST_F(ComponentCastTest, StaysRightWhenItMeetsHundredsOfClasses) {
    GameObject* go = GameObject::Create("many");
    const std::vector<Component*> comps = AddMany(go, std::make_integer_sequence<int, 150>());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (Component* c : comps) {
            ASSERT_EQ(ComponentCast<Tappable>::Of(c), dynamic_cast<Tappable*>(c));
            ASSERT_EQ(ComponentCast<Behaviour>::Of(c), dynamic_cast<Behaviour*>(c));
        }
    }
    EXPECT_EQ(go->GetComponent<ManyTappable<149>>(), comps.back());
    EXPECT_EQ(ComponentCast<Tappable>::Of(comps.back())->Tap(), 149);
}

TEST_F(ComponentCastTest, RoomReservedMidwayKeepsTheAnswersItHolds) {
    GameObject* go = GameObject::Create("many");
    const std::vector<Component*> comps = AddMany(go, std::make_integer_sequence<int, 150>());
    // Half answered into the inline slots and past them, then room for more than all of
    // them, smaller room (a no-op) and the rest: every answer is dynamic_cast's.
    for (size_t i = 0; i < comps.size() / 2; ++i) ASSERT_EQ(ComponentCast<Tappable>::Of(comps[i]), dynamic_cast<Tappable*>(comps[i]));
    ComponentCast<Tappable>::Reserve(512);
    ComponentCast<Tappable>::Reserve(8);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < comps.size(); ++i)
            ASSERT_EQ(ComponentCast<Tappable>::Of(comps[i]), dynamic_cast<Tappable*>(comps[i])) << round << " " << i;
    EXPECT_EQ(ComponentCast<Tappable>::Of(comps.back())->Tap(), 149);
}

}  // namespace
}  // namespace heft::test
