// Fuzzes one JSON asset loader (HEFT_FUZZ_ASSET_TYPE: Mesh, Material, AnimationClip,
// AnimatorController or SynthClip) through the asset database, as the game loads it.
// An input that parses as an object gets that "type", so mutations explore the loader
// and not the type lookup. A refused asset must name its file in an error.
#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/fuzz/FuzzSupport.h"

#ifndef HEFT_FUZZ_ASSET_TYPE
#error "HEFT_FUZZ_ASSET_TYPE names the asset type under test"
#endif

namespace {

void Setup() {
    static const bool done = [] {
        using namespace heft;
        fuzz::LogCapture::Get();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        RegisterRenderTypes(r);
        RegisterAnimTypes(r);
        RegisterAudioTypes(r);
        const auto root = fuzz::Scratch() / "content";
        // What fuzzed assets may name: a clip (controllers), a material's shader-free texture is absent.
        fuzz::WriteFile(root / "assets/clip.json",
                        R"({"type": "AnimationClip", "length": 1, "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})");
        AssetDatabase::SetContentRoot(root.string());
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace heft;
    Setup();
    std::string text(fuzz::Bytes(data, size));
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) {
        j["type"] = HEFT_FUZZ_ASSET_TYPE;
        text = j.dump();
    }
    const char* path = "assets/fuzz.json";
    fuzz::WriteFile(fuzz::Scratch() / "content" / path, text);
    fuzz::LogCapture::Get().Clear();
    DataErrors errors;
    errors.quiet = true;
    Asset* asset = AssetDatabase::Load(path, errors);
    if (!asset) {
        bool named = false;
        for (const DataError& e : errors.list()) named = named || (e.file == path && !e.reason.empty());
        if (!named) fuzz::Refused(path);
    }
    AssetDatabase::UnloadAll();
    return 0;
}
