#pragma once
// Stateless helpers for lists, object trees, facing, the pointer and horizontal scroll views.
#include <cstddef>
#include <functional>
#include <random>
#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
class RectTransform;
class ScrollRect;
}  // namespace engine

class StaticFunction {
public:
    // Fisher-Yates from the end, on a generator of its own so the shared random sequence is untouched.
    template <typename List>
    static void Shuffle(List& list) {
        std::mt19937 generator = FreshGenerator();
        std::size_t n = list.size();
        while (n > 1) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // swapCount swaps of two independently drawn positions (which may coincide). An empty list is
    // left alone whatever the count: there is nothing to draw from.
    template <typename List>
    static void SwapRandomElements(List& list, int swapCount) {
        if (swapCount < 1 || list.size() == 0) return;
        std::mt19937 generator = FreshGenerator();
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        for (int i = 0; i < swapCount; ++i) {
            auto a = index(generator);
            auto b = index(generator);
            std::swap(list[a], list[b]);
        }
    }

    // Whether an interface element lies under the mouse pointer.
    static bool IsPointerOverUIObject();
    // Sets the layer of the object and of all its descendants, each before its children.
    static void ChangeLayerRecursive(engine::Transform& targetTransform, int newLayer);
    // The parent rotation that would turn child's forward axis toward target in the x-z plane;
    // changes nothing.
    static glm::quat RotateParentToTarget(const engine::Transform& parent, const engine::Transform& child,
                                          const engine::Transform& target);
    // Scrolls a horizontal scroll view so targetItem sits at the viewport's centre, kept within the
    // content; tweened over timeDelay when above 0.01 s, else at once.
    static void ScrollToIndex(const engine::RectTransform& targetItem, engine::ScrollRect& scrollRect, float timeDelay,
                              std::function<void()> onComplete = {});
    // Screen height over width, less 16/9: zero on a 9:16 portrait screen, and on a screen of no width.
    static float DistanceRatioScreen();

private:
    static std::mt19937 FreshGenerator();
};
