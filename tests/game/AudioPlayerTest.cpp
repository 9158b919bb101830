/*
 * Creates AudioPlayer components with different settings and stored options and checks which
 * sounds the recording output receives. A player works in one of two ways, chosen by playOneShot:
 * as a one-shot under the sound option, or as the source's clip under the music option. The
 * options are written straight to the preferences, with no AudioManager in the scene. No frames
 * are stepped, so the sounds checked come from creating the player or from a direct call on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Common/AudioPlayer.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/GameObject.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using engine::AudioEvent;
using testing_support::SilentClip;
using testing_support::TestRuntime;

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    engine::RecordingAudioOutput& output() { return static_cast<engine::RecordingAudioOutput&>(t.runtime.audio()); }
    std::vector<AudioEvent> Starts() { return output().Starts(); }
    // Writes the same keys that AudioManager's options use, in the stored form of 1 for on and 0
    // for off.
    void SetOptions(bool music, bool sound) {
        t.runtime.preferences().SetInt("music_setting", music ? 1 : 0);
        t.runtime.preferences().SetInt("sound_setting", sound ? 1 : 0);
    }
    // A player as the editor sets it up, with isLoop on so a one-shot and the clip tell apart.
    AudioPlayer* AddPlayer(bool playOnAwake, bool playOneShot, engine::GameObject* object = nullptr) {
        if (!object) object = t.scene().CreateGameObject("Speaker");
        // The settings are made in the creation callback because playOnAwake takes effect during
        // creation; set on the returned player, they would come too late.
        return object->AddComponentWith<AudioPlayer>([&](AudioPlayer& p) {
            p.playOnAwake = playOnAwake;
            p.playOneShot = playOneShot;
            p.isLoop = true;
            p.volume = 0.7f;
            p.audioClip = clip;
        });
    }

    TestRuntime t;
    engine::AudioClipPtr clip = SilentClip("Waterfall", 3);
};

TEST_F(AudioPlayerTest, Defaults) {
    // Built outside any game object, so this shows the bare field values before a scene or
    // callback has touched them.
    const AudioPlayer fresh;
    EXPECT_TRUE(fresh.playOnAwake);
    EXPECT_FALSE(fresh.playOneShot);
    EXPECT_FALSE(fresh.isLoop);
    EXPECT_FLOAT_EQ(fresh.volume, 1.0f);
    EXPECT_EQ(fresh.audioClip, nullptr);
}

TEST_F(AudioPlayerTest, WhatPlaysAtCreation) {
    enum class Heard { Nothing, OneShot, Clip };
    struct Case {
        const char* name;
        bool playOnAwake, playOneShot, music, sound;
        Heard heard;
    };
    // The rows with one option off show that the other has no say: a one-shot is heard with music
    // off, and a clip with sound off. With playOnAwake off nothing is heard, even with both
    // options on.
    const Case kCases[] = {
        {"one-shot, sound on", true, true, true, true, Heard::OneShot},
        {"one-shot, sound on, music off", true, true, false, true, Heard::OneShot},
        {"one-shot, sound off", true, true, true, false, Heard::Nothing},
        {"music-like, music on", true, false, true, true, Heard::Clip},
        {"music-like, music on, sound off", true, false, true, false, Heard::Clip},
        {"music-like, music off", true, false, false, true, Heard::Nothing},
        {"one-shot, not on awake", false, true, true, true, Heard::Nothing},
        {"music-like, not on awake", false, false, true, true, Heard::Nothing},
    };
    for (const auto& c : kCases) {
        // Players of earlier rows stay in the scene, so their events are dropped and the single
        // start counted below belongs to this row's player.
        output().Clear();
        SetOptions(c.music, c.sound);

        AudioPlayer* player = AddPlayer(c.playOnAwake, c.playOneShot);

        std::vector<AudioEvent> starts = Starts();
        if (c.heard == Heard::Nothing) {
            EXPECT_TRUE(starts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(starts.size(), 1u) << c.name;
        EXPECT_EQ(starts[0].clip, "Waterfall") << c.name;
        EXPECT_FLOAT_EQ(starts[0].volume, 0.7f) << c.name;
        // A one-shot never loops and never becomes the source's clip.
        EXPECT_EQ(starts[0].loop, c.heard == Heard::Clip) << c.name;
        // The clip on the source tells the two ways apart even after the start: it is set for a
        // played clip and stays null for a one-shot.
        EXPECT_EQ(player->audioSource->clip(), c.heard == Heard::Clip ? clip : nullptr) << c.name;
    }
}

TEST_F(AudioPlayerTest, UsesTheSourceOfItsOwnObjectOrAddsOne) {
    engine::GameObject* withSource = t.scene().CreateGameObject("WithSource");
    auto* source = withSource->AddComponent<engine::AudioSource>();
    // An existing source is taken over as it is, so a source configured in the scene is the one
    // that plays.
    EXPECT_EQ(AddPlayer(false, false, withSource)->audioSource.Get(), source);

    engine::GameObject* bare = t.scene().CreateGameObject("Bare");
    AudioPlayer* player = AddPlayer(false, false, bare);
    ASSERT_TRUE(player->audioSource);
    // The added source must sit on the player's own object, not on a child as with AudioManager's
    // channels.
    EXPECT_EQ(&player->audioSource->gameObject(), bare);
}

TEST_F(AudioPlayerTest, LaterCallsFollowTheOptionsOfTheirMoment) {
    AudioPlayer* oneShot = AddPlayer(false, true);
    // Play() is silent on a player set to one-shots, although no option has been turned off yet.
    // The single start found below, at 0.3, therefore comes from the first PlayOneShot, and the
    // call after sound is turned off adds none.
    oneShot->Play();
    oneShot->PlayOneShot(0.3f);
    SetOptions(true, false);
    oneShot->PlayOneShot(0.3f);
    ASSERT_EQ(Starts().size(), 1u);
    // The argument is the volume heard; the player's own 0.7 does not enter into it.
    EXPECT_FLOAT_EQ(Starts()[0].volume, 0.3f);
    EXPECT_FALSE(Starts()[0].loop);

    output().Clear();
    AudioPlayer* musicLike = AddPlayer(false, false);
    // Sound is still off from the step above, so this call is silent too.
    musicLike->PlayOneShot(1);
    SetOptions(false, true);
    musicLike->Play();
    EXPECT_TRUE(Starts().empty());
    SetOptions(true, true);
    // The same player that was refused a moment ago now plays: the option is read again at each
    // call, not remembered from creation.
    musicLike->Play();
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_TRUE(Starts()[0].loop);
}

TEST_F(AudioPlayerTest, AdjustVolumeReachesWhatPlaysAndStopEndsIt) {
    AudioPlayer* player = AddPlayer(true, false);
    ASSERT_EQ(Starts().size(), 1u);
    engine::VoiceId voice = Starts()[0].voice;

    player->AdjustVolume(0.4f);
    // One call has to change three things: the player's own field, the source's volume and the
    // voice already playing.
    EXPECT_FLOAT_EQ(player->volume, 0.4f);
    EXPECT_FLOAT_EQ(player->audioSource->volume(), 0.4f);
    const AudioEvent& changed = output().events().back();
    EXPECT_EQ(changed.kind, AudioEvent::Kind::Volume);
    EXPECT_EQ(changed.voice, voice);
    EXPECT_FLOAT_EQ(changed.volume, 0.4f);

    player->Stop();
    EXPECT_EQ(output().events().back().kind, AudioEvent::Kind::Stop);
    EXPECT_FALSE(player->audioSource->isPlaying());
}

}  // namespace
