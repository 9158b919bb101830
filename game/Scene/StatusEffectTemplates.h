#pragma once
// The eight status effects as templates ("StatusEffects/{kind}"), each an effect with its
// particles, and the scene's StatusEffectManager holding them.
#include "Scripts/StatusEffect/StatusEffectManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

void RegisterStatusEffectTemplates(engine::Resources& resources);
Moorland::StatusEffectManager* CreateStatusEffectManager(engine::Scene& scene, const engine::Resources& resources);
