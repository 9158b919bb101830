/*
 * Files templates under their paths and builds object trees from them.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject* Template::Instantiate(Scene& scene, GameObject* parent) const {
    GameObject* root = scene.CreateGameObject(name_, parent);
    if (build_) build_(*root);
    return root;
}

const Template& Resources::Register(std::string path, Template::Builder build, nlohmann::json data) {
    // The name is the part after the last slash: "UI/Popups/UIPausePopup" gives "UIPausePopup".
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    auto name = path.substr(path.find_last_of('/') + 1);
    auto& slot = templates_[path];
    // A template registered earlier under this path is freed here, ending pointers Load gave to
    // it.
    slot = std::make_unique<Template>(name, std::move(build), std::move(data));
    return *slot;
}

const Template* Resources::Load(std::string_view path) const {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        Log::Error("Resource not found: " + std::string(path));
        return nullptr;
    }
    return it->second.get();
}

bool Resources::Contains(std::string_view path) const { return templates_.find(path) != templates_.end(); }

}  // namespace engine
