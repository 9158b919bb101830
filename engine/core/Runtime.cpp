#include "engine/core/Runtime.h"

#include <cassert>

#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Renderer.h"
#include "engine/core/Statics.h"
#include "engine/services/FileStore.h"
#include "engine/services/live/LiveServices.h"

namespace engine {
namespace {
Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime(Backend& backend, uint64_t seed)
    : previous_(current), backend_(backend), random_(seed), audio_(std::make_unique<RecordingAudioOutput>()),
      liveServices_(std::make_unique<LiveServices>()) {
    statics::ResetAll();
    current = this;
}

Runtime::~Runtime() {
    scene_.Clear();
    routines_.Clear();
    async_.Clear();
    tweens_.Clear();
    pools_.Clear();
    audio_->StopAll();
    statics::ResetAll();
    current = previous_;
}

Runtime& Runtime::Current() {
    assert(current && "no Runtime is running");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

bool Runtime::Frame(float realSeconds) {
    clock_.BeginFrame(realSeconds);

    input_.BeginFrame(clock_.frameCount);
    if (!backend_.PollInput(input_)) quitRequested_ = true;

    fixedAccumulator_ += clock_.deltaTime;
    for (int steps = 0; fixedAccumulator_ >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame; ++steps) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        scene_.RunFixedUpdates();
    }
    if (fixedAccumulator_ >= clock_.fixedDeltaTime) fixedAccumulator_ = 0;  // too far behind: drop the rest

    scene_.RunStarts();
    scene_.RunUpdates();

    routines_.Step();
    async_.Step();

    tweens_.Update(clock_.deltaTime, clock_.unscaledDeltaTime);
    pools_.Update(clock_.deltaTime);
    audio_->Update(clock_.unscaledDeltaTime);

    scene_.EndFrame(clock_.deltaTime);

    if (clock_.frameCount % drawInterval_ == 0) Draw();
    return !quitRequested_;
}

void Runtime::Draw() {
    drawList_.Clear();
    DrawContext context{drawList_, Camera::main(), backend_.ScreenSize()};
    const auto& renderers = scene_.activeRenderers();
    // A crowd's drawing waits mostly on memory: each renderer, its object's placement and the
    // placement above it (read to work out a moved object's world matrix) lie apart in the heap.
    // Each is asked for a few renderers ahead, so that it is on its way while those before it draw.
    constexpr size_t kAhead = 4;
    constexpr size_t kRendererBytes = 192;  // what the renderers read of themselves to draw
    const size_t count = renderers.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 3 * kAhead < count) PrefetchBytes(renderers[i + 3 * kAhead], kRendererBytes);
        if (i + 2 * kAhead < count)
            PrefetchBytes(&renderers[i + 2 * kAhead]->gameObject().transform(), Transform::kDrawnBytes);
        if (i + kAhead < count)
            if (const Transform* above = renderers[i + kAhead]->gameObject().transform().parent())
                PrefetchBytes(above, Transform::kDrawnBytes);
        if (renderers[i]->isActiveAndEnabled()) renderers[i]->Draw(context);
    }
    backend_.Present(drawList_);
}

void Runtime::SetAudioOutput(std::unique_ptr<AudioOutput> output) {
    assert(output && "the runtime always has an audio output");
    audio_->StopAll();
    audio_ = std::move(output);
}

void Runtime::SetDataFolder(std::string folder) {
    dataFolder_ = std::move(folder);
    if (!dataFolder_.empty()) {
        files::EnsureFolder(dataFolder_);
        if (int swept = files::SweepStaleTemporaryFiles(dataFolder_))
            Log::Info("Removed " + std::to_string(swept) + " temporary file(s) of interrupted writes from " + dataFolder_);
    }
    // Without a folder the preferences live in memory; nothing goes to the working folder.
    preferences_ = Preferences(dataFolder_.empty() ? std::string() : files::Join(dataFolder_, "preferences.json"));
    liveServices_->SetDataFolder(dataFolder_);
}

GameObject* CreateGameObject(std::string name, GameObject* parent) {
    return Runtime::Current().scene().CreateGameObject(std::move(name), parent);
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
    return source.Instantiate(Runtime::Current().scene(), parent);
}

void Destroy(GameObject* object, float delay) { Runtime::Current().scene().Destroy(object, delay); }
void Destroy(Component* component, float delay) { Runtime::Current().scene().Destroy(component, delay); }

}  // namespace engine
