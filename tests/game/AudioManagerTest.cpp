/*
 * Plays music, loops and one-shots through an AudioManager and checks what reached a recording
 * audio output. The fixture owns the runtime, the clips and two catalogues and creates the
 * manager; a test then calls it, steps frames where time matters and reads the recorded events
 * back. Preferences carry the on/off options, so a test can store a value and see it through the
 * manager's static readers, or the reverse. Recorded events pile up until cleared, so tests that
 * loop over playback cases clear the output in each round. Timing figures rest on a frame of 1/64
 * s at time scale 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Common/AudioManager.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using engine::AudioEvent;
using testing_support::LogCapture;
using testing_support::SilentClip;
using testing_support::TestRuntime;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Step();  // calls below are made between frames, as game code makes them
        // The manager gets plain pointers to the fixture's catalogues, not copies, so a test can
        // take a catalogue away by setting the pointer to null.
        manager = t.scene().CreateGameObject("AudioManager")->AddComponentWith<AudioManager>([&](AudioManager& m) {
            m.musics = &musics;
            m.commonSound = &commonSound;
        });
    }

    // The cast is unchecked: it relies on TestRuntime running with a RecordingAudioOutput.
    engine::RecordingAudioOutput& output() { return static_cast<engine::RecordingAudioOutput&>(t.runtime.audio()); }
    engine::Preferences& preferences() { return t.runtime.preferences(); }
    std::vector<AudioEvent> Starts() { return output().Starts(); }
    // Keeps the recorded order, so for a voice whose start is still on record the first entry is
    // that start and back() is the latest thing that happened to it.
    std::vector<AudioEvent> EventsOf(engine::VoiceId voice) {
        std::vector<AudioEvent> found;
        for (const auto& e : output().events())
            if (e.voice == voice) found.push_back(e);
        return found;
    }
    int64_t Frame() { return engine::Time::FrameCount(); }

    TestRuntime t;
    engine::AudioClipPtr bgm = SilentClip("BGM", 20);
    engine::AudioClipPtr impact = SilentClip("Impact_1", 0.2);
    engine::AudioClipPtr shot = SilentClip("Shot", 0.2);
    // Members are initialised in declaration order, so the clips must stay above the catalogues
    // that list them.
    AudioContainerSO musics{{bgm}};
    AudioContainerSO commonSound{{impact}};
    AudioManager* manager = nullptr;
};

// ---- options ----

struct OptionCase {
    // The preference key and the static reader that must reflect it.
    const char* key;
    bool (*read)();
};
// The order matters: the test of the enable operations pairs these rows by index with its own list
// of setters.
const OptionCase kOptions[] = {
    {"music_setting", &AudioManager::MusicSetting},
    {"sound_setting", &AudioManager::SoundSetting},
    {"vibrate_setting", &AudioManager::vibrateSetting},
};

TEST_F(AudioManagerTest, OnlyAStoredOneOrNoValueAtAllCountsAsOn) {
    struct Stored {
        std::optional<int> value;
        bool on;
    };
    // No stored value counts as on, but a stored value does so only if it is exactly 1; 2 and -1
    // read as off, unlike an ordinary non-zero test.
    const Stored kStored[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& option : kOptions) {
        for (const auto& stored : kStored) {
            // Removes what the previous row stored; without this the row with no value would read
            // a leftover.
            preferences().DeleteKey(option.key);
            if (stored.value) preferences().SetInt(option.key, *stored.value);
            // The -99 appears in the failure message only and marks the row with no stored value.
            EXPECT_EQ(option.read(), stored.on) << option.key << " stored as " << stored.value.value_or(-99);
        }
    }
}

TEST_F(AudioManagerTest, EnableOperationsStoreOneOrZeroAndAreReadBackAtOnce) {
    // Same order as kOptions: music, sound, vibrate.
    const std::function<void(bool)> kEnable[] = {
        [&](bool on) { manager->EnableMusic(on); },
        [&](bool on) { manager->EnableSound(on); },
        [&](bool on) { manager->EnableVibrate(on); },
    };
    for (size_t i = 0; i < std::size(kOptions); ++i) {
        // Starting from 2, which reads as off, proves that enabling writes a 1. From a missing key
        // the option would already read as on, even if nothing had been written.
        preferences().SetInt(kOptions[i].key, 2);
        kEnable[i](true);
        EXPECT_EQ(preferences().GetInt(kOptions[i].key), 1) << kOptions[i].key;
        EXPECT_TRUE(kOptions[i].read()) << kOptions[i].key;
        kEnable[i](false);
        EXPECT_EQ(preferences().GetInt(kOptions[i].key), 0) << kOptions[i].key;
        EXPECT_FALSE(kOptions[i].read()) << kOptions[i].key;
    }
}

TEST_F(AudioManagerTest, EnableSoundAndVibrateTouchNoChannel) {
    // Music and loop are both running, so a stop or volume change on either channel would leave an
    // event behind.
    manager->PlayMusic("BGM", 0.5f, true);
    manager->PlayLoopSound(shot, 0.5f, true);
    output().Clear();
    manager->EnableSound(false);
    manager->EnableVibrate(false);
    manager->EnableSound(true);
    manager->EnableVibrate(true);
    EXPECT_TRUE(output().events().empty());
}

// ---- music ----

TEST_F(AudioManagerTest, TogglingMusicSilencesThenPlaysOnAtFullVolume) {
    manager->PlayMusic("BGM", 0.5f, true);
    ASSERT_EQ(Starts().size(), 1u);
    // Starts() returns a fresh vector by value, so the event is copied out to keep its voice for
    // the lookup after the toggles.
    AudioEvent start = Starts()[0];
    EXPECT_EQ(start.clip, "BGM");
    EXPECT_FLOAT_EQ(start.volume, 0.5f);
    EXPECT_TRUE(start.loop);

    manager->EnableMusic(false);
    manager->EnableMusic(true);

    // Only volume changes: the music is neither restarted nor stopped, and comes back at 1.0, not 0.5.
    std::vector<AudioEvent> events = EventsOf(start.voice);
    // The start, the drop to 0 and the rise to 1.0, in that order.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(events[1].volume, 0.0f);
    EXPECT_EQ(events[2].kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(events[2].volume, 1.0f);
    EXPECT_EQ(Starts().size(), 1u);
    EXPECT_TRUE(manager->musicPlayer->isPlaying());
}

TEST_F(AudioManagerTest, MusicStartedWhileOffPlaysSilentlyUntilTurnedOn) {
    // The option does not hold back the start: the clip begins at volume 0 instead of the
    // requested 0.5, which leaves a running voice for EnableMusic(true) to make audible.
    manager->EnableMusic(false);
    manager->PlayMusic("BGM", 0.5f, true);
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_FLOAT_EQ(Starts()[0].volume, 0.0f);
    EXPECT_TRUE(Starts()[0].loop);
    EXPECT_EQ(manager->lastMusicClip, bgm);

    manager->EnableMusic(true);
    std::vector<AudioEvent> events = EventsOf(Starts()[0].voice);
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(events.back().volume, 1.0f);
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOldOneOnTheMusicChannel) {
    manager->PlayMusic("BGM", 0.5f, true);
    auto line = SilentClip("Line_1", 2);
    manager->PlayMusic(line, 0.8f, false);

    ASSERT_EQ(Starts().size(), 2u);
    // The first voice must end with a Stop, since the music channel carries one clip at a time,
    // unlike the sound channel, where one-shots overlap.
    EXPECT_EQ(EventsOf(Starts()[0].voice).back().kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(Starts()[1].clip, "Line_1");
    EXPECT_FLOAT_EQ(Starts()[1].volume, 0.8f);
    EXPECT_FALSE(Starts()[1].loop);
    EXPECT_EQ(manager->lastMusicClip, line);
}

TEST_F(AudioManagerTest, UnknownOrMissingMusicForgetsTheLastClipAndTheMusicGoesOn) {
    struct Case {
        const char* name;
        std::function<void(AudioManager&)> play;
        const char* logged;  // nullptr: nothing
    };
    // The second row shows that lookup by name is case-sensitive: "bgm" does not find "BGM". A
    // null clip is dropped without a log line, as there is no name to report.
    const Case kCases[] = {
        {"unknown name", [](AudioManager& m) { m.PlayMusic("Boss", 0.5f, true); }, "Clip not found: Boss"},
        {"name with another case", [](AudioManager& m) { m.PlayMusic("bgm", 0.5f, true); }, "Clip not found: bgm"},
        {"no clip handed over", [](AudioManager& m) { m.PlayMusic(engine::AudioClipPtr{}, 0.5f, true); }, nullptr},
    };
    for (const auto& c : kCases) {
        // Each round starts the music afresh, because the round before left lastMusicClip null and
        // the check below would then pass without the call doing anything.
        manager->PlayMusic("BGM", 0.5f, true);
        output().Clear();
        // Created after the setup call, so that the lines counted come from the call under test.
        LogCapture log;

        c.play(*manager);

        EXPECT_EQ(manager->lastMusicClip, nullptr) << c.name;
        EXPECT_TRUE(output().events().empty()) << c.name;
        // The channel keeps its clip although lastMusicClip is cleared: the two are separate state
        // and can disagree.
        EXPECT_EQ(manager->musicPlayer->clip(), bgm) << c.name;
        EXPECT_TRUE(manager->musicPlayer->isPlaying()) << c.name;
        if (c.logged) {
            ASSERT_EQ(log.lines.size(), 1u) << c.name;
            EXPECT_EQ(log.lines[0].text, c.logged) << c.name;
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.name;
        }
    }
}

TEST_F(AudioManagerTest, LoopSoundPlaysBesideTheMusicUnderTheMusicOption) {
    manager->PlayMusic("BGM", 0.5f, true);
    manager->PlayLoopSound(shot, 0.5f, true);
    ASSERT_EQ(Starts().size(), 2u);
    EXPECT_FLOAT_EQ(Starts()[1].volume, 0.5f);
    EXPECT_TRUE(Starts()[1].loop);
    EXPECT_TRUE(manager->musicPlayer->isPlaying());
    // The loop channel shares lastMusicClip with the music channel, so the latest call of either
    // kind decides what it holds.
    EXPECT_EQ(manager->lastMusicClip, shot);

    manager->EnableMusic(false);
    // As with music, a loop started while the option is off still starts, at volume 0 rather than
    // 0.5.
    manager->PlayLoopSound(shot, 0.5f, true);
    ASSERT_EQ(Starts().size(), 3u);
    EXPECT_FLOAT_EQ(Starts()[2].volume, 0.0f);

    // Turning music on again reaches the music channel only: the loop stays silent until restarted.
    manager->EnableMusic(true);
    EXPECT_FLOAT_EQ(manager->loopSoundPlayer->volume(), 0.0f);
}

// ---- one-shots ----

TEST_F(AudioManagerTest, OneShotWithoutDelayPlaysWithinTheCall) {
    // A negative delay is treated like zero. No frame is stepped here, so the sound has to come
    // from the call itself.
    for (float delay : {0.0f, -1.0f}) {
        output().Clear();
        manager->PlayOneShot(shot, 0.5f, 1, delay);
        ASSERT_EQ(Starts().size(), 1u) << delay;
        EXPECT_EQ(Starts()[0].clip, "Shot");
        EXPECT_FLOAT_EQ(Starts()[0].volume, 0.5f);
        EXPECT_FALSE(Starts()[0].loop);
        EXPECT_EQ(Starts()[0].frame, Frame());
    }
}

// A manager switched off, or on an inactive object, plays no one-shot, at once or later.
TEST_F(AudioManagerTest, AnInactiveManagerPlaysNoOneShot) {
    for (bool objectInactive : {false, true}) {
        for (float delay : {0.0f, 0.1f}) {
            SCOPED_TRACE(std::string(objectInactive ? "object inactive" : "disabled") + ", delay " +
                         std::to_string(delay));
            output().Clear();
            // Two separate switches are tried: the object's active state and the component's own
            // enabled state.
            if (objectInactive) manager->gameObject().SetActive(false);
            else manager->SetEnabled(false);
            manager->PlayOneShot(shot, 1, 1, delay);
            // Both switches go back on before time passes, so a one-shot that had merely been
            // postponed would now be heard. The 30 frames last about 0.47 s, well beyond the 0.1 s
            // delay.
            manager->gameObject().SetActive(true);
            manager->SetEnabled(true);
            t.Step(30);
            EXPECT_TRUE(Starts().empty());
        }
    }
}

TEST_F(AudioManagerTest, DelayedOneShotPlaysOnTheFrameItsScaledDelayHasRunOut) {
    // The call frame's time is counted, and the timer is tested once per frame: with dt = 1/64 a
    // delay of 0.5 is heard 32 frames after the frame of the call.
    struct Case {
        float delay;
        float callScale;   // time scale of the frame the call is made in
        float laterScale;  // and of the frames after it
        int64_t framesLater;
    };
    // At scale 0.5 a frame adds 1/128 s, so 0.5 s takes 64 frames; at scale 2 it adds 1/32 s, so
    // 16 are enough. Even 0.001 s, far less than one frame, waits for the next frame, since a
    // positive delay never plays within the call.
    const Case kCases[] = {
        {0.5f, 1, 1, 32},
        {0.5f, 0.5f, 0.5f, 64},
        {0.5f, 2, 2, 16},
        {1.0f / 64, 1, 1, 1},
        {0.001f, 1, 1, 1},
        {1.0f / 32, 2, 1, 1},  // the call frame's 1/32 s covers it all
        {1.0f / 32, 1, 2, 2},  // 1/64 at the call leaves 1/64, which the next frame's 1/32 then uses up
    };
    for (const auto& c : kCases) {
        output().Clear();
        engine::Time::SetTimeScale(c.callScale);
        // Moves to a frame that runs at callScale, so that the call frame's share of the delay is
        // counted at that scale.
        t.Step();
        int64_t callFrame = Frame();

        manager->PlayOneShot(shot, 1, 1, c.delay);
        EXPECT_TRUE(Starts().empty());
        // Takes effect for the frames after the call. The loop below gives up after 200 frames, so
        // a sound that never comes fails the size check instead of hanging the test.
        engine::Time::SetTimeScale(c.laterScale);
        while (Starts().empty() && Frame() < callFrame + 200) t.Step();

        std::string label = std::to_string(c.delay) + " s at scales " + std::to_string(c.callScale) + ", " +
                            std::to_string(c.laterScale);
        ASSERT_EQ(Starts().size(), 1u) << label;
        EXPECT_EQ(Starts()[0].frame - callFrame, c.framesLater) << label;
        // Goes on long enough to catch a timer that fires again.
        t.Step(100);
        EXPECT_EQ(Starts().size(), 1u) << label << ": plays once";
    }
    // The scale is set through a static function and not on the fixture, so it is put back to
    // normal by hand.
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioManagerTest, TurningSoundOffMeanwhileDoesNotCancelADelayedOneShot) {
    manager->PlayOneShot(shot, 1, 1, 0.5f);
    t.Step(10);
    // The sound option is looked at when the one-shot is requested, not when its delay runs out,
    // so switching it off after 10 of the 32 frames changes nothing.
    manager->EnableSound(false);
    t.Step(22);
    ASSERT_EQ(Starts().size(), 1u);
    // SetUp has stepped once, so the call is made in frame 1; 0.5 s is 32 frames, and 1 + 32 = 33.
    EXPECT_EQ(Starts()[0].frame, 33);
}

TEST_F(AudioManagerTest, OneShotsWithSoundOffPlayNothingEvenOnceSoundIsBack) {
    manager->EnableSound(false);
    manager->PlayOneShot(shot, 0.5f, 1, 0);
    manager->PlayOneShot(shot, 0.5f, 1, 0.25f);
    manager->PlayOneShot("Impact_1", 0.5f, 1, 0.25f);
    manager->EnableSound(true);
    // A full second, four times the 0.25 s delay: requests made while sound was off are dropped,
    // not kept for later.
    t.Step(64);
    EXPECT_TRUE(Starts().empty());
}

TEST_F(AudioManagerTest, PitchIsSetWhenTheOneShotPlaysAndStaysOnTheChannel) {
    // Requested first but heard second. Had its pitch been set at the call, the 1.5 of the
    // immediate one-shot below would have replaced it before it played.
    manager->PlayOneShot(shot, 1, 2, 0.5f);
    manager->PlayOneShot(impact, 1, 1.5f, 0);
    t.Step(32);

    ASSERT_EQ(Starts().size(), 2u);
    EXPECT_EQ(Starts()[0].clip, "Impact_1");
    EXPECT_FLOAT_EQ(Starts()[0].pitch, 1.5f);
    EXPECT_EQ(Starts()[1].clip, "Shot");
    EXPECT_FLOAT_EQ(Starts()[1].pitch, 2.0f);
    EXPECT_FLOAT_EQ(manager->soundPlayer->pitch(), 2.0f);

    // A later one-shot on the channel inherits it.
    manager->soundPlayer->PlayOneShot(impact);
    // This call goes straight to the channel and names no pitch, so it gets the 2.0 left by the
    // last one-shot.
    EXPECT_FLOAT_EQ(Starts().back().pitch, 2.0f);
}

TEST_F(AudioManagerTest, OneShotsOverlapOnTheSoundChannel) {
    auto longSound = SilentClip("Long", 5);
    manager->PlayOneShot(longSound, 1, 1, 0);
    manager->PlayOneShot(longSound, 0.5f, 1, 0);
    ASSERT_EQ(Starts().size(), 2u);
    // No Stop among the events means that the second one-shot did not cut off the first.
    for (const auto& e : output().events()) EXPECT_EQ(e.kind, AudioEvent::Kind::Start);
    EXPECT_FLOAT_EQ(Starts()[1].volume, 0.5f);
}

TEST_F(AudioManagerTest, OneShotByName) {
    struct Case {
        const char* name;
        bool soundOn;
        const char* played;  // nullptr: nothing
        const char* logged;  // nullptr: nothing
    };
    // With sound off an unknown name is not even logged, so the last row expects silence in both
    // the output and the log.
    const Case kCases[] = {
        {"Impact_1", true, "Impact_1", nullptr},
        {"Impact_2", true, nullptr, "Clip not found: Impact_2"},
        {"Impact_1", false, nullptr, nullptr},
        {"Impact_2", false, nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        output().Clear();
        manager->EnableSound(c.soundOn);
        LogCapture log;

        manager->PlayOneShot(c.name, 0.4f, 1, 0);

        std::string label = std::string(c.name) + (c.soundOn ? " sound on" : " sound off");
        if (c.played) {
            ASSERT_EQ(Starts().size(), 1u) << label;
            EXPECT_EQ(Starts()[0].clip, c.played) << label;
            EXPECT_FLOAT_EQ(Starts()[0].volume, 0.4f) << label;
        } else {
            EXPECT_TRUE(Starts().empty()) << label;
        }
        if (c.logged) {
            ASSERT_EQ(log.lines.size(), 1u) << label;
            EXPECT_EQ(log.lines[0].text, c.logged) << label;
        } else {
            EXPECT_TRUE(log.lines.empty()) << label;
        }
    }
}

TEST_F(AudioManagerTest, MissingClipOrCatalogueNeverPlays) {
    LogCapture log;
    manager->PlayOneShot(engine::AudioClipPtr{}, 1, 1, 0);
    // Checked before the calls below, which do log; a null clip passed directly is ignored
    // quietly.
    EXPECT_TRUE(log.lines.empty());

    // A missing catalogue behaves like one without the clip: the same message is logged and
    // nothing plays.
    manager->commonSound = nullptr;
    manager->musics = nullptr;
    manager->PlayOneShot("Impact_1", 1, 1, 0);
    manager->PlayMusic("BGM", 1, true);
    EXPECT_EQ(log.Count("Clip not found: Impact_1"), 1);
    EXPECT_EQ(log.Count("Clip not found: BGM"), 1);
    EXPECT_TRUE(output().events().empty());
}

// ---- stopping ----

TEST_F(AudioManagerTest, EachStopReachesItsOwnChannels) {
    struct Case {
        const char* name;
        std::function<void(AudioManager&)> stop;
        bool soundStops, musicStops, loopStops, forgetsLastClip;
    };
    // Despite its name, StopAllMusic leaves the loop channel playing. It differs from StopMusic in
    // also clearing lastMusicClip.
    const Case kCases[] = {
        {"StopSound", [](AudioManager& m) { m.StopSound(); }, true, false, false, false},
        {"StopMusic", [](AudioManager& m) { m.StopMusic(); }, false, true, false, false},
        {"StopLoopSound", [](AudioManager& m) { m.StopLoopSound(); }, false, false, true, false},
        {"StopAllMusic", [](AudioManager& m) { m.StopAllMusic(); }, false, true, false, true},
    };
    auto longSound = SilentClip("Long", 5);
    for (const auto& c : kCases) {
        output().Clear();
        // The loop must be started before the music: both set lastMusicClip, and the check below
        // expects bgm to be the last one.
        manager->PlayLoopSound(shot, 1, true);
        manager->PlayMusic("BGM", 1, true);
        manager->PlayOneShot(longSound, 1, 1, 0);

        c.stop(*manager);

        EXPECT_EQ(manager->soundPlayer->isPlaying(), !c.soundStops) << c.name;
        EXPECT_EQ(manager->musicPlayer->isPlaying(), !c.musicStops) << c.name;
        EXPECT_EQ(manager->loopSoundPlayer->isPlaying(), !c.loopStops) << c.name;
        EXPECT_EQ(manager->lastMusicClip, c.forgetsLastClip ? nullptr : bgm) << c.name;
        // Ends the long one-shot if this row left it playing, so that the next row's sound check
        // depends on its own one-shot.
        manager->StopSound();
    }
}

TEST_F(AudioManagerTest, ResumeMusicStartsTheChannelsClipAgain) {
    manager->PlayMusic("BGM", 0.5f, true);
    manager->StopMusic();
    manager->ResumeMusic();
    // Resuming is a second start of the clip, not the lifting of a pause; the channel has kept its
    // clip, volume and loop flag through the stop.
    ASSERT_EQ(Starts().size(), 2u);
    EXPECT_EQ(Starts()[1].clip, "BGM");
    EXPECT_FLOAT_EQ(Starts()[1].volume, 0.5f);
    EXPECT_TRUE(Starts()[1].loop);
}

// ---- creation ----

TEST_F(AudioManagerTest, CreationRegistersKeepsTheConfigurationAndMakesTheChannels) {
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->gameObject().IsPersistent());
    // The manager holds its own record of the output's configuration at creation, compared here
    // field by field.
    const engine::AudioConfiguration& config = t.runtime.audio().configuration();
    EXPECT_EQ(manager->defaultConfig.sampleRate, config.sampleRate);
    EXPECT_EQ(manager->defaultConfig.speakerChannels, config.speakerChannels);
    EXPECT_EQ(manager->defaultConfig.bufferFrames, config.bufferFrames);

    engine::AudioSource* channels[] = {manager->soundPlayer.Get(), manager->musicPlayer.Get(),
                                       manager->loopSoundPlayer.Get()};
    for (engine::AudioSource* channel : channels) {
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->gameObject().transform().parent(), &manager->transform());
    }
    // The channels must be three different sources, or stopping or changing the volume of one
    // would reach another.
    EXPECT_NE(channels[0], channels[1]);
    EXPECT_NE(channels[1], channels[2]);
    EXPECT_NE(channels[0], channels[2]);
}

TEST_F(AudioManagerTest, ChannelsGivenByTheSceneBuilderAreKept) {
    auto* music = t.scene().CreateGameObject("Music")->AddComponent<engine::AudioSource>();
    // A second manager beside the one from SetUp; it still gets its channels.
    auto* other = t.scene().CreateGameObject("AudioManager")->AddComponentWith<AudioManager>(
        [&](AudioManager& m) { m.musicPlayer = music; });
    EXPECT_EQ(other->musicPlayer.Get(), music);
    ASSERT_TRUE(other->soundPlayer);
    ASSERT_TRUE(other->loopSoundPlayer);
    // Two children, not three: the given music source stays on its own object, and channels are
    // made just for the two that were missing.
    EXPECT_EQ(other->transform().children().size(), 2u);
}

}  // namespace
