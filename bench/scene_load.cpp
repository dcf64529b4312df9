// Scene data costs: loading a scene of 2,000 objects with 5 components each (JSON text
// to awake objects), and instantiating a 50-object prefab 1,000 times, both from the
// prefab asset (built from its parsed file) and by copying a live instance.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/DataTypes.h"
#include "engine/data/Event.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeBuilder.h"

namespace {
using namespace heft;

// The numbers must agree with the name table passed to AddEnum in Register; the scene text uses
// the names.
enum class Kind { Small = 0, Large = 1 };

// Stands for plain values: a vector, a number and a flag. The strings in Reflect are the keys in
// the JSON, so renaming one means changing MakeObjects too.
class Mover : public Behaviour {
public:
    Vector3 Velocity;
    float Speed = 1;
    bool Loop = false;
    static void Reflect(TypeBuilder<Mover>& t) {
        t.Base<Behaviour>().Field("Velocity", &Mover::Velocity).Field("Speed", &Mover::Speed).Field("Loop", &Mover::Loop);
    }
};
// Covers a string, an enum read by name and a colour read from hex text. The data key is "Kind",
// although the member is kind.
class Labeler : public Behaviour {
public:
    std::string Label;
    Kind kind = Kind::Small;
    Color Tint;
    static void Reflect(TypeBuilder<Labeler>& t) {
        t.Base<Behaviour>().Field("Label", &Labeler::Label).Field("Kind", &Labeler::kind).Field("Tint", &Labeler::Tint);
    }
};
// Covers references, which the data writes as "@o4" for an object and "@o4/Transform" for a
// component on it.
class Linker : public Behaviour {
public:
    Ref<GameObject> Target;
    Ref<Transform> Anchor;
    static void Reflect(TypeBuilder<Linker>& t) {
        t.Base<Behaviour>().Field("Target", &Linker::Target).Field("Anchor", &Linker::Anchor);
    }
};
// Covers an event whose listener is given as a target and a method name. Hit is registered so that
// the data can name it, and its body is empty because only the binding matters here.
class Signaler : public Behaviour {
public:
    Event<> OnHit;
    void Hit() {}
    static void Reflect(TypeBuilder<Signaler>& t) {
        t.Base<Behaviour>().Field("OnHit", &Signaler::OnHit).Method("Hit", &Signaler::Hit);
    }
};
class Lister : public Behaviour {
public:
    std::vector<float> Values;
    static void Reflect(TypeBuilder<Lister>& t) { t.Base<Behaviour>().Field("Values", &Lister::Values); }
};

void Register() {
    // Runs once per process however often the benchmarks call Register, so no type is registered
    // twice.
    static bool done = [] {
        Debug::SetEchoToStderr(false);
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        r.AddEnum<Kind>("Kind", {{"Small", 0}, {"Large", 1}});
        r.Add<Mover>("Mover");
        r.Add<Labeler>("Labeler");
        r.Add<Linker>("Linker");
        r.Add<Signaler>("Signaler");
        r.Add<Lister>("Lister");
        return true;
    }();
    (void)done;
}

// n objects; each refers to its predecessor (and, in a list, nests every tenth one).
std::string MakeObjects(int n, bool nested) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) {
        const std::string id = "o" + std::to_string(i);
        // Object 5 refers to "@o4"; object 0 has no predecessor and refers to itself, so every
        // reference has a target within the text.
        const std::string prev = "@o" + std::to_string(i > 0 ? i - 1 : 0);
        // The comma goes before every object but the first, which leaves no trailing comma,
        // something JSON does not allow.
        if (i) s += ",";
        s += R"({"id": ")" + id + R"(", "name": "Obj)" + std::to_string(i) +
             R"(", "transform": {"localPosition": [1, 2, 3], "localRotation": [0, 45, 0]}, "components": [)" +
             R"({"type": "Mover", "Velocity": [0, 0, 1], "Speed": 2.5},)" +
             R"({"type": "Labeler", "Label": "crate", "Kind": "Large", "Tint": "#FF8800FF"},)" +
             R"({"type": "Linker", "Target": ")" + prev + R"(", "Anchor": ")" + prev + R"(/Transform"},)" +
             R"({"type": "Signaler", "OnHit": [{"target": ")" + prev + R"(/Signaler", "method": "Hit"}]},)" +
             R"({"type": "Lister", "Values": [1, 2, 3, 4]}]})";
    }
    s += "]";
    // Wraps the whole list as the children of one root, so n objects become n + 1.
    if (nested) s = R"([{"id": "root", "name": "Prefab", "children": )" + s + "}]";
    return s;
}

void BM_LoadScene2000x5(benchmark::State& state) {
    Register();
    // The text is built once, outside the loop, but parsing it is part of each timed load.
    const std::string text = MakeObjects(2000, false);
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        // Each load starts in a new empty scene, and replacing the previous one is not timed.
        engine.CreateEmptyScene("Bench");
        state.ResumeTiming();
        DataErrors errors;
        LoadObjectsFromText(text, "bench.json", nullptr, errors);
        // A data error fails the benchmark with the first message, so a partly loaded scene cannot
        // pass as a fast result.
        if (!errors.empty()) state.SkipWithError(errors.list()[0].ToString().c_str());
        benchmark::DoNotOptimize(engine.activeScene()->objectCount());
    }
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_LoadScene2000x5)->Unit(benchmark::kMillisecond);

Prefab& MakePrefab() {
    static Prefab* prefab = [] {
        // The text is parsed on the first call only, and later calls return the same prefab.
        // Nothing deletes it.
        auto* p = new Prefab();  // kept for the run, like a loaded asset
        p->SetPath("prefabs/bench.json");
        p->SetDocument(nlohmann::json::parse(MakeObjects(49, true)));  // root + 49 children
        return p;
    }();
    return *prefab;
}

void BM_InstantiatePrefab50x1000(benchmark::State& state) {
    Register();
    Engine engine;
    // Fetched before the loop, so parsing the document never falls into the timed part.
    const Prefab& prefab = MakePrefab();
    for (auto _ : state) {
        state.PauseTiming();
        engine.CreateEmptyScene("Bench");
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(Instantiate(&prefab));
    }
    // 1,000 copies of 50 objects in each iteration.
    state.counters["objects"] = 50000;
}
BENCHMARK(BM_InstantiatePrefab50x1000)->Unit(benchmark::kMillisecond);

void BM_InstantiateLiveCopy50x1000(benchmark::State& state) {
    Register();
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.CreateEmptyScene("Bench");
        // Made again for each iteration because the scene is new, and untimed. It comes on top of
        // the 50,000 copied objects.
        GameObject* original = Instantiate(&MakePrefab());
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(Instantiate(original));
    }
    state.counters["objects"] = 50000;
}
BENCHMARK(BM_InstantiateLiveCopy50x1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
