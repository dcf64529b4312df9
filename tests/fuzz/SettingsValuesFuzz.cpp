// Fuzzes the JSON values kept in the settings store (lists, records and dictionaries
// stored as text): each input is read as several value types, as the game reads them
// back. A refused value gives its default and one warning naming the key.
#include <map>
#include <string>
#include <vector>

#include "engine/data/DataTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/JsonUtility.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/fuzz/FuzzSupport.h"

namespace heft {
namespace {

enum class FuzzKind { Coin = 0, Gem = 1, Key = 5 };

struct FuzzItem {
    std::string name;
    int count = 0;
    float weight = 0;
    bool owned = false;
    FuzzKind kind = FuzzKind::Coin;
    Vector3 at;
    std::vector<int> levels;
    static void Reflect(TypeBuilder<FuzzItem>& t) {
        t.Field("name", &FuzzItem::name).Field("count", &FuzzItem::count).Field("weight", &FuzzItem::weight)
            .Field("owned", &FuzzItem::owned).Field("kind", &FuzzItem::kind).Field("at", &FuzzItem::at)
            .Field("levels", &FuzzItem::levels);
    }
};

struct FuzzList {
    std::vector<FuzzItem> list;
    static void Reflect(TypeBuilder<FuzzList>& t) { t.Field("list", &FuzzList::list); }
};

void Setup() {
    static const bool done = [] {
        fuzz::LogCapture::Get();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        r.AddEnum<FuzzKind>("FuzzKind", {{"Coin", 0}, {"Gem", 1}, {"Key", 5}});
        r.Add<FuzzItem>("FuzzItem");
        r.Add<FuzzList>("FuzzList");
        return true;
    }();
    (void)done;
}

template <class T>
void ReadAs(std::string_view text, const char* key) {
    fuzz::LogCapture::Get().Clear();
    T value{};
    if (!JsonUtility::FromJsonOverwrite(text, value, key)) fuzz::Refused(key);
    // What was read writes back and reads again the same way.
    const std::string again = JsonUtility::ToJson(value);
    T second{};
    if (!JsonUtility::FromJsonOverwrite(again, second, key)) {
        std::fprintf(stderr, "a value read from the store does not read back: %s\n", again.c_str());
        std::abort();
    }
}

}  // namespace
}  // namespace heft

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    Setup();
    const std::string_view text = fuzz::Bytes(data, size);
    ReadAs<std::vector<int>>(text, "Levels");
    ReadAs<std::vector<std::string>>(text, "Names");
    ReadAs<FuzzItem>(text, "Item");
    ReadAs<FuzzList>(text, "Items");
    ReadAs<std::map<std::string, int>>(text, "Counters");
    ReadAs<std::map<std::string, FuzzItem>>(text, "ItemsByName");
    ReadAs<std::vector<Color>>(text, "Colours");
    return 0;
}
