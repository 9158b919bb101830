#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// A destroyed parent would free its new child with it: it counts as none.
GameObject* LiveOrNull(GameObject* object) { return object && object->IsAlive() ? object : nullptr; }
Transform* TransformOf(GameObject* object) { return object ? &object->transform() : nullptr; }
}  // namespace

Pool::Pool(std::string name, GameObject& root) : name_(std::move(name)), scene_(root.scene()), root_(&root) {}

void Pool::AddTemplate(const Template& source) {
    if (std::find(templates_.begin(), templates_.end(), &source) == templates_.end()) templates_.push_back(&source);
}

const Template* Pool::FindTemplate(std::string_view templateName) const {
    for (const Template* source : templates_)
        if (source->name() == templateName) return source;
    Log::Error("Template not found in pool " + name_ + ": " + std::string(templateName));
    return nullptr;
}

void Pool::LimitOut(const Template& source, size_t maxOut) {
    if (maxOut == 0) {
        budgets_.erase(&source);
        return;
    }
    budgets_[&source].maxOut = maxOut;
}

GameObject* Pool::Spawn(const Template& source, GameObject* parent) {
    return Spawn(source, glm::vec3(0), glm::quat(1, 0, 0, 0), parent);
}

GameObject* Pool::Spawn(std::string_view templateName, GameObject* parent) {
    return Spawn(templateName, glm::vec3(0), glm::quat(1, 0, 0, 0), parent);
}

GameObject* Pool::Spawn(std::string_view templateName, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    const Template* source = FindTemplate(templateName);
    return source ? Spawn(*source, position, rotation, parent) : nullptr;
}

GameObject* Pool::Spawn(const Template& source, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    parent = LiveOrNull(parent);
    auto budget = budgets_.find(&source);
    GameObject* instance = budget != budgets_.end() ? TakeOldestBeyond(budget->second) : nullptr;
    if (instance) {
        // Where a return and a spawn would have left it: last under its parent, unless that is
        // the pool's own object, which a return would not have made it leave.
        Transform& placement = instance->transform();
        if (placement.parent() == TransformOf(parent) && parent != root_.Get()) placement.SetAsLastSibling();
        else placement.SetParent(TransformOf(parent), false);
    } else if ((instance = TakeWaiting(source))) {
        instance->transform().SetParent(TransformOf(parent), false);
    } else {
        ForgetDestroyedOut();
        instance = source.Instantiate(scene_, parent);
        instance->SetOwnLife(true);  // parked under another pooled object, it keeps its own life
    }
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    out_[instance] = {Handle<GameObject>(instance), &source};  // before OnEnable, which may return it
    if (budget != budgets_.end()) budget->second.oldestFirst.emplace_back(instance);
    instance->SetActive(true);
    return instance;
}

// Instances destroyed while out leave stale entries behind. Sweeping them only once the table has
// doubled since the last sweep keeps it small without a pass over every instance out at each spawn.
void Pool::ForgetDestroyedOut() {
    if (out_.size() < sweepAt_) return;
    std::erase_if(out_, [](const auto& entry) { return !entry.second.object; });
    sweepAt_ = std::max<size_t>(kFirstSweep, 2 * out_.size());
}

// Ends the life of the instance out the longest as a return would (its hooks see it go inactive),
// but hands it straight on instead of parking it in the pool first: a crowd of hits recycles
// effects many times a frame.
GameObject* Pool::TakeOldestBeyond(OutBudget& budget) {
    auto& out = budget.oldestFirst;
    while (!out.empty() && !out.front()) out.pop_front();
    if (out.size() < budget.maxOut) return nullptr;
    GameObject* oldest = out.front().Get();
    out.pop_front();
    // First, so that an OnDisable that returns it is a second return; the entry itself is kept
    // for the spawn to fill again.
    if (auto entry = out_.find(oldest); entry != out_.end()) entry->second.object.Reset();
    oldest->SetActive(false);
    oldest->StartNewLife();
    return oldest;
}

// Instances go back mostly in the order they came out, so the search ends near the front.
void Pool::ForgetOut(OutBudget& budget, const GameObject* instance) {
    auto& out = budget.oldestFirst;
    auto found = std::find_if(out.begin(), out.end(), [&](const auto& entry) { return entry.Get() == instance; });
    if (found != out.end()) out.erase(found);
}

GameObject* Pool::TakeWaiting(const Template& source) {
    auto found = waiting_.find(&source);
    if (found == waiting_.end()) return nullptr;
    auto& waiting = found->second;
    while (!waiting.empty()) {
        GameObject* instance = waiting.back().Get();
        waiting.pop_back();
        if (instance) return instance;  // skips instances destroyed while they waited
    }
    return nullptr;
}

const Pool::OutInstance* Pool::FindOut(GameObject* instance) const {
    auto found = out_.find(instance);
    // A stale entry may share the address: the handle tells whether it is this life.
    if (found == out_.end() || found->second.object.Get() != instance) return nullptr;
    return &found->second;
}

void Pool::ReportNotOut(const GameObject& instance) const {
    Log::Error("Pool " + name_ + " has not spawned " + instance.name() + ", or it is already despawned");
}

void Pool::Despawn(GameObject* instance, GameObject* parent) {
    if (!LiveOrNull(instance)) return;
    const OutInstance* out = FindOut(instance);
    if (!out) {
        ReportNotOut(*instance);
        return;
    }
    const Template* source = out->source;
    out_.erase(instance);  // first: an OnDisable that returns it again is then a second return
    if (auto budget = budgets_.find(source); budget != budgets_.end()) ForgetOut(budget->second, instance);
    GameObject* home = LiveOrNull(parent) ? parent : root_.Get();
    instance->transform().SetParent(TransformOf(home), true);
    instance->SetActive(false);
    instance->StartNewLife();
    waiting_[source].push_back(Handle<GameObject>(instance));
}

void Pool::Despawn(GameObject* instance, float delay, GameObject* parent) {
    if (delay <= 0) {
        Despawn(instance, parent);
        return;
    }
    if (!LiveOrNull(instance)) return;
    if (!FindOut(instance)) {
        ReportNotOut(*instance);
        return;
    }
    delayed_.push_back({Handle<GameObject>(instance), Handle<GameObject>(parent), delay});
}

void Pool::Update(float scaledDt) {
    // Returns scheduled by the hooks of this pass start counting next frame.
    size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedReturn& entry = delayed_[i];
        if (!entry.instance) continue;  // came back meanwhile, or destroyed
        entry.remaining -= scaledDt;
        if (entry.remaining > 0) continue;
        GameObject* instance = entry.instance.Get();
        GameObject* parent = entry.parent.Get();
        entry.instance.Reset();
        Despawn(instance, parent);  // may add entries: entry is not touched after this
    }
    std::erase_if(delayed_, [](const DelayedReturn& entry) { return !entry.instance; });
}

}  // namespace engine
