/*
 * Plays through the current runtime's output and keeps only the ids of the voices it started. Play
 * holds one clip voice at a time, PlayOneShot appends further ids, and volume, stop and pause
 * calls go out to all of them. Ids of ended one-shots may linger until a sweep, since the output
 * ignores ids it no longer knows.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
AudioOutput& Output() { return Runtime::Current().audio(); }
}  // namespace

template <class Action>
void AudioSource::ForEachVoice(Action action) const {
    if (clipVoice_) action(clipVoice_);
    for (const auto& shot : oneShots_) action(shot.voice);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioOutput& output = Output();
    if (clipVoice_) output.SetVolume(clipVoice_, volume_);
    for (const auto& shot : oneShots_) output.SetVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::Play() {
    AudioOutput& output = Output();
    // Runs even if nothing new will start; with no clip voice the id is 0, which the output never
    // hands out.
    output.Stop(clipVoice_);
    clipVoice_ = 0;
    if (isActiveAndEnabled()) clipVoice_ = output.Start(clip_, volume_, pitch_, loop_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    if (oneShots_.size() >= sweepAt_) {
        ForgetEndedOneShots();
        // With 40 shots still sounding the next sweep waits for 80; with 5 left, for 16.
        sweepAt_ = std::max(kFirstSweepAt, 2 * oneShots_.size());
    }
    float scale = std::max(volumeScale, 0.0f);
    // The scale is stored apart from the volume so that SetVolume can multiply afresh: scale 0.5
    // sounds at 0.4 under volume 0.8, and at 0.2 once the volume drops to 0.4.
    oneShots_.push_back({Output().Start(clip, volume_ * scale, pitch_, false), scale});
}

void AudioSource::Stop() {
    AudioOutput& output = Output();
    ForEachVoice([&](VoiceId voice) { output.Stop(voice); });
    clipVoice_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioOutput& output = Output();
    ForEachVoice([&](VoiceId voice) { output.Pause(voice); });
}

void AudioSource::UnPause() {
    AudioOutput& output = Output();
    ForEachVoice([&](VoiceId voice) { output.Resume(voice); });
}

bool AudioSource::isPlaying() const {
    const AudioOutput& output = Output();
    bool playing = false;
    ForEachVoice([&](VoiceId voice) { playing = playing || output.IsPlaying(voice); });
    return playing;
}

void AudioSource::ForgetEndedOneShots() {
    AudioOutput& output = Output();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !output.Has(shot.voice); });
}

}  // namespace engine
