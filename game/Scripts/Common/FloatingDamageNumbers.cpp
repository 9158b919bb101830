/*
 * Finds the style for a damage number by its key and hands it to the spawner together with the
 * text, the target and the critical flag.
 */
#include "Scripts/Common/FloatingDamageNumbers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void FloatingDamageNumbers::Awake() {
    Singleton::Awake();
    if (!spawner) spawner = gameObject().AddComponent<engine::FloatingTextSpawner>();
}

void FloatingDamageNumbers::Show(std::string text, const engine::Transform& target, bool isCritical,
                                 std::string_view styleKey) {
    // The map compares with std::less<>, so the view is looked up without building a string.
    auto style = styles.find(styleKey);
    if (style == styles.end()) {
        engine::Log::Error("No damage-number style \"" + std::string(styleKey) + "\"");
        return;
    }
    if (spawner) spawner->Show(std::move(text), target, isCritical, style->second);
}
