#pragma once
// The headless output: plays nothing and writes down every voice change, with the frame and real
// time of the current runtime, so tests can assert what was heard and when it stopped. It is the
// runtime's output until the app sets another. The record keeps the latest kKeptEvents changes at
// least (a long headless run would otherwise fill memory with sounds nobody hears); Clear()
// empties it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Start, Volume, Pause, Resume, Stop, End };  // End: a non-looping clip ran out
    Kind kind;
    VoiceId voice;
    std::string clip;
    float volume;
    float pitch;
    bool loop;
    int64_t frame;    // 0 outside a runtime
    double realTime;
};

class RecordingAudioOutput final : public AudioOutput {
public:
    static constexpr size_t kKeptEvents = 1 << 14;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The Start events only, in order.
    std::vector<AudioEvent> Starts() const;
    void Clear() { events_.clear(); }

protected:
    void OnStart(VoiceId id, const Voice& voice) override { Record(AudioEvent::Kind::Start, id, voice); }
    void OnVolume(VoiceId id, const Voice& voice) override { Record(AudioEvent::Kind::Volume, id, voice); }
    void OnPause(VoiceId id, const Voice& voice) override;
    void OnEnd(VoiceId id, const Voice& voice, EndReason reason) override;

private:
    void Record(AudioEvent::Kind kind, VoiceId id, const Voice& voice);

    std::vector<AudioEvent> events_;
};

}  // namespace engine
