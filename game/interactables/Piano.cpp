/*
 * Plays a key's note, shows particles at that key and counts the notes until the block is taken
 * away. All of it happens in PlayAudio, with currentTimes as the running count.
 */
#include "game/interactables/Piano.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/interactables/Piano_Key.h"
#include "game/utility/AudioManager.h"

namespace heft {

void Piano::Reflect(TypeBuilder<Piano>& t) {
    t.Base<Behaviour>()
        .Field("source", &Piano::source)
        .Field("notes", &Piano::notes)
        .Field("Block", &Piano::Block)
        .Field("TimeToRemoveBlock", &Piano::TimeToRemoveBlock)
        .Field("OnNote", &Piano::OnNote)
        .Field("OnBlockRemoved", &Piano::OnBlockRemoved);
}

void Piano::PlayAudio(AudioClip* clip, Piano_Key* key) {
    // The piano's own source is the fallback, so it can still sound where no AudioManager exists.
    if (AudioManager::instance) AudioManager::PlayAudio(clip, 1.0f);
    else if (AudioSource* s = source.Get()) s->PlayOneShot(clip, 1.0f);
    if (ParticleSystem* n = notes.Get()) {
        // Moved before playing so the burst starts at the key; without a key it plays where it
        // last was.
        if (key) n->transform()->SetPosition(key->transform()->position());
        n->Play();
    }
    ++currentTimes;
    OnNote.Invoke();
    // Equality makes this fire once as the count climbs: with TimeToRemoveBlock 8, the note that
    // brings the count to 8 removes the block and the next one does not. Repeats of one key count
    // too.
    if (currentTimes == TimeToRemoveBlock) {
        if (GameObject* b = Block.Get()) b->SetActive(false);
        OnBlockRemoved.Invoke();
    }
}

}  // namespace heft
