// Ordered dictionaries keyed by string, enum or object reference: file order kept,
// duplicate keys reported, reference keys remapped by Instantiate.
#include "engine/data/Dictionary.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/Serialize.h"
#include "tests/engine/data/DataFixture.h"

namespace heft::test {
namespace {

// One dictionary for each kind of key: text, an enum written by name, and an object reference
// written as an @id.
class Shop : public Behaviour {
public:
    Dictionary<std::string, int> Prices;
    Dictionary<DoorMode, float> Speeds;
    Dictionary<Ref<GameObject>, std::vector<int>> Stock;
    static void Reflect(TypeBuilder<Shop>& t) {
        t.Base<Behaviour>().Field("Prices", &Shop::Prices).Field("Speeds", &Shop::Speeds).Field("Stock", &Shop::Stock);
    }
};

class DictionaryTest : public DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        // Comes after the base SetUp, which registers DoorMode, the key type of Speeds.
        TypeRegistry::Instance().Add<Shop>("Shop");
    }
};

TEST_F(DictionaryTest, KeepsFileOrderAndResolvesReferenceKeys) {
    DataErrors errors;
    // @shelf names an object that appears later in the text, and @shop the object that holds the
    // component, so a key may refer forward or to its own owner.
    auto roots = Load(R"([{"id": "shop", "name": "Shop", "components": [{"type": "Shop",
        "Prices": [{"key": "Hat", "value": 5}, {"key": "Boot", "value": 2}, {"key": "Axe", "value": 9}],
        "Speeds": [{"key": "Locked", "value": 0.5}, {"key": "Open", "value": 2}],
        "Stock": [{"key": "@shelf", "value": [1, 2]}, {"key": "@shop", "value": []}]}],
      "children": [{"id": "shelf", "name": "Shelf"}]}])", errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Messages(errors));
    auto* shop = roots[0]->GetComponent<Shop>();
    std::vector<std::string> order;
    for (auto& [k, v] : shop->Prices) order.push_back(k);
    // Sorted keys would give Axe, Boot, Hat, so this order has to come from the file.
    EXPECT_EQ(order, (std::vector<std::string>{"Hat", "Boot", "Axe"}));
    EXPECT_EQ(*shop->Prices.Find("Axe"), 9);
    EXPECT_EQ(*shop->Speeds.Find(DoorMode::Locked), 0.5f);
    GameObject* shelf = roots[0]->transform()->GetChild(0)->gameObject();
    ASSERT_NE(shop->Stock.Find(shelf), nullptr);
    EXPECT_EQ(*shop->Stock.Find(shelf), (std::vector<int>{1, 2}));

    // Both Stock keys point into the copied tree: the shelf child and the root itself. In the copy
    // they have to be the new objects, so a lookup with the old shelf finds nothing.
    GameObject* copy = Instantiate(roots[0]);
    auto* copied = copy->GetComponent<Shop>();
    GameObject* copiedShelf = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copied->Stock.Find(shelf), nullptr) << "keys inside the copy remap";
    ASSERT_NE(copied->Stock.Find(copiedShelf), nullptr);
    EXPECT_NE(copied->Stock.Find(copy), nullptr);

    nlohmann::json j = ToJson(*shop);
    EXPECT_EQ(j["Prices"][1], nlohmann::json::parse(R"({"key": "Boot", "value": 2})"));
    // Locked is written by name, not as 4, and stays first although Open has the lower value.
    EXPECT_EQ(j["Speeds"][0]["key"], "Locked");
}

// Index 1 repeats Hat, so the first value, 5, stays. Index 2 has a number as key and index 3 has
// no key, so both are left out. Index 4 has a good key and a bad value, so Cap stays with 0.
// Messages count positions in the file, not in the result: Box is index 5 there but comes third
// here.
TEST_F(DictionaryTest, BadItemsAreReportedAndDropped) {
    DataErrors errors;
    auto roots = Load(R"([{"components": [{"type": "Shop",
        "Prices": [{"key": "Hat", "value": 5}, {"key": "Hat", "value": 6}, {"key": 3, "value": 1}, {"value": 1},
                   {"key": "Cap", "value": "x"}, {"key": "Box", "value": 4}]}]}])", errors);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                    "t.json: $[0].components[0].Prices[1].key: duplicate key \"Hat\"",
                                    "t.json: $[0].components[0].Prices[2].key: wrong value type: expected a string, got integer",
                                    "t.json: $[0].components[0].Prices[3]: expected {\"key\": ..., \"value\": ...}",
                                    "t.json: $[0].components[0].Prices[4].value: wrong value type: expected an integer, got string",
                                }));
    auto* shop = roots[0]->GetComponent<Shop>();
    std::vector<std::string> order;
    for (auto& [k, v] : shop->Prices) order.push_back(k + "=" + std::to_string(v));
    EXPECT_EQ(order, (std::vector<std::string>{"Hat=5", "Cap=0", "Box=4"}));
}

}  // namespace
}  // namespace heft::test
