#pragma once
// The headless output: plays nothing and writes down every voice change, with the frame and real
// time of the current runtime, so tests can assert what was heard and when it stopped. It is the
// runtime's output until the app sets another, headless runs of the program included, so the
// record is bounded: it holds at least the latest kKeptEvents changes and at most twice as many
// (the older half goes at once), and memory stays flat however long a run plays. Clear() empties it.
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
    // Far more than any test looks back over; a few hundred kilobytes at the most.
    static constexpr size_t kKeptEvents = 2048;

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
