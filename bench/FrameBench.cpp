// One frame of a busy scene: many components updating, many tweens running.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    // Scaling by the frame's delta time makes the angle grow by 90 for each second, however long a
    // frame is.
    void Update() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

// The first argument is the number of components and the second the number of tweens, shared out
// over the objects in turn. At least one component is needed, as the turn is taken modulo the
// object count.
void BM_FrameWithComponentsAndTweens(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    engine::HeadlessBackend backend;
    engine::Runtime runtime(backend);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < components; ++i) {
        engine::GameObject* object = runtime.scene().CreateGameObject("spinner");
        object->AddComponent<Spinner>();
        objects.push_back(object);
    }
    // Tweens long enough to stay alive for the whole run.
    for (int i = 0; i < tweens; ++i)
        engine::Tweens::Move(objects[i % objects.size()]->transform(), glm::vec3(i, 1, 0), 1e6f);
    // This untimed frame keeps whatever only the first frame has to do out of the measurement.
    runtime.Frame(1.0f / 60.0f);
    for (auto _ : state) runtime.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithComponentsAndTweens)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
