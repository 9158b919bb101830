/*
 * Builds the skeleton catalogue by joining two lists that refer to each other by name.
 * LoadSkeletons parses both files, reads the skeletons with their animations first, then attaches
 * each look to the skeleton of the same name, and last turns the finished entries into shared,
 * read-only data. Reading is strict: the first fault ends the load through Fail on the entry
 * concerned, so a catalogue is returned only when everything in it passed. The small readers above
 * LoadSkeletons each check one kind of entry and rely on Fail not returning.
 */
#include "Scripts/Common/Data/SkeletonFiles.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "Scripts/Common/Data/DataReader.h"
#include "Scripts/Common/Data/LookReader.h"

namespace {
constexpr const char* kSkeletonsFile = "skeletons.json";
constexpr const char* kLooksFile = "looks.json";

// Streams drop trailing zeros, so 0.8 appears in a message as 0.8, where std::to_string would give
// 0.800000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A name that is not empty and not used by an earlier entry of the same list.
std::string UniqueName(const DataReader& entry, std::vector<std::string>& seen, const std::string& what) {
    std::string name = entry.String("name");
    if (name.empty()) entry.Fail("name", "must not be empty");
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
        entry.Fail("name", Quoted(name) + " is used by an earlier " + what);
    seen.push_back(name);
    return name;
}

// A missing motion reads as "None", which goes through the same lookup as a written name. The
// dereference at the end relies on Fail having thrown for an unknown one.
engine::Motion MotionField(const DataReader& entry) {
    std::string name = entry.String("motion", "None");
    auto motion = engine::MotionFromName(name);
    if (!motion)
        entry.Fail("motion", "expected None, Sway, Lunge, Shake, Bob, Fade, Pulse or Click, got " + Quoted(name));
    return *motion;
}

engine::AnimationEvent ReadEvent(const DataReader& entry, float duration) {
    engine::AnimationEvent event;
    event.time = entry.Float("time");
    if (event.time < 0 || event.time > duration)
        entry.Fail("time", "expected 0 to " + Number(duration) + " (the animation's duration), got " +
                               Number(event.time));
    event.name = entry.String("name");
    if (event.name.empty()) entry.Fail("name", "must not be empty");
    return event;
}

engine::Animation ReadAnimation(const DataReader& entry, std::vector<std::string>& seen) {
    engine::Animation animation;
    animation.name = UniqueName(entry, seen, "animation of this skeleton");
    animation.duration = entry.Float("duration");
    // Checked before the events and the strike are read, because the duration is the upper limit
    // for their times.
    if (animation.duration < 0) entry.Fail("duration", "expected 0 or more, got " + Number(animation.duration));
    animation.motion = MotionField(entry);
    for (const auto& key : entry.OptionalArray("events"))
        animation.events.push_back(ReadEvent(key, animation.duration));
    // Events may stand in the file in any order: times 0.6, 0.2 become 0.2, 0.6. The sort is
    // stable, so events with the same time keep their file order.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    if (entry.Has("strike")) {
        animation.strikeTime = entry.Float("strike");
        if (animation.strikeTime < 0 || animation.strikeTime > animation.duration)
            entry.Fail("strike", "expected 0 to " + Number(animation.duration) + " (the animation's duration), got " +
                                     Number(animation.strikeTime));
    }
    return animation;
}

}  // namespace

engine::SkeletonDataPtr SkeletonCatalogue::Find(std::string_view name) const {
    auto it = skeletons.find(name);
    return it == skeletons.end() ? nullptr : it->second;
}

SkeletonCatalogue LoadSkeletons(const std::string& folder) {
    nlohmann::json skeletonsJson = DataReader::ParseFile(folder, kSkeletonsFile);
    nlohmann::json looksJson = DataReader::ParseFile(folder, kLooksFile);
    DataReader skeletonsRoot(skeletonsJson, kSkeletonsFile, "");
    DataReader looksRoot(looksJson, kLooksFile, "");

    // The entries are kept after reading so that a missing look can still be reported against its
    // skeleton. Index i means the same skeleton in skeletonEntries, skeletonNames, skeletons and
    // hasLook.
    std::vector<DataReader> skeletonEntries = skeletonsRoot.Array("skeletons");
    std::vector<std::string> skeletonNames;
    std::vector<engine::SkeletonData> skeletons;
    for (const auto& entry : skeletonEntries) {
        // This reference lasts only until the vector grows again, so nothing may be added to
        // skeletons before the end of this pass.
        engine::SkeletonData& skeleton = skeletons.emplace_back();
        skeleton.name = UniqueName(entry, skeletonNames, "skeleton");
        // A fresh list for each skeleton: animation names must differ within one skeleton, but two
        // skeletons may both have an "attack".
        std::vector<std::string> animationNames;
        for (const auto& animation : entry.Array("animations"))
            skeleton.animations.push_back(ReadAnimation(animation, animationNames));
    }

    std::vector<bool> hasLook(skeletons.size(), false);
    std::vector<std::string> lookNames;
    for (const auto& entry : looksRoot.Array("looks")) {
        std::string name = UniqueName(entry, lookNames, "look");
        // UniqueName has already refused a second look of the same name, so no skeleton's look can
        // be overwritten here.
        auto owner = std::find(skeletonNames.begin(), skeletonNames.end(), name);
        if (owner == skeletonNames.end()) entry.Fail("name", "no skeleton " + Quoted(name) + " in " + kSkeletonsFile);
        size_t index = owner - skeletonNames.begin();
        skeletons[index].look = ReadLook(entry);
        hasLook[index] = true;
    }

    SkeletonCatalogue catalogue;
    for (size_t i = 0; i < skeletons.size(); ++i) {
        if (!hasLook[i]) skeletonEntries[i].Fail("", std::string("no look in ") + kLooksFile);
        // Copied first, because the skeleton, its name included, is moved away in the next
        // statement.
        std::string name = skeletons[i].name;
        catalogue.skeletons.emplace(name, std::make_shared<const engine::SkeletonData>(std::move(skeletons[i])));
    }
    return catalogue;
}
