#pragma once
// A component that plays sounds through the runtime's audio output. It has one clip, started with
// Play (which replaces whatever clip it was playing), and any number of one-shots that overlap
// freely with each other and with the clip. Everything it plays stops when it is disabled, when
// its object goes inactive, and when it is destroyed. A disabled source plays nothing.
//
// Volume changes reach what is playing (a one-shot sounds at volume x its scale). Pitch and loop
// are read when a sound starts: a one-shot takes the pitch of the moment it is played.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from its beginning; with no clip it only stops the one playing.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot sounds (not while paused).
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    template <class Action>
    void ForEachVoice(Action action) const;
    void ForgetEndedOneShots();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    VoiceId clipVoice_ = 0;
    std::vector<OneShot> oneShots_;
    // Ended one-shots are dropped only once the list has doubled since the last sweep, so a
    // source firing hundreds of overlapping shots a second costs no scan per shot.
    static constexpr size_t kFirstSweepAt = 16;
    size_t sweepAt_ = kFirstSweepAt;
};

}  // namespace engine
