#pragma once
// The tween of any value reached through a getter and a setter: float, int, glm::vec2/3/4 and
// Color (see Lerp.h). The start value is read when the tween sets off, after its delay. The getter
// and setter are called only while the tween is active, so link the tween (SetLink) to whatever
// they reach into.
#include <functional>
#include <utility>

#include "engine/tween/Lerp.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T to, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    void Begin() override { from_ = get_(); }
    void Apply(float easedProgress) override { set_(Lerp(from_, to_, easedProgress)); }

    Getter get_;
    Setter set_;
    T from_{};
    T to_;
};

}  // namespace engine
