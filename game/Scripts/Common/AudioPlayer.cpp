/*
 * Plays one clip through a source found or added in Awake; playOneShot decides which of Play and
 * PlayOneShot acts, while the other returns at once. Options are read when a clip is started, and
 * nothing here applies a later change to it.
 */
#include "Scripts/Common/AudioPlayer.h"

#include "Scripts/Common/AudioManager.h"
#include "engine/core/GameObject.h"

void AudioPlayer::Awake() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
    if (playOnAwake) {
        Play();
        PlayOneShot(volume);
    }
}

void AudioPlayer::Play() {
    if (!AudioManager::MusicSetting() || playOneShot) return;
    audioSource->SetClip(audioClip);
    audioSource->SetLoop(isLoop);
    audioSource->SetVolume(volume);
    audioSource->Play();
}

void AudioPlayer::PlayOneShot(float volume) {
    if (!AudioManager::SoundSetting() || !playOneShot) return;
    audioSource->PlayOneShot(audioClip, volume);
}

void AudioPlayer::Stop() { audioSource->Stop(); }

void AudioPlayer::AdjustVolume(float volume) {
    this->volume = volume;
    audioSource->SetVolume(volume);
}
