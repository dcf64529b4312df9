/*
 * Ties audio to the type registry and the asset database, so that a "SynthClip" JSON document or a
 * .wav file is turned into an audio clip and handed back as a plain Asset.
 */
#include "engine/audio/AudioTypes.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
void ReflectClip(TypeBuilder<AudioClip>& t) { t.Base<Asset>(); }
}  // namespace

void RegisterAudioTypes(TypeRegistry& r) {
    r.Add<AudioClip>("AudioClip", &ReflectClip);
    r.Add<AudioSource>("AudioSource");
    AssetDatabase::RegisterJsonLoader("SynthClip", [](const nlohmann::json& doc, AssetLoadContext& ctx) {
        return std::unique_ptr<Asset>(SynthesizeAudioClip(doc, ctx.file(), &ctx.errors()));
    });
    AssetDatabase::RegisterFileLoader(".wav", [](const std::string& fullPath, AssetLoadContext& ctx) {
        std::string reason;
        auto clip = AudioClip::LoadWav(fullPath, &reason);
        // A failed load reports its reason here and then returns a null asset.
        if (!clip) ctx.Error(reason);
        return std::unique_ptr<Asset>(std::move(clip));
    });
}

}  // namespace heft
