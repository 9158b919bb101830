#include "Bootstrap.h"

#include "TitleCard.h"
#include "engine/core/Camera.h"

void Bootstrap(engine::Runtime& runtime, const AppConfig& config) {
    runtime.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    runtime.scene().CreateGameObject("Title Card")->AddComponent<TitleCard>();
}
