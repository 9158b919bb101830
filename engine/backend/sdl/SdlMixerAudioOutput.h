#pragma once
// Sound through SDL_mixer. Opening it initialises SDL's audio subsystem and the device at
// 44,100 Hz; when no device can be opened it logs one line and goes on silently (voices still
// start, time out and stop, so the game behaves the same). Each voice gets a mixer channel of its
// own, more are allocated when all are busy. SDL_mixer cannot change pitch, so each (clip, pitch)
// is resampled once into a chunk in the device's format and kept while the output lives.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlMixerAudioOutput final : public AudioOutput {
public:
    SdlMixerAudioOutput();
    ~SdlMixerAudioOutput() override;
    SdlMixerAudioOutput(const SdlMixerAudioOutput&) = delete;
    SdlMixerAudioOutput& operator=(const SdlMixerAudioOutput&) = delete;

    // False when no device could be opened and the output is silent.
    bool hasDevice() const { return hasDevice_; }
    // The mixer channel a voice plays on, or -1.
    int ChannelOf(VoiceId voice) const;

protected:
    void OnStart(VoiceId id, const Voice& voice) override;
    void OnVolume(VoiceId id, const Voice& voice) override;
    void OnPause(VoiceId id, const Voice& voice) override;
    void OnEnd(VoiceId id, const Voice& voice, EndReason reason) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Sound {
        AudioClipPtr clip;  // keeps the cache key's clip alive
        std::vector<Uint8> pcm;  // the chunk plays straight from here
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    int FreeChannel();

    bool hasDevice_ = false;
    Uint16 format_ = 0;
    std::map<std::pair<const AudioClip*, float>, Sound> sounds_;
    std::map<VoiceId, int> channelOfVoice_;
    std::vector<VoiceId> voiceOnChannel_;  // 0: the channel is ours to take once it is quiet
};

}  // namespace engine
