#pragma once
// A scene object's own clip, played on the audio source of the same object under the player's
// options: as a one-shot sound (sound option) or as a music-like clip (music option).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

class AudioPlayer : public engine::Component {
public:
    // Play when created: Play() then PlayOneShot(volume), of which only the matching kind sounds.
    bool playOnAwake = true;
    // True: a one-shot sound; false: a music-like clip.
    bool playOneShot = false;
    // Music-like players only.
    bool isLoop = false;
    float volume = 1;
    engine::AudioClipPtr audioClip;
    // The source of this object, found when the component is created (added when there is none).
    engine::Handle<engine::AudioSource> audioSource;

    // Music-like players with music on: starts audioClip with isLoop and volume, replacing what
    // the source played.
    void Play();
    // One-shot players with sound on: plays audioClip once at the given volume scale.
    void PlayOneShot(float volume);
    void Stop();
    // Sets the field and the source's volume, which reaches what is playing.
    void AdjustVolume(float volume);

protected:
    void Awake() override;
};
