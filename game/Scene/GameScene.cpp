/*
 * Assembles the whole game in two stages. First it registers the templates and creates the
 * projectile and enemy pools; then it creates the scene's objects and hands each manager pointers
 * to the data and to the objects it works with. The board and the interface are built before the
 * game manager, which is created last and ties the data manager, level controller and interface
 * manager together. Most managers hold addresses inside the loaded data rather than owning it.
 */
#include "Scene/GameScene.h"

#include "Scene/BoardTemplates.h"
#include "Scene/CharacterInfoPopupLayout.h"
#include "Scene/HeroTemplates.h"
#include "Scene/DamageNumbersSetup.h"
#include "Scene/DeveloperToolsLayout.h"
#include "Scene/DialoguePopupLayout.h"
#include "Scene/EnemyTemplates.h"
#include "Scene/HealthBarTemplate.h"
#include "Scene/IngameScreenLayout.h"
#include "Scene/InterfaceScene.h"
#include "Scene/LosePopupLayout.h"
#include "Scene/MainScreenLayout.h"
#include "Scene/Palette.h"
#include "Scene/PausePopupLayout.h"
#include "Scene/PowerCardPopupLayout.h"
#include "Scene/ProjectileTemplates.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scene/StatusEffectTemplates.h"
#include "Scene/TowerTemplate.h"
#include "Scene/TutorialLayout.h"
#include "Scene/WinPopupLayout.h"
#include "Scripts/Common/AudioManager.h"
#include "Scripts/FIRhelperBrindle.h"
#include "Scripts/HealthBar.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Camera.h"

using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;

namespace {

// Behind the board and everything that walks toward it.
constexpr int kBackgroundOrder = -20;
// A higher order draws on top: the plate at -10 covers the ground at -20, and both leave the
// orders above them to the pieces.
constexpr int kPlaygroundOrder = -10;
// The health bar's anchor on the board's plate: just above its top edge, so the bar sits on the
// top of the frame.
constexpr glm::vec3 kHealthAnchorOnPlate{0, 0.6f, 0};

GameObject* Create(engine::Scene& scene, const char* name, GameObject* parent = nullptr) {
    return scene.CreateGameObject(name, parent);
}

// The ground around the board, the plate under the tiles, the frame's and the tiles' holders,
// the base's health bar and the wave spawner, and the level controller that uses them.
LevelController* BuildBoard(engine::Scene& scene, engine::Resources& resources) {
    // The board's parts are made before the level controller because it receives pointers to them.
    // The templates it loads must be registered by now.
    GameObject* board = Create(scene, "Board");
    engine::SpriteRenderer* background = AddSprite(
        *board, "Background", MakeSprite({.size = {60, 60}, .color = palette::Background}), {0, 0}, kBackgroundOrder);
    engine::SpriteRenderer* plate =
        AddSprite(*board, "Playground",
                  MakeSprite({.shape = LookShape::RoundedSquare,
                              .size = {1, 1},
                              .color = palette::Playground,
                              .outlineColor = palette::PlateRim,
                              .outlineWidth = 0.02f}),
                  {0, 0}, kPlaygroundOrder);
    // A child of the plate, so its offset is in the plate's own units and follows its scale. The
    // plate is 1 unit tall with its top edge at 0.5, and the anchor sits at 0.6. If the plate were
    // scaled to 6, the edge would be at 3 and the anchor at 3.6.
    GameObject* healthAnchor = Create(scene, "HealthAnchor", &plate->gameObject());
    healthAnchor->transform().SetLocalPosition(kHealthAnchorOnPlate);
    GameObject* walls = Create(scene, "Walls", board);
    GameObject* tiles = Create(scene, "Tiles", board);
    HealthBar* healthBar = BuildHealthBar(*Create(scene, "HealthBar", board));
    // At the scene's root: an enemy's world position is read many times a frame, and each
    // ancestor costs a matrix.
    GameObject* enemies = Create(scene, "Enemies");
    // The spawner itself sits under the board, but the holder it is given for enemies is the
    // separate root object made above.
    auto* spawner = Create(scene, "SpawnEnemy", board)->AddComponentWith<SpawnEnemy>([&](SpawnEnemy& spawnEnemy) {
        spawnEnemy.spawnEnemy = enemies;
    });

    return Create(scene, "LevelController")->AddComponentWith<LevelController>([&](LevelController& controller) {
        // Filled in index order, so position i in the list matches wall template path i.
        for (int i = 0; i < kWallTemplateCount; ++i)
            controller.wallImages.push_back(resources.Load(WallTemplatePath(i)));
        controller.wallsParent = walls;
        controller.tilePrefab = resources.Load(kTileTemplate);
        controller.tileHolder = tiles;
        controller.towerPowerPrefab = resources.Load(kTowerPowerTemplate);
        controller.background = &background->gameObject();
        controller.playground = &plate->gameObject();
        controller.healthAnchor = healthAnchor;
        controller.healthBar = healthBar;
        controller.spawnEnemy = spawner;
    });
}

}  // namespace

// The order of calls matters here. Each pool is created after the templates it holds, hero
// templates after the projectile templates they look up, and the scene's objects after the
// registrations they load from.
void BuildGameScene(engine::Runtime& runtime, const GameData& data) {
    engine::Resources& resources = runtime.resources();
    RegisterBoardTemplates(resources, data);
    RegisterProjectileTemplates(resources, data);
    // Follows the projectile registration directly, since the pool takes its templates from the
    // resources.
    CreateProjectilePool(runtime.pools(), resources);
    // Throws a DataError if a hero's projectile template is not registered yet, so this cannot
    // move above the projectile registration.
    RegisterHeroTemplates(resources, data);
    RegisterTowerTemplate(resources, data);
    RegisterEnemyTemplates(resources, data);
    RegisterPowerCardPopupTemplate(resources);
    // Needs the enemy templates registered above.
    CreateEnemyPool(runtime.pools(), resources, data);
    RegisterStatusEffectTemplates(resources);
    RegisterWinPopupTemplate(resources, data.skeletons.Find("LoadingMascot"));
    RegisterLosePopupTemplate(resources, data.skeletons.Find("LosePopup"));
    RegisterPausePopupTemplate(resources);
    RegisterDialoguePopupTemplate(resources, data.skeletons);
    RegisterCharacterInfoPopupTemplate(resources);
    RegisterIngameScreenTemplate(resources, data.skeletons);
    RegisterMainScreenTemplate(resources);
    RegisterDeveloperToolsTemplates(resources, data.developerPassword);

    engine::Scene& scene = runtime.scene();
    // Kept in a variable because the camera manager further down needs it as its target.
    auto* camera = Create(scene, "Main Camera")->AddComponentWith<engine::Camera>([](engine::Camera& c) {
        c.backgroundColor = palette::Background;
    });
    auto* dataManager = Create(scene, "DataManager")->AddComponentWith<DataManager>([&](DataManager& manager) {
        // The address of the catalogue is stored, so moving or destroying the data while the scene
        // runs would leave the manager with a dangling pointer. The same holds for the other
        // addresses taken below.
        manager.levelContainerSO = &data.levelContainerSO;
        manager.rewardWin = &data.rewardWin;
        manager.itemObjectContainer = &data.itemObjectContainer;
        manager.startCharacters = data.startCharacters;
        manager.dialogues = &data.dialogues;
    });
    Create(scene, "AudioManager")->AddComponentWith<AudioManager>([&](AudioManager& manager) {
        manager.commonSound = &data.audio.commonSound;
        manager.musics = &data.audio.musics;
    });
    Create(scene, "FIRhelperBrindle")->AddComponent<FIRhelperBrindle>();
    CreateDamageNumbers(scene);
    CreateStatusEffectManager(scene, resources);
    Create(scene, "CameraManager")->AddComponentWith<CameraManager>([&](CameraManager& manager) {
        manager.targetCamera = camera;
    });
    LevelController* levelController = BuildBoard(scene, resources);
    // The tutorial and the developer tools both need the interface manager that this returns, so
    // it is built before them.
    UIManager* uiManager = BuildInterface(scene, data.skeletons);
    BuildTutorial(scene, *uiManager, data.skeletons);
    // The tools go on top by being the canvas's last child, so anything added to the canvas at
    // build time belongs above this call. The canvas is dereferenced without a check and must
    // already be set.
    CreateDeveloperTools(resources, uiManager->canvas->gameObject());
    // Created last because it needs the data manager, level controller and interface manager to
    // exist.
    Create(scene, "GameManager")->AddComponentWith<GameManager>([&](GameManager& manager) {
        manager.dataManager = dataManager;
        manager.levelController = levelController;
        manager.uiManager = uiManager;
        manager.powerCardSO = &data.powerCardSO;
        manager.itemPoolDirector = &data.itemPoolDirector;
    });
}
