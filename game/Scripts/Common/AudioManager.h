#pragma once
// The game's music and sounds on three channels, under the player's three options, which live in
// the preference store ("music_setting", "sound_setting", "vibrate_setting"; 1 is on, any other
// value off, an absent key on). The manager survives scene changes.
#include <string>

#include "Scripts/Common/AudioContainerSO.h"
#include "Scripts/Common/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"

class AudioManager : public Singleton<AudioManager> {
public:
    // Looked up by PlayOneShot with a name. Not owned; left unset, it counts as empty.
    const AudioContainerSO* commonSound = nullptr;
    // Looked up by PlayMusic with a name. Not owned; left unset, it counts as empty.
    const AudioContainerSO* musics = nullptr;
    // The sound channel: one-shots, overlapping freely.
    engine::Handle<engine::AudioSource> soundPlayer;
    // The music channel: one clip at a time.
    engine::Handle<engine::AudioSource> musicPlayer;
    // The loop channel: one repeating effect at a time.
    engine::Handle<engine::AudioSource> loopSoundPlayer;
    // The output's configuration as it was when the manager was created.
    engine::AudioConfiguration defaultConfig;
    // The clip last handed to the music or the loop channel (none included).
    engine::AudioClipPtr lastMusicClip;
    inline static bool flagAdShowing = false;

    // Read from the preference store on every call.
    static bool MusicSetting();
    static bool SoundSetting();
    static bool vibrateSetting();

    // Stores the option, then sets the music channel to full volume or silence by what was stored.
    // What plays goes on playing; the loop channel is left as it is.
    void EnableMusic(bool status);
    void EnableSound(bool status);
    // Only stored, for the options screen; nothing vibrates.
    void EnableVibrate(bool status);

    // An unknown name logs "Clip not found: <name>", forgets lastMusicClip and leaves the channel
    // playing what it was playing.
    void PlayMusic(const std::string& clipName, float volume, bool isLoop);
    // Replaces what the music channel plays; with music off the clip starts at volume 0, so
    // turning music on later makes it heard.
    void PlayMusic(const engine::AudioClipPtr& clip, float volume, bool isLoop);
    // The same on the loop channel, also under the music option.
    void PlayLoopSound(const engine::AudioClipPtr& clip, float volume, bool isLoop);
    // With sound off nothing is looked up, logged or played.
    void PlayOneShot(const std::string& clipName, float volume, float pitch, float delay);
    // Plays clip once on the sound channel after delay seconds of game time (within the call when
    // delay is not above 0). The sound option counts at the call only: turning sound off meanwhile
    // does not cancel it. The pitch stays set on the channel afterwards.
    void PlayOneShot(const engine::AudioClipPtr& clip, float volume, float pitch, float delay);

    void StopSound();
    void StopMusic();
    void StopLoopSound();
    // Stops the music channel and forgets lastMusicClip.
    void StopAllMusic();
    // Starts the music channel's clip again from its beginning.
    void ResumeMusic();

protected:
    // Marks the object persistent and keeps the output's configuration. A channel the scene
    // builder did not give gets a source on a child object of its own.
    void Awake() override;

private:
    static void StoreOption(const char* key, bool on);
    void CreateMissingChannels();
    void PlayOnChannel(engine::AudioSource& channel, const engine::AudioClipPtr& clip, float volume, bool isLoop);
    engine::Routine PlayOneShotAfter(engine::AudioClipPtr clip, float volume, float pitch, float delay);
    void PlayNow(const engine::AudioClipPtr& clip, float volume, float pitch);
};
