#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the way
// from its start value to its end value. Every curve gives exactly 0 at 0 and exactly 1 at 1;
// OutBack overshoots past 1 on the way and settles back.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, OutBack };

// The curve of every tween that is given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// progress is clamped to [0, 1].
float Evaluate(Ease ease, float progress);

}  // namespace engine
