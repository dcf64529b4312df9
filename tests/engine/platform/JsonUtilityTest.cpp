/*
 * Checks reading and writing of lists, maps, records and engine value types as JSON, and what
 * happens to input that does not fit. The fixture registers a reflected record type and gathers
 * warnings through a log listener, so each bad input can be checked for its result and for exactly
 * one warning that names the stored value and the place in the JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/JsonUtility.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

struct Stored {
    std::string Name = "none";
    int Count = 1;
    std::vector<float> Weights;
    static void Reflect(TypeBuilder<Stored>& t) {
        t.Field("Name", &Stored::Name).Field("Count", &Stored::Count).Field("Weights", &Stored::Weights);
    }
    bool operator==(const Stored&) const = default;
};

class JsonUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Add<Stored>("JsonUtilityTest_Stored");
        Debug::SetEchoToStderr(false);
        // The listener captures this, so TearDown must remove it before the fixture is destroyed.
        // Other log types are ignored.
        listener_ = Debug::AddListener([this](LogType t, std::string_view l) {
            if (t == LogType::Warning) warnings.emplace_back(l);
        });
    }
    void TearDown() override { Debug::RemoveListener(listener_); }
    std::vector<std::string> warnings;
    int listener_ = 0;
};

TEST_F(JsonUtilityTest, ListsAndDictionariesOfRecordsRoundTrip) {
    std::vector<Stored> list = {{"Hat", 2, {0.5f}}, {"Cape", 0, {}}};
    EXPECT_EQ(JsonUtility::FromJson<std::vector<Stored>>(JsonUtility::ToJson(list)), list);

    // The empty record under "b" has the member defaults, \"none\" and 1, and must come back with
    // them.
    std::map<std::string, Stored> dict = {{"a", {"A", 3, {1, 2}}}, {"b", {}}};
    EXPECT_EQ((JsonUtility::FromJson<std::map<std::string, Stored>>(JsonUtility::ToJson(dict))), dict);

    std::map<std::string, int> counts = {{"x", 1}, {"y", -2}};
    EXPECT_EQ(JsonUtility::ToJson(counts), R"({"x":1,"y":-2})");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(JsonUtilityTest, BadTextGivesTheDefaultAndOneWarningNamingWhatAndWhere) {
    // Differs from both an empty list and a default record, so getting it back shows that the
    // caller's fallback was used.
    const std::vector<Stored> fallback = {{"default", 9, {}}};
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"[{\"Name\": \"x\"", "malformed JSON"},
        {"", "malformed JSON"},
        {"{\"Name\": \"x\"}", "a list"},
        {"[{\"Name\": 5}]", "[0].Name"},
        {"[{\"Count\": \"many\"}]", "[0].Count"},
        {"[{\"Weights\": [1, \"x\"]}]", "[0].Weights[1]"},
    };
    for (const auto& c : cases) {
        warnings.clear();
        // One bad element rejects the whole list. With [1, "x"] the first weight is fine and the
        // second is not, so the warning points at [0].Weights[1] and the result is the fallback,
        // not a partly filled record.
        EXPECT_EQ(JsonUtility::FromJson(c.text, fallback, "SavedItems"), fallback) << c.text;
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find("SavedItems"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.mentions), std::string::npos) << warnings[0];
    }
}

// A number beyond what a float holds read as infinity, and a stored value then no longer
// wrote back as itself; it is refused naming the key, the JSON path and the reason. The
// colour list is the input the fuzzer found (tests/fuzz/regressions/settings_values/).
TEST_F(JsonUtilityTest, NumbersBeyondTheFloatRangeAreRefused) {
    std::ifstream found(test::SourceDir() + "/tests/fuzz/regressions/settings_values/colour-beyond-float.json");
    const std::string fuzzed((std::istreambuf_iterator<char>(found)), std::istreambuf_iterator<char>());
    // A file that could not be opened also reads as empty, so this stops the test before it runs
    // without its input.
    ASSERT_FALSE(fuzzed.empty());
    struct Case {
        std::string text;
        // Each case reads into a different type. The lambdas capture nothing, which lets them
        // convert to this plain function pointer.
        bool (*read)(const std::string&);
        const char* mentions;
    } cases[] = {
        {fuzzed,
         [](const std::string& t) {
             std::vector<Color> v;
             return JsonUtility::FromJsonOverwrite(t, v, "Colours");
         },
         "$[0]: number out of range: 3.33"},
        {R"([{"Weights": [1e39]}])",
         [](const std::string& t) {
             std::vector<Stored> v;
             return JsonUtility::FromJsonOverwrite(t, v, "Colours");
         },
         "[0].Weights[0]: number out of range: 1e+39"},
        {R"({"x": 1, "y": -5e38, "z": 0})",
         [](const std::string& t) {
             Vector3 v;
             return JsonUtility::FromJsonOverwrite(t, v, "Colours");
         },
         "number out of range: -5e+38"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        // 1e39 and -5e38 are valid JSON and fit a double, but a float ends near 3.4e38, so the
        // refusal has to happen when the value is narrowed.
        EXPECT_FALSE(c.read(c.text)) << c.text;
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find("Colours"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.mentions), std::string::npos) << warnings[0];
    }
    EXPECT_FLOAT_EQ(JsonUtility::FromJson<std::vector<float>>("[3.4e38]").at(0), 3.4e38f) << "the largest floats still read";
}

}  // namespace
}  // namespace heft
