/*
 * Keeps the list of started voices and counts down the time each non-looping one has left, while
 * virtual hooks tell the implementation what changed. Start appends under a growing id, which
 * keeps the list sorted for the binary search in Find. Changes to a single voice go through Find
 * first, so an unknown id reaches no hook. Whether by Stop, StopAll or Update, a voice is out of
 * the list before its OnEnd runs.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace engine {
namespace {
// One counter for all outputs, which is what keeps ids unique across them; it starts at 1 because
// 0 means no voice.
VoiceId nextVoiceId = 1;
}  // namespace

VoiceId AudioOutput::Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    Voice voice{clip, std::clamp(volume, 0.0f, 1.0f), std::clamp(pitch, kMinPitch, kMaxPitch), loop};
    // Divides by the clamped pitch, which is never 0: a 2 s clip asked to play at pitch 0.1 runs
    // at 0.25 and lasts 8 s.
    voice.remaining = clip->duration() / voice.pitch;
    VoiceId id = nextVoiceId++;
    const Voice& stored = voices_.emplace_back(id, std::move(voice)).second;
    OnStart(id, stored);
    return id;
}

AudioOutput::Voices::iterator AudioOutput::Find(VoiceId id) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id, [](const auto& v, VoiceId key) { return v.first < key; });
    return it != voices_.end() && it->first == id ? it : voices_.end();
}

AudioOutput::Voices::const_iterator AudioOutput::Find(VoiceId id) const {
    return const_cast<AudioOutput*>(this)->Find(id);
}

void AudioOutput::SetVolume(VoiceId id, float volume) {
    auto it = Find(id);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    OnVolume(id, it->second);
}

void AudioOutput::Stop(VoiceId id) {
    auto it = Find(id);
    if (it != voices_.end()) End(it, EndReason::Stopped);
}

void AudioOutput::Pause(VoiceId id) { SetPaused(id, true); }
void AudioOutput::Resume(VoiceId id) { SetPaused(id, false); }

void AudioOutput::SetPaused(VoiceId id, bool paused) {
    auto it = Find(id);
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    OnPause(id, it->second);
}

void AudioOutput::StopAll() {
    // Moved out before any hook runs, so a hook finds no voices left, and one that starts a sound
    // does not disturb this walk.
    Voices stopped = std::move(voices_);
    voices_.clear();
    for (const auto& [id, voice] : stopped) OnEnd(id, voice, EndReason::Stopped);
}

bool AudioOutput::IsPlaying(VoiceId id) const {
    auto it = Find(id);
    return it != voices_.end() && !it->second.paused;
}

void AudioOutput::Update(float realSeconds) {
    // The ones that run out leave the list in one pass, then their hooks run in start order.
    size_t kept = 0;
    for (auto& entry : voices_) {
        Voice& voice = entry.second;
        // The order of the tests matters: a looping or paused voice never reaches the subtraction,
        // so its remaining time stands still.
        bool sounding = voice.loop || voice.paused || (voice.remaining -= realSeconds) > 0;
        if (!sounding) {
            finished_.push_back(std::move(entry));
            continue;
        }
        // Survivors slide down over the gaps in their old order, which Find relies on; the test
        // keeps an entry from being moved onto itself.
        if (&voices_[kept] != &entry) voices_[kept] = std::move(entry);
        ++kept;
    }
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(kept), voices_.end());
    for (const auto& [id, voice] : finished_) OnEnd(id, voice, EndReason::Finished);
    finished_.clear();
}

void AudioOutput::End(Voices::iterator it, EndReason reason) {
    // Out of the list first: the hook may not see it as playing.
    VoiceId id = it->first;
    Voice voice = std::move(it->second);
    voices_.erase(it);
    OnEnd(id, voice, reason);
}

}  // namespace engine
