#pragma once
// A catalogue of clips, looked up by name (a clip's name is its asset's name).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioContainerSO {
public:
    std::vector<engine::AudioClipPtr> clips;

    // The first present clip whose name equals clipName exactly (case counts). When none does, the
    // warning "Clip not found: <name>" goes to the device log, whatever the developer mode.
    engine::AudioClipPtr GetClip(const std::string& clipName) const;
    // Whether GetClip would find the clip; logs nothing (the data loader checks names with it).
    bool Contains(const std::string& clipName) const { return Find(clipName) != nullptr; }

private:
    engine::AudioClipPtr Find(const std::string& clipName) const;
};
