#pragma once
// One named object pool (the Object Pool pattern). Spawn hands out an active instance of a template,
// reusing one that waits in the pool when there is one; Despawn takes it back: it goes inactive and
// waits under the pool's own scene object (or a given parent) for a later spawn of the same template.
//
// A return ends the instance's life (GameObject::StartNewLife): every handle taken while it was out
// tests empty, and a delayed return scheduled in one life can never pull it back in a later one.
// Nothing else is reset; whoever spawns an instance sets it up again.
//
// A template may have a budget of instances out at once (LimitOut), for effects that are only for
// show: a spawn beyond it first takes back the instance out the longest, as a return would.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"

namespace engine {

class Pool {
public:
    // root: the pool's own scene object.
    Pool(std::string name, GameObject& root);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return name_; }
    // The pool's own scene object, under which returned instances wait; nullptr once destroyed.
    GameObject* gameObject() const { return root_.Get(); }

    // The templates that can be spawned by name. A template must outlive the pool (registered
    // resources do), as templates are told apart by address.
    void AddTemplate(const Template& source);
    // nullptr, with an error line, when the pool holds no template of that name.
    const Template* FindTemplate(std::string_view templateName) const;

    // At most maxOut instances of source out at once, counted from the spawns after the call; 0
    // lifts the budget. A spawn beyond it takes the instance out the longest (its handles test
    // empty, its tweens and delayed return die, it is disabled and enabled again) and hands it
    // out again, keeping its local scale; placed under the parent it had, it becomes its last child.
    void LimitOut(const Template& source, size_t maxOut);

    // An active instance under parent (a root object when none or destroyed), placed in the world at
    // position with rotation; at the origin with no rotation when they are not given.
    // nullptr, with an error line, for a template name the pool does not hold.
    GameObject* Spawn(const Template& source, GameObject* parent = nullptr);
    GameObject* Spawn(std::string_view templateName, GameObject* parent = nullptr);
    GameObject* Spawn(const Template& source, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);
    GameObject* Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation,
                      GameObject* parent = nullptr);

    // Takes an instance back now, under parent (the pool's own object when none or destroyed),
    // keeping its world placement. An instance this pool does not have out (never spawned here, or
    // already back) is left as it is, with an error line; a destroyed one is ignored.
    void Despawn(GameObject* instance, GameObject* parent = nullptr);
    // The same once delay seconds of game time have passed; 0 or less returns it within the call.
    // Dropped when the instance came back by another path or was destroyed meanwhile.
    void Despawn(GameObject* instance, float delay, GameObject* parent = nullptr);

    // Counts the delayed returns down by the frame's scaled time.
    void Update(float scaledDt);

private:
    struct OutInstance {
        Handle<GameObject> object;  // of the life it was spawned into
        const Template* source;
    };
    struct OutBudget {
        size_t maxOut = 0;
        std::deque<Handle<GameObject>> oldestFirst;  // the instances out; one destroyed meanwhile
                                                     // counts until it is the oldest
    };
    struct DelayedReturn {
        Handle<GameObject> instance;
        Handle<GameObject> parent;
        float remaining;
    };

    GameObject* TakeWaiting(const Template& source);
    void ForgetDestroyedOut();
    const OutInstance* FindOut(GameObject* instance) const;
    void ReportNotOut(const GameObject& instance) const;
    // The instance out the longest, its life ended, when the budget is spent; nullptr otherwise.
    GameObject* TakeOldestBeyond(OutBudget& budget);
    void ForgetOut(OutBudget& budget, const GameObject* instance);

    std::string name_;
    Scene& scene_;
    Handle<GameObject> root_;
    std::vector<const Template*> templates_;
    static constexpr size_t kFirstSweep = 64;
    std::unordered_map<const GameObject*, OutInstance> out_;
    size_t sweepAt_ = kFirstSweep;  // the size of out_ that calls for the next sweep
    std::map<const Template*, std::vector<Handle<GameObject>>> waiting_;
    std::vector<DelayedReturn> delayed_;
    std::map<const Template*, OutBudget> budgets_;
};

}  // namespace engine
