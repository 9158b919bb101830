/*
 * Scans the list in order, so of two clips sharing a name the earlier one is returned; null
 * entries are skipped.
 */
#include "Scripts/Common/AudioContainerSO.h"

#include "engine/core/Log.h"

engine::AudioClipPtr AudioContainerSO::Find(const std::string& clipName) const {
    for (const auto& clip : clips)
        if (clip && clip->name() == clipName) return clip;
    return nullptr;
}

engine::AudioClipPtr AudioContainerSO::GetClip(const std::string& clipName) const {
    engine::AudioClipPtr clip = Find(clipName);
    if (!clip) engine::Log::Warning("Clip not found: " + clipName);
    return clip;
}
