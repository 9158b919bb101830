#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace engine {
namespace {
VoiceId nextVoiceId = 1;
}  // namespace

VoiceId AudioOutput::Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    Voice voice{clip, std::clamp(volume, 0.0f, 1.0f), std::clamp(pitch, kMinPitch, kMaxPitch), loop};
    voice.remaining = clip->duration() / voice.pitch;
    VoiceId id = nextVoiceId++;
    const Voice& stored = voices_.emplace(id, std::move(voice)).first->second;
    OnStart(id, stored);
    return id;
}

void AudioOutput::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    OnVolume(id, it->second);
}

void AudioOutput::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it != voices_.end()) End(it, EndReason::Stopped);
}

void AudioOutput::Pause(VoiceId id) { SetPaused(id, true); }
void AudioOutput::Resume(VoiceId id) { SetPaused(id, false); }

void AudioOutput::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    OnPause(id, it->second);
}

void AudioOutput::StopAll() {
    while (!voices_.empty()) End(voices_.begin(), EndReason::Stopped);
}

bool AudioOutput::IsPlaying(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && !it->second.paused;
}

void AudioOutput::Update(float realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        auto current = it++;
        if (voice.loop || voice.paused) continue;
        voice.remaining -= realSeconds;
        if (voice.remaining <= 0) End(current, EndReason::Finished);
    }
}

void AudioOutput::End(std::map<VoiceId, Voice>::iterator it, EndReason reason) {
    // Out of the list first: the hook may not see it as playing.
    VoiceId id = it->first;
    Voice voice = std::move(it->second);
    voices_.erase(it);
    OnEnd(id, voice, reason);
}

}  // namespace engine
