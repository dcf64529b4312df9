// Content JSON is read by a quick reader with the full parser behind it. Whichever reads a
// text, the values must be exactly the full parser's: same kinds (unsigned, signed and
// floating numbers are told apart by the loaders), same bits, same last-key-wins objects,
// and the full parser's error for a bad text.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/data/JsonFile.h"
#include "tests/support/SameJson.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

TEST(JsonTextTest, ValuesAreTheFullParsersAndBadTextGetsItsError) {
    const char* const texts[] = {
        R"({"type": "Mesh", "vertices": [0, -0, 1.5, -2.25e-3, 1E+2, 0.1, 3.4028234663852886e38, 5e-324]})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809, 42, -7])",
        R"({"a": 1, "b": {"c": [true, false, null, []]}, "a": {"x": "last wins"}, "": {}})",
        " \r\n\t[ \"esc \\\" \\\\ \\/ \\b \\f \\n \\r \\t\" , \"\" ]\n",
        R"(["caf\u00e9 \ud83d\ude00", "plain"])",  // unicode escapes
        "[\"caf\xc3\xa9\"]",                    // a byte past ASCII
        "\xef\xbb\xbf{\"bom\": 1}",             // a byte-order mark
        R"("just a string")",
        "-0.0",
        "1e400",       // too large for a double
        "[1, 2,]",     // trailing comma
        "{\"a\" 1}",   // missing colon
        "[01]",        // leading zero
        "[1.]",        // no digit after the point
        "[.5]",
        "[tru]",
        "[1] [2]",     // text after the value
        "[\"tab\there\"]",  // a raw control character
        "",
        "{\"open\": [1, 2",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        nlohmann::json got;
        std::string reason;
        const bool ok = ParseJsonText(text, got, reason);
        const nlohmann::json want = nlohmann::json::parse(text, nullptr, false);
        EXPECT_EQ(ok, !want.is_discarded());
        if (ok) {
            EXPECT_TRUE(SameJson(got, want)) << got.dump() << " vs " << want.dump();
            EXPECT_EQ(reason, "");
        } else {
            EXPECT_TRUE(got.is_null());
            EXPECT_EQ(reason.rfind("invalid JSON at line ", 0), 0u) << reason;
        }
    }
}

// The shipped content is what the quick reader is for: every file must come out as the
// full parser reads it.
TEST(JsonTextTest, EveryContentFileReadsAsTheFullParserReadsIt) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + "/content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::string text, reason;
        ASSERT_TRUE(ReadTextFile(entry.path().string(), text, reason)) << reason;
        nlohmann::json got;
        ASSERT_TRUE(ParseJsonText(text, got, reason)) << reason;
        EXPECT_TRUE(SameJson(got, nlohmann::json::parse(text)));
        ++files;
    }
    EXPECT_GT(files, 0u) << "no content found under " << SourceDir();
}

}  // namespace
}  // namespace heft::test
