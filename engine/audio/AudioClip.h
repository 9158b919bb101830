#pragma once
// A sound held in memory: mono, signed 16-bit samples at 44,100 Hz. Clips are made once and shared
// read-only by everything that plays them. A clip may be given a way to make its samples instead
// of the samples themselves: they are made the first time they are asked for (a headless run that
// only records what plays never pays for them), while its length is known from the start.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using SampleMaker = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, std::vector<int16_t> samples)
        : name_(std::move(name)), length_(samples.size()), samples_(std::move(samples)) {}
    // `make` must return exactly `length` samples.
    AudioClip(std::string name, size_t length, SampleMaker make)
        : name_(std::move(name)), length_(length), make_(std::move(make)) {}

    const std::string& name() const { return name_; }
    // Made on the first call, from any thread.
    const std::vector<int16_t>& samples() const {
        std::call_once(made_, [this] {
            if (!make_) return;
            samples_ = make_();
            make_ = nullptr;
        });
        return samples_;
    }
    // Seconds at normal pitch.
    double duration() const { return static_cast<double>(length_) / kSampleRate; }

private:
    std::string name_;
    size_t length_;
    mutable SampleMaker make_;
    mutable std::vector<int16_t> samples_;
    mutable std::once_flag made_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
