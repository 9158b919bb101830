#pragma once
// Templates: named builders that make a ready object tree, standing in for packaged assets.
// Views, pieces and pooled objects are all made from templates, looked up by resource path
// ("UI/Popups/UIPausePopup") or id. A template also carries data that can be read without
// building it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Scene;

class Template {
public:
    // Fills the freshly made root object, which already bears the template's name.
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder build, nlohmann::json data = {})
        : name_(std::move(name)), build_(std::move(build)), data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    const nlohmann::json& data() const { return data_; }
    // A new instance under parent (a root object when none), at the parent's origin.
    GameObject* Instantiate(Scene& scene, GameObject* parent = nullptr) const;

private:
    std::string name_;
    Builder build_;
    nlohmann::json data_;
};

class Resources {
public:
    // Registering a path again replaces its template.
    const Template& Register(std::string path, Template::Builder build, nlohmann::json data = {});
    // nullptr, with an error line, when nothing is registered under the path.
    const Template* Load(std::string_view path) const;
    bool Contains(std::string_view path) const;
    void Clear() { templates_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

}  // namespace engine
