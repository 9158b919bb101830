#pragma once
// The lumberjack's shots: a log rolling along the ground, banded in the hero's colour, and the
// thorn trap it drops, registered apart as "Projectiles/Thorn" so the pool "Projectile" holds it.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/pool/Pool.h"

inline constexpr std::string_view kThornTemplatePath = "Projectiles/Thorn";

// The log's parts; its thorns come from the template registered by RegisterThornTemplate.
engine::Template::Builder MakeLog(engine::Color colour);
void RegisterThornTemplate(engine::Resources& resources);
void AddThornTemplate(engine::Pool& pool, const engine::Resources& resources);
