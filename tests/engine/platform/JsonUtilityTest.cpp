#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/JsonUtility.h"
#include "engine/reflect/TypeBuilder.h"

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

    std::map<std::string, Stored> dict = {{"a", {"A", 3, {1, 2}}}, {"b", {}}};
    EXPECT_EQ((JsonUtility::FromJson<std::map<std::string, Stored>>(JsonUtility::ToJson(dict))), dict);

    std::map<std::string, int> counts = {{"x", 1}, {"y", -2}};
    EXPECT_EQ(JsonUtility::ToJson(counts), R"({"x":1,"y":-2})");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(JsonUtilityTest, BadTextGivesTheDefaultAndOneWarningNamingWhatAndWhere) {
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
        EXPECT_EQ(JsonUtility::FromJson(c.text, fallback, "SavedItems"), fallback) << c.text;
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find("SavedItems"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.mentions), std::string::npos) << warnings[0];
    }
}

}  // namespace
}  // namespace heft
