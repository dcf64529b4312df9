// The type registry: fields of each kind read from JSON, base fields, methods by name,
// enums, records made by name, and JSON out.
#include <gtest/gtest.h>

#include "engine/data/DataTypes.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/math/AnimationCurve.h"

namespace heft {
namespace {

// The gap between 0 and 5 leaves integers such as 3 that name no enumerator; the bad-value table
// uses one to show that a number is checked against the names.
enum class Mood { Calm = 0, Angry = 5 };

// Both defaults are non-zero, so a field absent from the JSON can be told from one that was
// zeroed: reading {"B": 7.5} must leave A at 1.
struct Pair {
    int A = 1;
    float B = 2;
    static void Reflect(TypeBuilder<Pair>& t) { t.Field("A", &Pair::A).Field("B", &Pair::B); }
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast to PadMsg in the
// records test needs.
struct BaseMsg {
    virtual ~BaseMsg() = default;
    int id = 7;
    static void Reflect(TypeBuilder<BaseMsg>& t) { t.Field("id", &BaseMsg::id); }
};
struct PadMsg : BaseMsg {
    std::string text = "hi";
    // Base<BaseMsg>() brings in id, so a PadMsg is written with both id and text although only
    // text is listed here.
    static void Reflect(TypeBuilder<PadMsg>& t) { t.Base<BaseMsg>().Field("text", &PadMsg::text); }
};

// Carries the field kinds under test next to plain recording members (calls, lastF, lastS,
// afterReads). The recording members are left out of Reflect, so they change only through the
// methods and the hook.
class Gadget : public Behaviour {
public:
    bool Flag = false;
    int32_t Count = 3;
    int64_t Big = 0;
    double Precise = 0;
    std::string Label = "x";
    Mood mood = Mood::Calm;
    Vector3 Offset{1, 2, 3};
    Quaternion Turn;
    Color Tint = Color::white();
    std::vector<Pair> Pairs;
    std::vector<bool> Bits;
    AnimationCurve Curve;
    Pair One;
    int calls = 0;
    int afterReads = 0;
    int countAtAfterRead = 0;
    // Not listed in Reflect, yet reading is expected to call it. It copies Count so a test can
    // tell when it ran: -4 means the JSON value was already in, 3 would mean the hook came too
    // early.
    void OnAfterDeserialize() {
        ++afterReads;
        countAtAfterRead = Count;
    }
    float lastF = 0;
    std::string lastS;
    void Poke() { ++calls; }
    void SetF(float f) { lastF = f; }
    void Say(const std::string& s) { lastS = s; }
    // The strings are the JSON keys, and they reappear in error paths such as $.Count, so renaming
    // one breaks the expected messages below. Base<Behaviour>() supplies "enabled", which the
    // tests read and write without it being listed.
    static void Reflect(TypeBuilder<Gadget>& t) {
        t.Base<Behaviour>()
            .Field("Flag", &Gadget::Flag)
            .Field("Count", &Gadget::Count)
            .Field("Big", &Gadget::Big)
            .Field("Precise", &Gadget::Precise)
            .Field("Label", &Gadget::Label)
            .Field("mood", &Gadget::mood)
            .Field("Offset", &Gadget::Offset)
            .Field("Turn", &Gadget::Turn)
            .Field("Tint", &Gadget::Tint)
            .Field("Pairs", &Gadget::Pairs)
            .Field("Bits", &Gadget::Bits)
            .Field("Curve", &Gadget::Curve)
            .Field("One", &Gadget::One)
            .Method("Poke", &Gadget::Poke)
            .Method("SetF", &Gadget::SetF)
            .Method("Say", &Gadget::Say);
    }
};

class RegistryTest : public ::testing::Test {
protected:
    // Runs before each test on the one shared registry, so a run of several tests adds the same
    // names again; registration has to tolerate repeats.
    void SetUp() override {
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        r.AddEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 5}});
        r.Add<Pair>("Pair");
        r.Add<BaseMsg>("BaseMsg");
        r.Add<PadMsg>("PadMsg");
        r.Add<Gadget>("Gadget");
    }
    // Dereferences the lookup result unchecked, so it is valid only once SetUp has registered
    // Gadget under this exact name.
    const TypeInfo& gadget() { return *TypeRegistry::Instance().Find("Gadget"); }
};

TEST_F(RegistryTest, ReadsEveryFieldKindAndKeepsDefaultsForAbsentFields) {
    Gadget g;
    ErrorListContext ctx;
    // The values are picked to show more than plain copying: Big does not fit in 32 bits, each
    // Pairs entry omits one field, and the curve keys come in reverse time order.
    auto j = nlohmann::json::parse(R"({
        "enabled": false, "Flag": true, "Count": -4, "Big": 9000000000, "Precise": 0.25, "Label": "door",
        "mood": "Angry", "Offset": [4, 5, 6], "Turn": [0, 90, 0], "Tint": "#FF000080",
        "Pairs": [{"A": 10}, {"B": 7.5}], "Bits": [true, false, true],
        "Curve": {"keys": [{"time": 1, "value": 3}, {"time": 0, "value": 1}], "postWrapMode": "Loop"},
        "One": {"B": 9}})");
    EXPECT_TRUE(FromJson(gadget(), &g, j, ctx)) << ::testing::PrintToString(ctx.errors);
    EXPECT_FALSE(g.enabled());
    EXPECT_TRUE(g.Flag);
    EXPECT_EQ(g.Count, -4);
    EXPECT_EQ(g.Big, 9000000000LL);
    EXPECT_EQ(g.Label, "door");
    EXPECT_EQ(g.mood, Mood::Angry);
    EXPECT_EQ(g.Offset, Vector3(4, 5, 6));
    // Three numbers are read as Euler angles in degrees. The angle is recovered from a quaternion,
    // so it is compared with a tolerance.
    EXPECT_NEAR(g.Turn.eulerAngles().y, 90.0f, 1e-3f);
    // The last two hex digits are alpha: 0x80 is 128, giving 128 / 255, about 0.502.
    EXPECT_NEAR(g.Tint.a, 128.0f / 255.0f, 1e-3f);
    ASSERT_EQ(g.Pairs.size(), 2u);
    EXPECT_EQ(g.Pairs[0].A, 10);
    EXPECT_EQ(g.Pairs[0].B, 2.0f);  // default kept
    EXPECT_EQ(g.Pairs[1].A, 1);
    EXPECT_EQ(g.Bits, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(g.Curve.keys.size(), 2u);
    EXPECT_EQ(g.Curve.keys[0].time, 0.0f) << "keys are sorted after reading";
    // The sorted keys run from 1 at time 0 to 3 at time 1. Only a value above the first key is
    // asked for halfway, so the test does not depend on the exact shape between the keys.
    EXPECT_GT(g.Curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(g.afterReads, 1) << "OnAfterDeserialize runs once the fields are in";
    EXPECT_EQ(g.countAtAfterRead, -4);
    EXPECT_EQ(g.Curve.postWrapMode, WrapMode::Loop);
    EXPECT_EQ(g.One.A, 1);
    EXPECT_EQ(g.One.B, 9.0f);
}

TEST_F(RegistryTest, BadValuesAreReportedWithPathAndSkipped) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row has exactly one fault, and the whole message is compared, path included. 3000000000
    // is a valid JSON integer but exceeds the int32 maximum of 2147483647. In the Pairs row the
    // first element is good, so the path must point at index 1. Four numbers for Turn are taken as
    // a quaternion, and one of zero length describes no rotation.
    const Case cases[] = {
        {R"({"Count": "three"})", "$.Count: wrong value type: expected an integer, got string"},
        {R"({"Count": 3.5})", "$.Count: wrong value type: expected an integer, got number"},
        {R"({"Count": 3000000000})", "$.Count: value 3000000000 is out of range (-2147483648..2147483647)"},
        {R"({"mood": "Sleepy"})", "$.mood: out-of-range enum: 'Sleepy' is not a Mood"},
        {R"({"mood": 3})", "$.mood: out-of-range enum: 3 is not a Mood"},
        {R"({"Offset": [1, 2]})", "$.Offset: wrong value type: expected a 3-vector of 3 numbers, got 2"},
        {R"({"Tint": "red"})", "$.Tint: invalid colour 'red' (expected \"#RRGGBB\" or \"#RRGGBBAA\")"},
        {R"({"Pairs": [{"A": 1}, {"C": 2}]})", "$.Pairs[1].C: unknown field 'C' on Pair"},
        {R"({"Nope": 1})", "$.Nope: unknown field 'Nope' on Gadget"},
        {R"({"Turn": [0, 0, 0, 0]})", "$.Turn: rotation quaternion has zero length"},
    };
    for (const Case& c : cases) {
        Gadget g;
        ErrorListContext ctx;
        // The return value and the error list must agree: false together with exactly one entry.
        // The size is asserted first because the next check indexes the list.
        EXPECT_FALSE(FromJson(gadget(), &g, nlohmann::json::parse(c.json), ctx)) << c.json;
        ASSERT_EQ(ctx.errors.size(), 1u) << c.json;
        EXPECT_EQ(ctx.errors[0], c.error);
        EXPECT_EQ(g.Count, 3) << "a bad value leaves the default";
        EXPECT_EQ(g.mood, Mood::Calm);
    }
}

TEST_F(RegistryTest, MethodsAreFoundByNameAndConvertTheirArgument) {
    Gadget g;
    void* self = &g;
    // The object pointer goes in by address, so the lookup can change it, and invoke must be given
    // the pointer as it stands afterwards. The later lookups omit it and pass &g directly, since
    // those methods are declared on Gadget itself.
    const MethodInfo* poke = gadget().FindMethod("Poke", &self);
    ASSERT_NE(poke, nullptr);
    EXPECT_EQ(poke->arg, ArgKind::None);
    poke->invoke(self, MethodArg());
    EXPECT_EQ(g.calls, 1);
    const MethodInfo* setF = gadget().FindMethod("SetF");
    ASSERT_NE(setF, nullptr);
    EXPECT_EQ(setF->arg, ArgKind::Float);
    // An integer argument for a float method is converted on the way in, so SetF receives 4.0.
    setF->invoke(&g, MethodArg::Int(4));
    EXPECT_EQ(g.lastF, 4.0f);
    gadget().FindMethod("Say")->invoke(&g, MethodArg::String("hello"));
    EXPECT_EQ(g.lastS, "hello");
    EXPECT_EQ(gadget().FindMethod("Missing"), nullptr);
}

TEST_F(RegistryTest, RecordsAreMadeByNameAsTheirBaseAndWriteTheirFields) {
    // The name selects the derived type while the caller holds it as BaseMsg. The result is null
    // both for a registered type that does not derive from BaseMsg (Pair) and for a name that was
    // never registered.
    std::shared_ptr<BaseMsg> m = TypeRegistry::Instance().CreateAs<BaseMsg>("PadMsg");
    ASSERT_NE(m, nullptr);
    auto* pad = dynamic_cast<PadMsg*>(m.get());
    ASSERT_NE(pad, nullptr);
    pad->id = 3;
    EXPECT_EQ(ToJson(*pad), nlohmann::json::parse(R"({"id": 3, "text": "hi"})"));
    EXPECT_EQ(TypeRegistry::Instance().CreateAs<BaseMsg>("Pair"), nullptr);
    EXPECT_EQ(TypeRegistry::Instance().CreateAs<BaseMsg>("Unknown"), nullptr);

    Gadget g;
    g.mood = Mood::Angry;
    // Enums are written by name and vectors as arrays, the same forms the reading test accepts.
    nlohmann::json j = ToJson(g);
    EXPECT_EQ(j["mood"], "Angry");
    EXPECT_EQ(j["enabled"], true);
    EXPECT_EQ(j["Offset"], nlohmann::json::parse("[1, 2, 3]"));
}

}  // namespace
}  // namespace heft
