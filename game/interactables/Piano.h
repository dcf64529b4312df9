#pragma once
// A piano whose keys the player walks over: each key pressed plays its note with a puff of
// note particles over it; after TimeToRemoveBlock notes the tune opens the way (Block goes).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class AudioSource;
class ParticleSystem;
class Piano_Key;

class Piano final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Piano>& t);

    Ref<AudioSource> source;
    Ref<ParticleSystem> notes;
    Ref<GameObject> Block;
    int TimeToRemoveBlock = 5;
    // Run with every note (haptics), and once when the way opens.
    Event<> OnNote;
    Event<> OnBlockRemoved;

    // Plays through the scene's one-shot sounds (so the note is heard as a noise), or on
    // `source` when the scene has none.
    void PlayAudio(AudioClip* clip, Piano_Key* key);
    int notesPlayed() const { return currentTimes; }

private:
    int currentTimes = 0;
};

}  // namespace heft
