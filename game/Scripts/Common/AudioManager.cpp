/*
 * Routes clips to three audio sources: two hold one clip at a time and share PlayOnChannel, the
 * third takes one-shots through PlayNow. The overloads that take a name look the clip up and pass
 * the result on to the overloads that take a clip, which deal with a null one themselves. Options
 * are not cached, so a stored change counts from the next read. Awake has to run before a channel
 * is used, because the playing and stopping methods dereference the handles without a test.
 */
#include "Scripts/Common/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

constexpr const char* kMusicKey = "music_setting";
constexpr const char* kSoundKey = "sound_setting";
constexpr const char* kVibrateKey = "vibrate_setting";

bool ReadOption(const char* key) { return engine::Runtime::Current().preferences().GetInt(key, 1) == 1; }

// The shared empty catalogue lets an unset one take the normal lookup path, so the name is still
// reported as not found. It is static because a reference to it is returned.
const AudioContainerSO& CatalogueOrEmpty(const AudioContainerSO* catalogue) {
    static const AudioContainerSO empty;
    return catalogue ? *catalogue : empty;
}

// A channel's source, on a child object named after it.
engine::Handle<engine::AudioSource> CreateChannel(engine::GameObject& manager, const char* name) {
    return engine::CreateGameObject(name, &manager)->AddComponent<engine::AudioSource>();
}

}  // namespace

bool AudioManager::MusicSetting() { return ReadOption(kMusicKey); }
bool AudioManager::SoundSetting() { return ReadOption(kSoundKey); }
bool AudioManager::vibrateSetting() { return ReadOption(kVibrateKey); }

void AudioManager::StoreOption(const char* key, bool on) {
    engine::Runtime::Current().preferences().SetInt(key, on ? 1 : 0);
}

void AudioManager::Awake() {
    Singleton::Awake();
    gameObject().MarkPersistent();
    defaultConfig = engine::Runtime::Current().audio().configuration();
    CreateMissingChannels();
}

void AudioManager::CreateMissingChannels() {
    if (!soundPlayer) soundPlayer = CreateChannel(gameObject(), "SoundPlayer");
    if (!musicPlayer) musicPlayer = CreateChannel(gameObject(), "MusicPlayer");
    if (!loopSoundPlayer) loopSoundPlayer = CreateChannel(gameObject(), "LoopSoundPlayer");
}

void AudioManager::EnableMusic(bool status) {
    StoreOption(kMusicKey, status);
    // The volume once passed to PlayMusic is not kept: a track started at 0.4 goes to 1 here.
    musicPlayer->SetVolume(MusicSetting() ? 1.0f : 0.0f);
}

void AudioManager::EnableSound(bool status) { StoreOption(kSoundKey, status); }

void AudioManager::EnableVibrate(bool status) { StoreOption(kVibrateKey, status); }

void AudioManager::PlayMusic(const std::string& clipName, float volume, bool isLoop) {
    PlayMusic(CatalogueOrEmpty(musics).GetClip(clipName), volume, isLoop);
}

void AudioManager::PlayMusic(const engine::AudioClipPtr& clip, float volume, bool isLoop) {
    PlayOnChannel(*musicPlayer, clip, volume, isLoop);
}

void AudioManager::PlayLoopSound(const engine::AudioClipPtr& clip, float volume, bool isLoop) {
    PlayOnChannel(*loopSoundPlayer, clip, volume, isLoop);
}

void AudioManager::PlayOnChannel(engine::AudioSource& channel, const engine::AudioClipPtr& clip, float volume,
                                 bool isLoop) {
    // Set before the null test on purpose: this is how a failed lookup clears the field.
    lastMusicClip = clip;
    if (!clip) return;
    channel.SetClip(clip);
    channel.SetLoop(isLoop);
    channel.SetVolume(MusicSetting() ? volume : 0.0f);
    channel.Play();
}

void AudioManager::PlayOneShot(const std::string& clipName, float volume, float pitch, float delay) {
    if (!SoundSetting()) return;
    PlayOneShot(CatalogueOrEmpty(commonSound).GetClip(clipName), volume, pitch, delay);
}

void AudioManager::PlayOneShot(const engine::AudioClipPtr& clip, float volume, float pitch, float delay) {
    if (!SoundSetting() || !clip) return;
    // Every hit plays one without delay: it is played here, as the routine would in its first
    // step, without making one. An inactive manager still goes through the routine, which declines.
    if (delay <= 0 && IsAlive() && enabled() && gameObject().activeInHierarchy()) {
        PlayNow(clip, volume, pitch);
        return;
    }
    StartCoroutine(PlayOneShotAfter(clip, volume, pitch, delay));
}

// The clip is taken by value so that the coroutine holds its own pointer while it waits; a
// reference could outlive the caller's temporary.
engine::Routine AudioManager::PlayOneShotAfter(engine::AudioClipPtr clip, float volume, float pitch, float delay) {
    // The frame the call is made in counts towards the delay.
    float timer = delay;
    while (timer > 0) {
        // With a delay of 0.05 and frames of 0.02 the timer goes 0.03, 0.01, -0.01, so the clip
        // plays after three waits.
        timer -= engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    PlayNow(clip, volume, pitch);
}

void AudioManager::PlayNow(const engine::AudioClipPtr& clip, float volume, float pitch) {
    // Pitch belongs to the source and volume to the single shot, so the pitch is set anew before
    // each play.
    soundPlayer->SetPitch(pitch);
    soundPlayer->PlayOneShot(clip, volume);
}

void AudioManager::StopSound() { soundPlayer->Stop(); }

void AudioManager::StopMusic() { musicPlayer->Stop(); }

void AudioManager::StopLoopSound() { loopSoundPlayer->Stop(); }

void AudioManager::StopAllMusic() {
    musicPlayer->Stop();
    lastMusicClip = nullptr;
}

// Relies on the clip and volume the source already has; lastMusicClip is not consulted, as it may
// be null or come from the loop channel.
void AudioManager::ResumeMusic() { musicPlayer->Play(); }
