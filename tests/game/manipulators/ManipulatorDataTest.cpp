/*
 * Pins down how a worker's data fields behave: conversion to and from text, and access by name
 * through the sequence that gathers them. The probe workers hand out pointers to their own
 * members, so a value set through the sequence shows up in the worker, and a lookup depends on
 * that worker being alive. Tests that use a sequence add workers to an inactive host first and
 * then call Activate, which fills the name table behind Get, Set and GetData.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/manipulators/M_DataHolders.h"
#include "tests/game/manipulators/ManipulatorFixture.h"

namespace heft::test {
namespace {

// A transform worker with a target field and a "From" value.
class TargetWorker final : public ManipulatorWorker {
public:
    M_DataTransform Target{"Target"};
    M_DataVector3 From{"From"};
    // List order matters: the table is filled in this order, so Target is entered before From.
    std::vector<FieldSlot> GetFields() override { return {&Target, &From}; }
};

// Its float From clashes with TargetWorker's vector From, and Later stands behind the clash to
// show where the fill ends.
class FromWorker final : public ManipulatorWorker {
public:
    M_DataFloat From{"From"};
    M_DataInt Later{"Later"};
    std::vector<FieldSlot> GetFields() override { return {&From, &Later}; }
};

using ManipulatorDataTest = ManipulatorWorld;

TEST_F(ManipulatorDataTest, BoolTextParsing) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {{"TRUE", true, true}, {"True", true, true}, {"true", true, true}, {"1", true, true},
                          {"0", true, false},   {"False", true, false}, {" false ", true, false},
                          {"yes", false, false}, {"", false, false}, {"2", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        M_DataBool f("Flag");
        f.value = !c.value;  // a rejected text leaves this
        f.ValueString = c.text;
        f.SetValue();
        EXPECT_EQ(f.value, c.ok ? c.value : !c.value);
        // The message quotes the text and the texts all differ, so a line logged for an earlier
        // case cannot satisfy this one.
        EXPECT_EQ(LogContains("M_Data 'Flag': '" + std::string(c.text) + "' is not a boolean"), !c.ok);
    }
}

TEST_F(ManipulatorDataTest, TextFormsAndRoundTrips) {
    M_DataFloat f("F", 1.5f);
    f.GetStringValue();
    EXPECT_EQ(f.ValueString, "1.5");
    f.value = 0.1f;
    f.GetStringValue();
    // Zeroed so that the parse alone can bring the value back; the exact comparison needs a text
    // with enough digits to restore 0.1f.
    f.value = 0;
    f.SetValue();
    EXPECT_EQ(f.value, 0.1f);

    M_DataColor c("C", Color(1, 0, 0, 1));
    c.GetStringValue();
    EXPECT_EQ(c.ValueString, "FF0000FF");
    c.ValueString = "00FF00FF";  // colours are not read back
    c.SetValue();
    EXPECT_EQ(c.value, Color(1, 0, 0, 1));

    M_DataVector3 v("V", Vector3(1, -2.5f, 3));
    v.GetStringValue();
    v.value = {};
    v.SetValue();
    EXPECT_EQ(v.value, Vector3(1, -2.5f, 3));

    M_DataInt i("I", 7);
    i.GetStringValue();
    EXPECT_EQ(i.ValueString, "7");
    // A trailing letter, a fraction and a number beyond int range (99999999999 > 2147483647) must
    // leave 7 in place, not a partial parse such as 1 from 1.5.
    for (const char* bad : {"7x", "", "1.5", "99999999999"}) {
        i.ValueString = bad;
        i.SetValue();
        EXPECT_EQ(i.value, 7) << bad;
    }
    M_DataTransform t("T");
    t.GetStringValue();
    EXPECT_EQ(t.ValueString, "");
}

TEST_F(ManipulatorDataTest, SetByNameRetargetsTheWorkerAndUnknownNamesChangeNothing) {
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<TargetWorker>();
    Manipulator* m = Activate(go, 1.0f);
    EXPECT_EQ(m->Get<Ref<Transform>>("Target").Get(), nullptr);  // unset reference: none
    GameObject* door = Make("Door");
    m->Set<Ref<Transform>>("Target", door->transform());
    EXPECT_EQ(w->Target.value.Get(), door->transform());
    m->Set<Ref<Transform>>("Nobody", go->transform());
    EXPECT_EQ(w->Target.value.Get(), door->transform());
    // Still Target and From: setting an unknown name must not add an entry.
    EXPECT_EQ(m->data.size(), 2u);
    // A value of the wrong type is refused and logged.
    m->Set<int>("Target", 3);
    EXPECT_EQ(w->Target.value.Get(), door->transform());
    EXPECT_TRUE(LogContains("M_Data 'Target': a value of another type was given"));
}

TEST_F(ManipulatorDataTest, ADuplicateNameStopsTheFillThere) {
    GameObject* go = MakeHost("Dup");
    go->AddComponent<TargetWorker>();
    go->AddComponent<FromWorker>();
    Manipulator* m = Activate(go, 1.0f);
    EXPECT_EQ(m->data.size(), 2u);  // Target and the first From
    // The vector type proves that the first From won, since the second is a float.
    EXPECT_NE(dynamic_cast<M_DataVector3*>(m->GetData("From")), nullptr);
    EXPECT_EQ(m->GetData("Later"), nullptr);
    EXPECT_TRUE(LogContains("Manipulator 'Dup': two data fields are named 'From'"));
}

TEST_F(ManipulatorDataTest, GetterSharesTheOtherSequencesFieldWhileItLives) {
    GameObject* a = MakeHost("A");
    auto* holder = a->AddComponent<M_DataVector3Holder>();
    holder->HeldValue.value = {1, 2, 3};
    Manipulator* ma = Activate(a, 1.0f);
    GameObject* b = MakeHost("B");
    auto* getter = b->AddComponent<M_DataGetterFromManipulator>();
    getter->manipulator = ma;
    getter->DataName = "HeldValue";
    Manipulator* mb = Activate(b, 1.0f);
    EXPECT_EQ(mb->Get<Vector3>("HeldValue"), Vector3(1, 2, 3));
    // B's table refers to A's field itself, so a write through B must reach the holder on A.
    mb->Set<Vector3>("HeldValue", Vector3(4, 5, 6));
    EXPECT_EQ(holder->HeldValue.value, Vector3(4, 5, 6));
    Object::Destroy(a);
    Step();
    EXPECT_EQ(mb->GetData("HeldValue"), nullptr);  // the field went with its worker
}

TEST_F(ManipulatorDataTest, ReValidateParsesTheTextsBack) {
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<FromWorker>();
    Manipulator* m = Activate(go, 1.0f);
    m->GetData("From")->ValueString = "2.25";
    m->GetData("Later")->ValueString = "-4";
    // The texts set above count only once ReValidate parses them, each by its field's own type: a
    // float 2.25 and an int -4.
    m->data.ReValidate();
    EXPECT_EQ(w->From.value, 2.25f);
    EXPECT_EQ(w->Later.value, -4);
}

}  // namespace
}  // namespace heft::test
