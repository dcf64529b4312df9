// Fuzzes the scene loader: any bytes as a scene file, with prefabs, references, events,
// dictionaries and Instantiate of what was built. Bad input must only ever produce
// errors, never a crash, leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataTypes.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Event.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {
namespace {

// The values jump from 1 to 7, so a number such as 4 matches no enumerator. Setup() registers the
// same three pairs by hand, and the two lists must change together.
enum class FuzzMode { A = 0, B = 1, C = 7 };

class FuzzItem : public Asset {
public:
    int Price = 0;
    static void Reflect(TypeBuilder<FuzzItem>& t) { t.Base<Asset>().Field("Price", &FuzzItem::Price); }
};

struct FuzzRecord {
    float From = 0;
    Ref<GameObject> Marker;
    std::vector<Vector3> Points;
    static void Reflect(TypeBuilder<FuzzRecord>& t) {
        t.Field("From", &FuzzRecord::From).Field("Marker", &FuzzRecord::Marker).Field("Points", &FuzzRecord::Points);
    }
};

// Holds one field for each shape of data the target wants loaded: plain values, references to
// objects and components (its own type included), lists, records, an asset, dictionaries and
// events. Input can reach a field or method only through its entry in Reflect(), so a new one
// needs a line there too; `calls` has none and changes only through Poke().
class FuzzComponent : public Behaviour {
public:
    int I = 0;
    int64_t L = 0;
    float F = 0;
    std::string S;
    FuzzMode M = FuzzMode::A;
    Quaternion Q;
    Color C;
    Ref<GameObject> Go;
    Ref<Transform> T;
    Ref<FuzzComponent> Other;
    std::vector<Ref<GameObject>> List;
    std::vector<FuzzRecord> Records;
    AnimationCurve Curve;
    Gradient Grad;
    AssetRef<FuzzItem> Item;
    Dictionary<std::string, int> Names;
    // Keys are object references and values are records that hold a reference and a list of their
    // own, so one entry nests several kinds of reading.
    Dictionary<Ref<GameObject>, FuzzRecord> ByObject;
    Event<> OnA;
    Event<int> OnB;
    int calls = 0;
    void Poke() { ++calls; }
    void Set(int v) { I = v; }
    void Point(GameObject* g) { Go = g; }
    static void Reflect(TypeBuilder<FuzzComponent>& t) {
        t.Base<Behaviour>()
            .Field("I", &FuzzComponent::I).Field("L", &FuzzComponent::L).Field("F", &FuzzComponent::F)
            .Field("S", &FuzzComponent::S).Field("M", &FuzzComponent::M).Field("Q", &FuzzComponent::Q)
            .Field("C", &FuzzComponent::C).Field("Go", &FuzzComponent::Go).Field("T", &FuzzComponent::T)
            .Field("Other", &FuzzComponent::Other).Field("List", &FuzzComponent::List)
            .Field("Records", &FuzzComponent::Records).Field("Curve", &FuzzComponent::Curve)
            .Field("Grad", &FuzzComponent::Grad).Field("Item", &FuzzComponent::Item)
            .Field("Names", &FuzzComponent::Names).Field("ByObject", &FuzzComponent::ByObject)
            .Field("OnA", &FuzzComponent::OnA).Field("OnB", &FuzzComponent::OnB)
            .Method("Poke", &FuzzComponent::Poke).Method("Set", &FuzzComponent::Set).Method("Point", &FuzzComponent::Point);
    }
};

void Write(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// The lambda runs once, on the first input; every later input shares the same engine, registry and
// content files. The engine is never deleted, but the static pointer keeps it reachable, so leak
// checking does not count it.
Engine* Setup() {
    static Engine* engine = [] {
        Debug::SetEchoToStderr(false);
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        r.AddEnum<FuzzMode>("FuzzMode", {{"A", 0}, {"B", 1}, {"C", 7}});
        r.Add<FuzzItem>("FuzzItem");
        r.Add<FuzzRecord>("FuzzRecord");
        r.Add<FuzzComponent>("FuzzComponent");
        const auto root = std::filesystem::temp_directory_path() / "heft-fuzz-content";
        // The root refers to "@c" before the child with that id appears in the text, so the
        // reference cannot be resolved in reading order.
        Write(root / "prefabs/p.json", R"([{"id": "r", "name": "P", "components": [{"type": "FuzzComponent", "Go": "@c"}],
                                          "children": [{"id": "c", "name": "C"}]}])");
        Write(root / "prefabs/nest.json", R"([{"id": "n", "children": [{"id": "in", "prefab": "prefabs/p.json"}]}])");
        // This prefab lists itself as its own child, so an input that names it confronts the
        // loader with an endless expansion.
        Write(root / "prefabs/loop.json", R"([{"id": "l", "children": [{"prefab": "prefabs/loop.json"}]}])");
        Write(root / "assets/item.json", R"({"type": "FuzzItem", "Price": 3})");
        AssetDatabase::SetContentRoot(root.string());
        auto* e = new Engine();
        e->CreateEmptyScene("Fuzz");
        return e;
    }();
    return engine;
}

}  // namespace
}  // namespace heft

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    Engine* engine = Setup();
    // The collected errors are not examined afterwards: a refused input and an accepted one both
    // pass, and only a crash or a sanitizer report counts as a finding.
    DataErrors errors;
    errors.quiet = true;
    std::vector<GameObject*> roots;
    // The view carries its size because the fuzzer's bytes have no terminator and may contain
    // zeros.
    LoadObjectsFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", nullptr, errors, &roots);
    if (!roots.empty()) {
        // Only the first root is copied. The copy joins `roots` before the loop below starts, so
        // its events are invoked and it is destroyed with the rest; a null result adds nothing.
        if (GameObject* copy = Instantiate(roots.front())) roots.push_back(copy);
        for (GameObject* r : roots)
            for (auto* c : r->GetComponentsInChildren<FuzzComponent>(true)) {
                c->OnA.Invoke();
                c->OnB.Invoke(5);
            }
    }
    // The engine and its scene outlive this call. Objects left behind would pile up and make a
    // finding depend on the inputs that ran before it.
    for (GameObject* r : roots) Object::Destroy(r);
    engine->Step(1.0f / 60.0f);  // destroys at the end of the frame, as in the game
    return 0;
}
