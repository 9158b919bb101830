#pragma once
// Base of the scene managers: one manager of each kind, reachable from everywhere through Instance().
// T is the manager class itself (class GameManager : public Singleton<GameManager>).
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

template <class T>
class Singleton : public engine::Component {
public:
    // The registered manager. When there is none, or it has been destroyed, the first active T in
    // the scene (creation order) is looked up and kept; with none there, logs an error and returns
    // nullptr.
    static T* Instance() {
        engine::Handle<T>& slot = instance();
        if (!slot) slot = engine::Runtime::Current().scene().FindFirstActive<T>();
        if (!slot) {
            engine::Log::Error("Instance doesn't exist");
            return nullptr;
        }
        return slot.Get();
    }

protected:
    // Registers this manager; one created later takes the slot over. Overrides call this first.
    void Awake() override { instance() = dynamic_cast<T*>(this); }

private:
    // One slot per manager type. A weak handle, so a destroyed manager counts as missing; emptied
    // on every statics reset, so each runtime starts without managers.
    static engine::Handle<T>& instance() {
        static engine::Handle<T> slot;
        static const int resetId = engine::statics::RegisterReset([] { slot.Reset(); });
        (void)resetId;
        return slot;
    }
};
