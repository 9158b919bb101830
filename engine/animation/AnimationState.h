#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has one current entry and a queue
// behind it; higher tracks layer their motion over lower ones.
//
// Queue rules (AddAnimation, AddEmptyAnimation):
//   - on an empty track the entry starts at once, whatever its delay;
//   - a delay of 0 (or less) takes over when the entry before it ends: the end of its current loop
//     when it loops, its duration otherwise (an empty entry ends at once); a negative delay earlier;
//   - a positive delay counts from the start of the entry before it, cutting it short if need be.
// A non-looping entry that has played out with nothing queued holds its last frame; an empty entry
// brings its track back to the setup pose and, with nothing queued, clears the track on the next
// update. Empty entries last no time. A cleared track leaves the pose where it was.
//
// Update advances time by deltaTime × TimeScale(). Each event key a playing entry passes is raised
// once per pass (so every loop) after all tracks have advanced, so handlers may change animations
// or remove listeners. At time scale 0 nothing moves and nothing is raised.
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class AnimationState {
public:
    using EventHandler = std::function<void(TrackEntry*, const AnimationEvent&)>;

    explicit AnimationState(SkeletonDataPtr data = nullptr) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonDataPtr& data() const { return data_; }
    // Starts over with other data: every track cleared, setup pose, normal speed. Listeners stay.
    void Reset(SkeletonDataPtr data);
    // Forgets the pose every track gave last.
    void SetToSetupPose();

    // The calls below that return an entry return nullptr, with an error line, for a negative
    // track or a name the skeleton does not have.

    // Replaces whatever plays or waits on the track.
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues behind the last entry of the track (see the queue rules above).
    TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The playing entry of a track, or nullptr when the track is empty.
    TrackEntry* GetCurrent(int track) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }

    void Update(float deltaTime);
    // Poses each track by its current entry and layers the tracks, lowest first; a track without
    // an entry gives the pose it gave last.
    void Apply(SkeletonPose& pose);

    Event<TrackEntry*, const AnimationEvent&> onEvent;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        SkeletonPose pose;  // as last applied
    };
    struct RaisedEvent {
        TrackEntry* entry;
        AnimationEvent event;
    };

    Track* TrackAt(int track);
    const Animation* Find(std::string_view animationName) const;
    TrackEntry* Set(int track, const Animation& animation, bool loop, bool empty);
    TrackEntry* Add(int track, const Animation& animation, bool loop, float delay, bool empty);
    void Advance(Track& track, float step, std::vector<RaisedEvent>& raised);
    static void CollectEvents(TrackEntry& entry, float from, float to, std::vector<RaisedEvent>& raised);
    void End(std::unique_ptr<TrackEntry> entry);
    void EndAll(Track& track);

    SkeletonDataPtr data_;
    std::map<int, Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> ended_;  // freed at the next Update
    float timeScale_ = 1;
};

}  // namespace engine
