/*
 * Calls one phase method on the listed components in rising serial order. OnActive lists a
 * component at most once: in came_ between passes, in the heap during_ while a pass runs. Run
 * merges came_ into the sorted active_, then visits active_ and during_ in step, closing the gaps
 * left by components that drop out.
 */
#include "engine/core/PhaseList.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"

namespace engine {
namespace {
// The loop reads one component after another, each its own heap block: asking for those a few
// places ahead lets the waits overlap.
constexpr size_t kComponentsAhead = 8;
}  // namespace

void PhaseList::OnActive(Component& c) {
    if (!(c.*own_) || c.*listed_) return;
    c.*listed_ = true;
    if (!passing_) {
        came_.push_back({c.serial_, &c});
        return;
    }
    during_.push_back({c.serial_, &c});
    std::push_heap(during_.begin(), during_.end(), MadeAfter);
}

void PhaseList::MergeCame() {
    if (came_.empty()) return;
    std::sort(came_.begin(), came_.end(), MadeBefore);
    if (active_.empty() || MadeBefore(active_.back(), came_.front())) {  // all made later: appended
        active_.insert(active_.end(), came_.begin(), came_.end());
        came_.clear();
        return;
    }
    merged_.resize(active_.size() + came_.size());
    std::merge(active_.begin(), active_.end(), came_.begin(), came_.end(), merged_.begin(), MadeBefore);
    std::swap(active_, merged_);
    came_.clear();
}

bool PhaseList::Visit(Component& c) {
    if (c.started_ && c.isActiveAndEnabled()) (c.*phase_)();
    bool stays = c.*own_ && c.isActiveAndEnabled();
    // Clearing the flag lets OnActive list the component again once it comes back.
    if (!stays) c.*listed_ = false;
    return stays;
}

// Visits newcomers whose turn falls before limit. With the pass at 5 and entry 8 next, newcomer 7
// is visited now, while 3 waits in came_ for the next pass. A serial equal to reached has had its
// turn, so it waits too.
void PhaseList::VisitCameBefore(uint64_t limit, uint64_t& reached) {
    while (!during_.empty() && during_.front().serial < limit) {
        std::pop_heap(during_.begin(), during_.end(), MadeAfter);
        // Copied and popped before the visit, which may itself push onto during_.
        Entry came = during_.back();
        during_.pop_back();
        // Sorted in by the next pass, unless its visit found it gone inactive or empty.
        bool behind = came.serial > reached;
        if (behind) reached = came.serial;
        if (!behind || Visit(*came.component)) came_.push_back(came);
    }
}

void PhaseList::Run() {
    MergeCame();
    passing_ = true;
    size_t count = active_.size(), kept = 0;
    uint64_t reached = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i + kComponentsAhead < count) __builtin_prefetch(active_[i + kComponentsAhead].component);
        Entry entry = active_[i];
        if (!during_.empty()) VisitCameBefore(entry.serial, reached);
        reached = entry.serial;
        if (Visit(*entry.component)) active_[kept++] = entry;
    }
    // Newcomers made later than the last entry get their turn here, and during_ ends up empty.
    VisitCameBefore(std::numeric_limits<uint64_t>::max(), reached);
    passing_ = false;
    active_.resize(kept);
}

// Must not be called during a pass, since Run indexes active_ up to a count taken at its start.
// Entries hold plain pointers, so it has to come before the dead components are freed.
void PhaseList::ForgetEnded() {
    auto ended = [](const Entry& entry) { return !entry.component->IsAlive(); };
    std::erase_if(active_, ended);
    std::erase_if(came_, ended);
}

}  // namespace engine
