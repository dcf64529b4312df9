/*
 * Lets data tests load scene objects from JSON text and asset files against a known set of
 * reflected types. SetUp registers the types and points the asset database at a folder of the
 * test's own; a test then writes files or calls Load, and reads the outcome from the returned
 * objects, the collected errors or the shared journal. Registry, asset database and journal
 * outlive a single test, so a derived fixture calls this SetUp before it adds its own types.
 */
#pragma once
// A headless world with a temporary content folder and a few small registered types.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataTypes.h"
#include "engine/data/Event.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestWorld.h"

namespace heft::test {

// A static in an inline function is one object across the program, so tests in different source
// files and their Lamps share this journal.
inline Journal& DataJournal() {
    static Journal j;
    return j;
}

class ItemAsset : public Asset {
public:
    int Price = 10;
    static void Reflect(TypeBuilder<ItemAsset>& t) { t.Base<Asset>().Field("Price", &ItemAsset::Price); }
};

class Lamp : public Behaviour {
public:
    bool on = false;
    int level = 0;
    int toggles = 0;
    std::string said;
    void Awake() override { DataJournal().Add(gameObject()->name() + ".Awake"); }
    void OnEnable() override { DataJournal().Add(gameObject()->name() + ".OnEnable"); }
    void SetOn(bool v) { on = v; }
    void Toggle() { ++toggles; }
    void SetLevel(int v) { level = v; }
    void Say(std::string s) { said = std::move(s); }
    // The registered methods cover a bool, no argument, an int and a string; the members they
    // change are not registered as fields.
    static void Reflect(TypeBuilder<Lamp>& t) {
        t.Base<Behaviour>()
            .Method("SetOn", &Lamp::SetOn)
            .Method("Toggle", &Lamp::Toggle)
            .Method("SetLevel", &Lamp::SetLevel)
            .Method("Say", &Lamp::Say);
    }
};

struct Span {
    float From = 0;
    float To = 1;
    Ref<GameObject> Marker;
    static void Reflect(TypeBuilder<Span>& t) {
        t.Field("From", &Span::From).Field("To", &Span::To).Field("Marker", &Span::Marker);
    }
};

// Locked is 4, not 2, so a value mistaken for a position in the list gives a wrong result.
enum class DoorMode { Closed = 0, Open = 1, Locked = 4 };

class Door : public Behaviour {
public:
    int Strength = 1;
    DoorMode Mode = DoorMode::Closed;
    Ref<GameObject> Key;
    Ref<Transform> Anchor;
    Ref<Lamp> Light;
    std::vector<Ref<GameObject>> Path;
    Span Range;
    AssetRef<ItemAsset> Item;
    ItemAsset* RawItem = nullptr;
    Event<> OnOpened;
    Event<int> OnCount;
    static void Reflect(TypeBuilder<Door>& t) {
        t.Base<Behaviour>()
            .Field("Strength", &Door::Strength)
            .Field("Mode", &Door::Mode)
            .Field("Key", &Door::Key)
            .Field("Anchor", &Door::Anchor)
            .Field("Light", &Door::Light)
            .Field("Path", &Door::Path)
            .Field("Range", &Door::Range)
            .Field("Item", &Door::Item)
            .Field("RawItem", &Door::RawItem)
            .Field("OnOpened", &Door::OnOpened)
            .Field("OnCount", &Door::OnCount);
    }
};

class DataWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        r.AddEnum<DoorMode>("DoorMode", {{"Closed", 0}, {"Open", 1}, {"Locked", 4}});
        r.Add<ItemAsset>("ItemAsset");
        r.Add<Lamp>("Lamp");
        r.Add<Span>("Span");
        r.Add<Door>("Door");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the test, so different tests running at the same time do not share files.
        // Clearing it first removes what an aborted run left behind.
        root_ = std::filesystem::temp_directory_path() /
                (std::string("heft-data-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        AssetDatabase::UnloadAll();
        AssetDatabase::SetContentRoot(root_.string());
        DataJournal().Clear();
    }
    void TearDown() override {
        // The world goes down first, while assets its objects may point to, such as Door::RawItem,
        // are still loaded.
        TestWorld::TearDown();
        AssetDatabase::UnloadAll();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) {
        const auto p = root_ / path;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test loads it.
        std::ofstream(p) << text;
    }
    // Loads JSON text as file "t.json" into the active scene.
    std::vector<GameObject*> Load(const std::string& text, DataErrors& errors) {
        errors.quiet = true;
        std::vector<GameObject*> roots;
        LoadObjectsFromText(text, "t.json", nullptr, errors, &roots);
        return roots;
    }
    // Keeps the order of the list, so a test can compare all messages at once and also notice one
    // it did not expect.
    static std::vector<std::string> Messages(const DataErrors& e) {
        std::vector<std::string> v;
        for (const auto& x : e.list()) v.push_back(x.ToString());
        return v;
    }
    std::filesystem::path root_;
};

}  // namespace heft::test
