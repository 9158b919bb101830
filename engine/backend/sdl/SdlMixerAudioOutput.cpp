/*
 * Plays each voice on an SDL_mixer channel. OnStart takes a converted chunk from ChunkFor and a
 * quiet channel from FreeChannel, then records the pair in channelOfVoice_ and voiceOnChannel_,
 * which mirror each other and must change together. The later callbacks find the channel through
 * ChannelOf and do nothing for a voice that has none. Without a device no voice is ever recorded,
 * so those callbacks need no check of their own.
 */
#include "engine/backend/sdl/SdlMixerAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kFirstChannelCount = 16;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency
}  // namespace

SdlMixerAudioOutput::SdlMixerAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        return;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may have opened with a different rate or channel count than requested; ChunkFor
    // converts to what is read back here.
    Mix_QuerySpec(&configuration_.sampleRate, &format_, &configuration_.speakerChannels);
    configuration_.bufferFrames = kChunkFrames;
    voiceOnChannel_.assign(Mix_AllocateChannels(kFirstChannelCount), 0);
    hasDevice_ = true;
}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    if (!hasDevice_) return;
    // Order matters: the mixer must stop reading before the chunks and their sample buffers are
    // freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioOutput::ChannelOf(VoiceId voice) const {
    auto it = channelOfVoice_.find(voice);
    return it == channelOfVoice_.end() ? -1 : it->second;
}

void SdlMixerAudioOutput::OnStart(VoiceId id, const Voice& voice) {
    if (!hasDevice_ || voice.clip->samples().empty()) return;
    Mix_Chunk* chunk = ChunkFor(voice.clip, voice.pitch);
    if (!chunk) return;
    int channel = FreeChannel();
    // Set before playing so that the first samples already have the right volume; 0.5 becomes 64
    // of SDL_mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
    // Here -1 repeats without end and 0 plays once. On failure nothing has been recorded, so the
    // channel stays free.
    if (Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0) < 0) {
        Log::Warning(std::string("Audio: cannot play ") + voice.clip->name() + ": " + Mix_GetError());
        return;
    }
    channelOfVoice_[id] = channel;
    voiceOnChannel_[channel] = id;
}

void SdlMixerAudioOutput::OnVolume(VoiceId id, const Voice& voice) {
    int channel = ChannelOf(id);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
}

void SdlMixerAudioOutput::OnPause(VoiceId id, const Voice& voice) {
    int channel = ChannelOf(id);
    if (channel < 0) return;
    if (voice.paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlMixerAudioOutput::OnEnd(VoiceId id, const Voice&, EndReason reason) {
    int channel = ChannelOf(id);
    if (channel < 0) return;
    // A clip that ran out by the frame clock may have a few samples left: let them play.
    if (reason == EndReason::Stopped) Mix_HaltChannel(channel);
    // The voice is forgotten even if its last samples are still sounding; FreeChannel's
    // Mix_Playing test keeps the channel from being reused until they end.
    channelOfVoice_.erase(id);
    voiceOnChannel_[channel] = 0;
}

int SdlMixerAudioOutput::FreeChannel() {
    int count = static_cast<int>(voiceOnChannel_.size());
    for (int channel = 0; channel < count; ++channel)
        if (voiceOnChannel_[channel] == 0 && !Mix_Playing(channel)) return channel;
    // All channels are busy, so their number doubles and the first new one is returned: with 16
    // taken, the table grows to 32 and the answer is channel 16.
    voiceOnChannel_.resize(Mix_AllocateChannels(count * 2), 0);
    return count;
}

Mix_Chunk* SdlMixerAudioOutput::ChunkFor(const AudioClipPtr& clip, float pitch) {
    auto key = std::make_pair(clip.get(), pitch);
    if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.chunk.get();

    // Playing faster is the same as claiming the samples were recorded at a higher rate.
    const auto& samples = clip->samples();
    // At pitch 2 the samples are declared to be at 88,200 Hz, so converting them to a 44,100 Hz
    // device leaves half as many, which play in half the time.
    int sourceRate = static_cast<int>(std::lround(AudioClip::kSampleRate * pitch));
    const auto& device = configuration_;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sourceRate, format_, static_cast<Uint8>(device.speakerChannels),
                          device.sampleRate) < 0) {
        Log::Warning(std::string("Audio: cannot convert ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    Sound sound{clip, {}, nullptr};
    int bytes = static_cast<int>(samples.size() * sizeof(int16_t));
    // SDL converts in place and needs room for len * len_mult bytes: 1,000 samples are 2,000
    // bytes, and a multiplier of 2 calls for 4,000. At least one byte keeps the buffer from being
    // empty.
    sound.pcm.resize(static_cast<size_t>(std::max(bytes * convert.len_mult, 1)));
    std::memcpy(sound.pcm.data(), samples.data(), static_cast<size_t>(bytes));
    convert.buf = sound.pcm.data();
    convert.len = bytes;
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Warning(std::string("Audio: cannot convert ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    // The buffer was sized for the largest intermediate step; cut it to the bytes that hold sound,
    // or the chunk would play the leftovers.
    sound.pcm.resize(static_cast<size_t>(convert.needed ? convert.len_cvt : bytes));
    // The chunk points into pcm without copying, so pcm must not be resized from here on. Moving
    // the Sound into the map is fine, because a moved vector keeps its buffer.
    sound.chunk.reset(Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size())));
    if (!sound.chunk) {
        Log::Warning(std::string("Audio: cannot load ") + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    return sounds_.emplace(key, std::move(sound)).first->second.chunk.get();
}

}  // namespace engine
