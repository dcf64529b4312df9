// The checks behind `heft validate`: every file under the folder, every problem listed
// with its file; an empty folder is fine with a note.
#include "engine/data/Validator.h"
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

using ValidatorTest = DataWorld;

// Seven JSON files are written but six are counted, so filesChecked is not simply the number of
// .json files on disk. The clean cap.json and tags.json show that valid files add no errors.
TEST_F(ValidatorTest, ListsEveryProblemWithItsFileAndWakesNothing) {
    Write("build.json", R"({"scenes": ["scenes/boot.json", "scenes/level.json"]})");
    Write("scenes/boot.json", R"([{"name": "Boot", "components": [{"type": "Lamp"}]}])");
    Write("prefabs/crate.json", R"([{"name": "Crate", "components": [{"type": "Crate"}]}])");
    Write("assets/items/hat.json", R"({"type": "ItemAsset", "Price": 5, "Colour": 1})");
    // The text stops after nine characters, so the parser meets the end of input at column 10,
    // which is the position the error quotes.
    Write("assets/items/bad.json", "{\"type\": ");
    Write("assets/items/cap.json", R"({"type": "ItemAsset", "Price": 3})");
    Write("settings/tags.json", R"({"tags": ["Untagged"]})");
    Write("assets/sounds/beep.wav", "RIFF");
    ValidationReport report;
    ValidateContent(root_.string(), report);
    // The vector is compared in order: build.json first, then the content files by path. Paths
    // inside a file use zero-based indices, so $.scenes[1] is the second listed scene, which was
    // never written.
    EXPECT_EQ(Messages(report.errors), (std::vector<std::string>{
                                           "build.json: $.scenes[1]: scene 'scenes/level.json' does not exist",
                                           "assets/items/bad.json: invalid JSON at line 1, column 10: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal",
                                           "assets/items/hat.json: $.Colour: unknown field 'Colour' on ItemAsset",
                                           "prefabs/crate.json: $[0].components[0].type: unknown type 'Crate'",
                                       }));
    EXPECT_EQ(report.filesChecked, 6u);
    EXPECT_EQ(report.notes, std::vector<std::string>{"1 non-JSON files not checked"});
    EXPECT_EQ(DataJournal().Joined(), "") << "validation builds objects without waking them";
    EXPECT_TRUE(engine->activeScene()->GetRootGameObjects().empty());
}

// A folder that exists but holds nothing yields only notes, in this order.
TEST_F(ValidatorTest, EmptyOrMissingFolders) {
    ValidationReport empty;
    ValidateContent(root_.string(), empty);
    EXPECT_TRUE(empty.errors.empty());
    EXPECT_EQ(empty.notes, (std::vector<std::string>{"no build.json: no scene list to check",
                                                     "nothing to check in " + root_.string()}));
    ValidationReport missing;
    ValidateContent((root_ / "nope").string(), missing);
    // A folder that does not exist is an error instead, and the full path stands where a file name
    // would.
    EXPECT_EQ(Messages(missing.errors), std::vector<std::string>{(root_ / "nope").string() + ": no such content folder"});
}

}  // namespace
}  // namespace heft::test
