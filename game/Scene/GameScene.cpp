#include "Scene/GameScene.h"

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/Camera.h"

void BuildGameScene(engine::Runtime& runtime, const GameData& data) {
    engine::Scene& scene = runtime.scene();
    scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    scene.CreateGameObject("DataManager")->AddComponentWith<DataManager>([&](DataManager& manager) {
        manager.levelContainerSO = &data.levelContainerSO;
        manager.rewardWin = &data.rewardWin;
        manager.itemObjectContainer = &data.itemObjectContainer;
        manager.startCharacters = data.startCharacters;
        manager.dialogues = &data.dialogues;
    });
    scene.CreateGameObject("AudioManager")->AddComponentWith<AudioManager>([&](AudioManager& manager) {
        manager.commonSound = &data.audio.commonSound;
        manager.musics = &data.audio.musics;
    });
    scene.CreateGameObject("DebugSystem")->AddComponent<DebugSystem>();
}
