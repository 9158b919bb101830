#pragma once
// Clips for tests that care about names and lengths, not about the sound.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testing_support {

inline engine::AudioClipPtr SilentClip(std::string name, double seconds) {
    auto samples = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<const engine::AudioClip>(std::move(name), std::vector<int16_t>(samples, 0));
}

}  // namespace testing_support
