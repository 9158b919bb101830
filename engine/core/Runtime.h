#pragma once
// One running game: the scene and every engine service, stepped frame by frame in a fixed order.
// Exactly one Runtime is current at a time; engine-wide calls (Time, Destroy, the tweens, the pools)
// reach it through Runtime::Current(). Making a Runtime, and ending one, resets all process-wide
// state (static events, manager slots), so tests never see each other.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/DrawList.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/pool/PoolDirectory.h"
#include "engine/routine/AsyncLoop.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/Preferences.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class LiveServices;

class Runtime {
public:
    explicit Runtime(Backend& backend, uint64_t seed = 12345);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // One frame, in this order:
    //   1. clocks advance by realSeconds (scaled by the time scale for game time)
    //   2. input: scheduled events of this frame, then the backend's events
    //   3. fixed steps for the game time gathered so far
    //   4. Start hooks of components that have not started, then every Update
    //   5. frame-stepped routines, then asynchronous routines
    //   6. tweens and delayed calls, then delayed pool returns, then sounds that ran out end
    //      (counted in real time)
    //   7. end of frame: delayed destroys count down, destroyed objects end and are freed
    //   8. drawing: every enabled renderer adds to the draw list, the backend presents it (on one
    //      frame in drawInterval; every frame unless set)
    // Returns false once the backend or the game asked to quit.
    bool Frame(float realSeconds);
    // A long headless run that only plays may draw less often: drawing is most of a frame's cost.
    void SetDrawInterval(int frames) { drawInterval_ = frames < 1 ? 1 : frames; }
    // Draws the frame now: every enabled renderer fills the draw list, the backend presents it.
    void Draw();
    void RequestQuit() { quitRequested_ = true; }

    Scene& scene() { return scene_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    DrawList& drawList() { return drawList_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    TweenManager& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }
    AsyncLoop& async() { return async_; }
    PoolDirectory& pools() { return pools_; }
    Backend& backend() { return backend_; }
    glm::ivec2 ScreenSize() const { return backend_.ScreenSize(); }

    // Where audio sources play: a RecordingAudioOutput (silent) until the app sets another.
    // Replacing it ends every voice of the old one; all voices stop when the runtime ends.
    AudioOutput& audio() { return *audio_; }
    void SetAudioOutput(std::unique_ptr<AudioOutput> output);

    // The persistent data folder (saves, preferences, the device id, the live services' files).
    // Setting it removes what crashed writes left there (FileStore.h) and opens the preference
    // store kept there; until then, and with "", preferences live in memory.
    const std::string& dataFolder() const { return dataFolder_; }
    void SetDataFolder(std::string folder);
    Preferences& preferences() { return preferences_; }
    // Analytics and remote configuration; their continuations run in the asynchronous phase.
    LiveServices& liveServices() { return *liveServices_; }

private:
    Runtime* previous_;
    Backend& backend_;
    Clock clock_;
    Input input_;
    DrawList drawList_;
    Random random_;
    Resources resources_;
    TweenManager tweens_;
    RoutineScheduler routines_;
    AsyncLoop async_;
    PoolDirectory pools_;
    std::unique_ptr<AudioOutput> audio_;
    Scene scene_;  // last: ends first, while the services it may call still exist
    std::string dataFolder_;
    Preferences preferences_;
    std::unique_ptr<LiveServices> liveServices_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    int drawInterval_ = 1;
};

// Shorthands for the current runtime.
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
template <class T>
T* FindFirstActive() {
    return Runtime::Current().scene().FindFirstActive<T>();
}

}  // namespace engine
