/*
 * Advances the entries of each track through time, hands over from one to the next, and turns the
 * playing entry into a pose. Set and Add place entries on a track, Update moves them on and raises
 * the event keys they passed, and Apply reads the resulting times without changing them. An entry
 * that ends is parked in ended_ rather than destroyed, so a pointer to it stays usable until the
 * next Update begins. Tracks sit in an ordered map, which is what makes Apply layer them from the
 * lowest number up.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
const Animation& EmptyAnimation() {
    static const Animation empty{"<empty>", 0, {}, Motion::None};
    return empty;
}

// Where, in the track time of `last`, an entry queued behind it with delay 0 takes over.
float EndOf(const TrackEntry& last) {
    if (last.IsEmptyAnimation()) return 0;
    float duration = last.animation().duration;
    // With no length to wait for, the next entry takes over at the time already reached.
    if (duration <= 0) return last.trackTime();
    // The end of the loop under way: with a duration of 2 and a track time of 5 this gives 2 * (1
    // + 2) = 6.
    if (last.loop()) return duration * (1 + std::floor(last.trackTime() / duration));
    // An entry already holding its last frame hands over now, not at a moment in its past.
    return std::max(duration, last.trackTime());
}

float PhaseOf(const TrackEntry& entry) {
    float duration = entry.animation().duration;
    return duration > 0 ? entry.animationTime() / duration : 0;
}
}  // namespace

void AnimationState::Reset(SkeletonDataPtr data) {
    // Clearing first moves the entries to ended_; dropping the map alone would destroy them while
    // callers may still hold pointers. The map is then emptied to forget the poses as well.
    ClearTracks();
    tracks_.clear();
    data_ = std::move(data);
    timeScale_ = 1;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    return Set(track, animation, loop, false);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const Animation* animation = Find(animationName);
    return animation ? Set(track, *animation, loop, false) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    return Add(track, animation, loop, delay, false);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    const Animation* animation = Find(animationName);
    return animation ? Add(track, *animation, loop, delay, false) : nullptr;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* entry = Set(track, EmptyAnimation(), false, true);
    if (entry) entry->mixDuration = mixDuration;
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry* entry = Add(track, EmptyAnimation(), false, delay, true);
    if (entry) entry->mixDuration = mixDuration;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    // Looked up with find, so clearing an unused track does not create it. The track itself stays
    // in the map and keeps its last pose.
    auto it = tracks_.find(track);
    if (it != tracks_.end()) EndAll(it->second);
}

void AnimationState::ClearTracks() {
    for (auto& [index, track] : tracks_) EndAll(track);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

void AnimationState::Update(float deltaTime) {
    // Frees what ended before this call, even when the step turns out to be 0. Entries that end
    // below, or in a handler, last until the next call, so the pointers in the raised events hold.
    ended_.clear();
    float step = deltaTime * timeScale_;
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(step > 0)) return;
    std::vector<RaisedEvent> raised;
    for (auto& [index, track] : tracks_) Advance(track, step, raised);
    for (const auto& r : raised) onEvent.Raise(r.entry, r.event);
}

void AnimationState::SetToSetupPose() {
    for (auto& [index, track] : tracks_) track.pose = SkeletonPose{};
}

void AnimationState::Apply(SkeletonPose& pose) {
    pose = SkeletonPose{};
    for (auto& [index, track] : tracks_) {
        if (const TrackEntry* entry = track.current.get())
            track.pose = PoseOf(entry->animation().motion, PhaseOf(*entry), entry->animation().StrikePhase());  // the empty animation: setup
        pose.Add(track.pose);
    }
}

AnimationState::Track* AnimationState::TrackAt(int track) {
    if (track < 0) {
        Log::Error("AnimationState: no track " + std::to_string(track));
        return nullptr;
    }
    // Creates the track on first use. Map elements do not move when others are added, so the
    // pointer stays good.
    return &tracks_[track];
}

const Animation* AnimationState::Find(std::string_view animationName) const {
    const Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation)
        Log::Error("AnimationState: animation not found: \"" + std::string(animationName) + "\" in skeleton \"" +
                   (data_ ? data_->name : std::string()) + "\"");
    return animation;
}

TrackEntry* AnimationState::Set(int track, const Animation& animation, bool loop, bool empty) {
    Track* t = TrackAt(track);
    if (!t) return nullptr;
    EndAll(*t);
    t->current.reset(new TrackEntry(track, animation, loop, empty));
    return t->current.get();
}

TrackEntry* AnimationState::Add(int track, const Animation& animation, bool loop, float delay, bool empty) {
    Track* t = TrackAt(track);
    if (!t) return nullptr;
    std::unique_ptr<TrackEntry> entry(new TrackEntry(track, animation, loop, empty));
    entry->delay_ = delay;
    TrackEntry* added = entry.get();
    // Nothing to wait for, so the entry becomes current at once and its delay plays no part.
    if (!t->current) {
        t->current = std::move(entry);
        return added;
    }
    const TrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
    // From here on delay_ is a time on the previous entry's own clock. Behind an entry of duration
    // 2 that does not loop and is still playing, a delay of -0.5 becomes 1.5.
    if (delay <= 0) entry->delay_ = EndOf(last) + delay;
    t->queue.push_back(std::move(entry));
    return added;
}

// Spends the step on the current entry and carries what is left over to the next, so no time is
// lost at a handover. With the current entry at 1.8, the next due at 2.0 and a step of 0.5, the
// first runs to 2.0 and the second starts with 0.3.
void AnimationState::Advance(Track& track, float step, std::vector<RaisedEvent>& raised) {
    float remaining = step;
    while (track.current) {
        TrackEntry& current = *track.current;
        float from = current.trackTime_;
        float to = from + remaining;
        bool ends = !track.queue.empty() || current.IsEmptyAnimation();
        // A takeover time that has already gone by means now; without the max the track time would
        // run backwards.
        float endsAt = track.queue.empty() ? from : std::max(track.queue.front()->delay_, from);
        // A handover falling exactly on the end of the step happens within it. The new entry then
        // gets a step of 0, which still raises its keys at time 0.
        if (!ends || endsAt > to) {
            CollectEvents(current, from, to, raised);
            current.trackTime_ = to;
            return;
        }
        CollectEvents(current, from, endsAt, raised);
        current.trackTime_ = endsAt;
        remaining = to - endsAt;
        End(std::move(track.current));
        if (!track.queue.empty()) {
            track.current = std::move(track.queue.front());
            track.queue.pop_front();
        }
    }
}

void AnimationState::CollectEvents(TrackEntry& entry, float from, float to, std::vector<RaisedEvent>& raised) {
    // The first span includes its start so that a key at time 0 is raised. Later spans leave it
    // out, because the span before already included that moment as its end.
    bool fromIncluded = !entry.eventsStarted_;
    entry.eventsStarted_ = true;
    const Animation& animation = entry.animation_;
    if (animation.events.empty()) return;
    auto passes = [&](float time) { return (fromIncluded ? time >= from : time > from) && time <= to; };
    float duration = animation.duration;
    // Track time runs on past the duration here, so each key is met at most once.
    if (!entry.loop_ || duration <= 0) {
        for (const auto& key : animation.events)
            if (passes(key.time)) raised.push_back({&entry, key});
        return;
    }
    // Checks each loop the span touches. With a duration of 1 and a key at 0.25, going from 0.9 to
    // 2.3 raises it at 1.25 and 2.25.
    for (float cycle = std::floor(from / duration); cycle * duration <= to; ++cycle)
        for (const auto& key : animation.events)
            if (passes(cycle * duration + key.time)) raised.push_back({&entry, key});
}

void AnimationState::End(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    entry->End();
    ended_.push_back(std::move(entry));
}

void AnimationState::EndAll(Track& track) {
    End(std::move(track.current));
    for (auto& queued : track.queue) End(std::move(queued));
    track.queue.clear();
}

}  // namespace engine
