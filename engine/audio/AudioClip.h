#pragma once
// A sound held in memory: mono, signed 16-bit samples at 44,100 Hz. Clips are made once (by the
// synthesizer) and shared read-only by everything that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    // Seconds at normal pitch.
    double duration() const { return static_cast<double>(samples_.size()) / kSampleRate; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
