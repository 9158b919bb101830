#pragma once
// Where sounds go. A voice is one clip sounding at a volume and pitch, looping or once; every
// start gets a fresh id, unique across outputs, so an id from a replaced output is simply unknown.
// This base keeps the voices and their timing; an implementation makes (or records) the sound.
//
// A non-looping voice ends after duration / pitch seconds of real time, as counted by Update (the
// Runtime calls it once a frame with the frame's real time). Pitch is a speed factor kept within
// [kMinPitch, kMaxPitch]; volume is kept within [0, 1]. Unknown ids are ignored.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

// What an output mixes at. Nothing depends on it; it is there to be read and kept.
struct AudioConfiguration {
    int sampleRate = AudioClip::kSampleRate;
    int speakerChannels = 2;
    int bufferFrames = 0;  // 0: no device
};

class AudioOutput {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    virtual ~AudioOutput() = default;

    // Returns 0 (and plays nothing) when clip is null.
    VoiceId Start(const AudioClipPtr& clip, float volume, float pitch, bool loop);
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void StopAll();
    // Started and not yet stopped or ended; paused or not.
    bool Has(VoiceId voice) const { return Find(voice) != voices_.end(); }
    // Has the voice, and it is not paused.
    bool IsPlaying(VoiceId voice) const;
    // Ends the non-looping voices whose clip has run out.
    void Update(float realSeconds);
    size_t VoiceCount() const { return voices_.size(); }
    const AudioConfiguration& configuration() const { return configuration_; }

protected:
    struct Voice {
        AudioClipPtr clip;
        float volume;
        float pitch;
        bool loop;
        bool paused = false;
        double remaining = 0;  // real seconds left, non-looping voices only
    };
    enum class EndReason { Stopped, Finished };

    virtual void OnStart(VoiceId id, const Voice& voice) = 0;
    virtual void OnVolume(VoiceId id, const Voice& voice) = 0;
    virtual void OnPause(VoiceId id, const Voice& voice) = 0;  // voice.paused tells which way
    virtual void OnEnd(VoiceId id, const Voice& voice, EndReason reason) = 0;

    AudioConfiguration configuration_;

private:
    using Voices = std::vector<std::pair<VoiceId, Voice>>;
    Voices::iterator Find(VoiceId id);
    Voices::const_iterator Find(VoiceId id) const;
    void End(Voices::iterator it, EndReason reason);
    void SetPaused(VoiceId id, bool paused);

    // Ordered by id, i.e. by start: a start appends. Every hit starts one, so a crowded battle has
    // thousands; a flat list keeps the frame's walk over them short.
    Voices voices_;
    Voices finished_;  // Update's, kept to spare an allocation a frame
};

}  // namespace engine
