// CTest runs these with SDL_AUDIODRIVER=dummy: a device that opens and plays silently.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/backend/sdl/SdlMixerAudioOutput.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

namespace {

// The note's 0.2 is shorter than the 0.3 passed to Update in the test without a device, so the
// clip has run out by then.
engine::AudioClipPtr Beep() {
    engine::SynthVoice voice;
    voice.notes = {{660, 0.2f}};
    return engine::SynthesizeClip("Beep", {{voice}});
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, because that call may invalidate
    // the pointer getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // An empty optional means the variable did not exist, so it is removed again and not left
    // behind as an empty string.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object; a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlMixerAudioOutput, PlaysClipsAtAnyPitchOnChannelsOfTheirOwn) {
    testing_support::LogCapture log;
    engine::SdlMixerAudioOutput output;
    ASSERT_TRUE(output.hasDevice()) << (log.lines.empty() ? "" : log.lines[0].text);
    EXPECT_GT(output.configuration().sampleRate, 0);
    EXPECT_GT(output.configuration().bufferFrames, 0);

    auto beep = Beep();
    engine::VoiceId normal = output.Start(beep, 1, 1, false);
    engine::VoiceId high = output.Start(beep, 0.5f, 1.5f, false);
    // Looped, since a clip this short could end before the checks below reach it.
    engine::VoiceId loop = output.Start(testing_support::SilentClip("Hum", 0.1), 0.3f, 1, true);
    for (engine::VoiceId voice : {normal, high, loop}) {
        // The assertion stops at -1, because SDL_mixer takes channel -1 to mean all channels and
        // Mix_Playing would then answer a different question.
        ASSERT_GE(output.ChannelOf(voice), 0);
        EXPECT_TRUE(Mix_Playing(output.ChannelOf(voice)));
    }
    EXPECT_NE(output.ChannelOf(normal), output.ChannelOf(high));
    // A volume of -1 asks without changing anything. Half of MIX_MAX_VOLUME (128) is 64.
    EXPECT_EQ(Mix_Volume(output.ChannelOf(high), -1), MIX_MAX_VOLUME / 2);

    output.SetVolume(loop, 1);
    EXPECT_EQ(Mix_Volume(output.ChannelOf(loop), -1), MIX_MAX_VOLUME);
    output.Pause(loop);
    EXPECT_TRUE(Mix_Paused(output.ChannelOf(loop)));
    output.Resume(loop);

    // The channel is noted before Stop, since afterwards the voice has none and ChannelOf gives
    // -1.
    int loopChannel = output.ChannelOf(loop);
    output.Stop(loop);
    EXPECT_FALSE(Mix_Playing(loopChannel));
    EXPECT_EQ(output.ChannelOf(loop), -1);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0].text;
}

TEST(SdlMixerAudioOutput, AllocatesMoreChannelsWhenAllAreBusy) {
    engine::SdlMixerAudioOutput output;
    ASSERT_TRUE(output.hasDevice());
    auto hum = testing_support::SilentClip("Hum", 1);
    std::set<int> channels;
    // Forty looping voices are more than SDL_mixer's default of 8 channels. A set of 40 different
    // numbers shows that no two voices share one.
    for (int i = 0; i < 40; ++i) channels.insert(output.ChannelOf(output.Start(hum, 1, 1, true)));
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_EQ(channels.count(-1), 0u);
}

TEST(SdlMixerAudioOutput, WithoutADeviceItSaysSoOnceAndGoesOnSilently) {
    // Set before the output is built, as the driver is chosen when the device opens. It is
    // declared first, so the variable is restored after the output is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::LogCapture log;
    engine::SdlMixerAudioOutput output;
    EXPECT_FALSE(output.hasDevice());
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the message's beginning
    // and leaves the reason in the brackets open.
    EXPECT_EQ(log.lines[0].text.rfind("Audio: no sound device (", 0), 0u) << log.lines[0].text;

    engine::VoiceId voice = output.Start(Beep(), 1, 1, false);
    EXPECT_TRUE(output.IsPlaying(voice));
    EXPECT_EQ(output.ChannelOf(voice), -1);
    // With no device to play the clip, the voice's end comes from the time passed to Update.
    output.Update(0.3f);
    EXPECT_FALSE(output.IsPlaying(voice));
}

}  // namespace
