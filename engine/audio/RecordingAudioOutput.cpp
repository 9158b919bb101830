/*
 * Turns each voice hook into an AudioEvent appended to one list, oldest first. Hooks that cover
 * two outcomes choose the event kind here, and Record stamps it with the current runtime's clock.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include "engine/core/Runtime.h"

namespace engine {

std::vector<AudioEvent> RecordingAudioOutput::Starts() const {
    std::vector<AudioEvent> starts;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Start) starts.push_back(e);
    return starts;
}

void RecordingAudioOutput::OnPause(VoiceId id, const Voice& voice) {
    Record(voice.paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, id, voice);
}

void RecordingAudioOutput::OnEnd(VoiceId id, const Voice& voice, EndReason reason) {
    Record(reason == EndReason::Finished ? AudioEvent::Kind::End : AudioEvent::Kind::Stop, id, voice);
}

// The list grows to 32768 events; the next one first drops the oldest 16384, leaving 16385.
void RecordingAudioOutput::Record(AudioEvent::Kind kind, VoiceId id, const Voice& voice) {
    int64_t frame = 0;
    double realTime = 0;
    if (Runtime::HasCurrent()) {
        const Clock& clock = Runtime::Current().clock();
        frame = clock.frameCount;
        realTime = clock.realTime;
    }
    // The oldest half goes at twice the kept number: a change costs the same however long the run.
    if (events_.size() == 2 * kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents);
    // Name and levels are copied, so the event stays readable after the voice and its clip are
    // gone.
    events_.push_back({kind, id, voice.clip->name(), voice.volume, voice.pitch, voice.loop, frame, realTime});
}

}  // namespace engine
