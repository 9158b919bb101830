/*
 * Maps track time into the animation: 2.5 s into a 1 s animation gives 0.5 looping, 1 otherwise.
 */
#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    float duration = animation_.duration;
    // fmod by a zero duration would give NaN.
    if (duration <= 0) return 0;
    return loop_ ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration);
}

}  // namespace engine
