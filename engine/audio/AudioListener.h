#pragma once
// The master volume (0..1) and pause of all sound.
namespace heft {

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace heft
