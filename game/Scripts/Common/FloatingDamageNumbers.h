#pragma once
// The scene's damage numbers: shows a text above a target in one of the styles set up with the
// scene, larger and in the style's critical colour for a critical hit.
#include <map>
#include <string>
#include <string_view>

#include "Scripts/Common/Singleton.h"
#include "engine/core/Life.h"
#include "engine/core/Transform.h"
#include "engine/render/FloatingText.h"

class FloatingDamageNumbers : public Singleton<FloatingDamageNumbers> {
public:
    // By style key; set by the scene builder.
    std::map<std::string, engine::FloatingTextStyle, std::less<>> styles;
    // Shows the texts; on this object unless the scene builder gives another.
    engine::Handle<engine::FloatingTextSpawner> spawner;

    // Above where target stands now. An unknown style key shows nothing, with an error line.
    void Show(std::string text, const engine::Transform& target, bool isCritical, std::string_view styleKey);

protected:
    void Awake() override;
};
