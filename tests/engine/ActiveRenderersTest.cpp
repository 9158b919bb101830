#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

// Notes in the frame's order that it was drawn.
struct Marker : Renderer {
    std::vector<const Marker*>* drawn = nullptr;
    void Draw(DrawContext&) override { drawn->push_back(this); }
    void MakeIdle(bool idle) { SetIdle(idle); }
};

struct Crowd {
    TestRuntime t;
    std::vector<const Marker*> drawn;
    std::vector<Marker*> made;  // in creation order; destroyed ones stay, as nullptr
    std::vector<bool> idle;

    Marker* Add(GameObject* parent) {
        GameObject* object = t.scene().CreateGameObject("m", parent);
        made.push_back(object->AddComponentWith<Marker>([&](Marker& m) { m.drawn = &drawn; }));
        idle.push_back(false);
        return made.back();
    }

    // Every renderer that should be drawn, in creation order, worked out from each one's state.
    std::vector<const Marker*> Expected() const {
        std::vector<const Marker*> expected;
        for (size_t i = 0; i < made.size(); ++i)
            if (made[i] && made[i]->isActiveAndEnabled() && !idle[i]) expected.push_back(made[i]);
        return expected;
    }

    std::vector<const Marker*> Listed() {
        std::vector<const Marker*> listed;
        for (const Renderer* renderer : t.scene().activeRenderers()) listed.push_back(static_cast<const Marker*>(renderer));
        return listed;
    }
};

}  // namespace

// Renderers come and go many times between reads of the list (turned off and on, their objects
// hidden and shown, moved under hidden parents, idle, destroyed, new ones made): the list read, and
// the order the frame draws in, must always be the drawing renderers in creation order.
TEST(ActiveRenderers, FollowEveryComingAndGoingInCreationOrder) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        Crowd crowd;
        std::mt19937 random(seed);
        auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
        GameObject* hidden = crowd.t.scene().CreateGameObject("hidden");
        hidden->SetActive(false);
        for (int i = 0; i < 40; ++i) crowd.Add(nullptr);
        for (int step = 0; step < 3000; ++step) {
            size_t i = pick(crowd.made.size());
            Marker* m = crowd.made[i];
            switch (pick(9)) {
                case 0:
                    if (m) m->gameObject().SetActive(!m->gameObject().activeSelf());
                    break;
                case 1:
                    if (m) m->SetEnabled(!m->enabled());
                    break;
                case 2:
                    if (m) m->MakeIdle(crowd.idle[i] = !crowd.idle[i]);
                    break;
                case 3:
                    if (m) m->transform().SetParent(pick(2) ? &hidden->transform() : nullptr);
                    break;
                case 4:
                    if (m) Destroy(&m->gameObject());
                    for (Marker*& made : crowd.made)  // its children go with it
                        if (made && !made->IsAlive()) made = nullptr;
                    break;
                case 5:
                    crowd.Add(m && pick(2) ? &m->gameObject() : nullptr);
                    break;
                case 6:
                    ASSERT_EQ(crowd.Listed(), crowd.Expected()) << "seed " << seed << ", step " << step;
                    break;
                default:
                    if (pick(4) > 0) break;
                    crowd.drawn.clear();
                    crowd.t.Step();
                    ASSERT_EQ(crowd.drawn, crowd.Expected()) << "seed " << seed << ", step " << step;
            }
        }
    }
}
