#pragma once
namespace heft {
class TypeRegistry;
// Registers the audio source, the clip asset and the WAV and synthesised-clip loaders.
void RegisterAudioTypes(TypeRegistry& r);
}  // namespace heft
