#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr int kPointer = 0;  // the mouse button, which a touch also drives
// A release this soon after the press that lifted a hero is a tap on it.
constexpr float kTapSeconds = 0.2f;

// The layers of a piece in the hand start here, above the interface's canvas, so the card row
// and the trash can it is dragged across never hide it.
constexpr int kHandLayer = engine::Canvas::kBaseLayer + 100;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

const engine::Input& Pointer() { return engine::Runtime::Current().input(); }

glm::vec2 PointerScreenPosition() { return Pointer().MousePosition(); }

glm::vec2 PointerWorldPosition() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return PointerScreenPosition();
    return glm::vec2(camera->ScreenToWorldPoint(PointerScreenPosition(), engine::Runtime::Current().ScreenSize()));
}

Coordinate CellOf(glm::vec2 world) {
    return {LevelController::RoundToInt(world.x), LevelController::RoundToInt(world.y)};
}

float Now() { return static_cast<float>(engine::Time::GameTime()); }

// Levels up the piece on the board when the dragged one is its equal: two heroes or two
// connector parts that pass the board piece's merge rule.
bool Merge(ISelectableObject& held, ISelectableObject& dragged) {
    auto* heldHero = dynamic_cast<Character*>(&held);
    auto* draggedHero = dynamic_cast<Character*>(&dragged);
    if (heldHero && draggedHero && heldHero->CheckMerge(*draggedHero)) {
        heldHero->LevelUp();
        return true;
    }
    auto* heldPart = dynamic_cast<ConnectorPart*>(&held);
    auto* draggedPart = dynamic_cast<ConnectorPart*>(&dragged);
    if (heldPart && draggedPart && heldPart->CheckMerge(*draggedPart)) {
        heldPart->LevelUp();
        return true;
    }
    return false;
}

}  // namespace

void LevelController::Update() {
    if (!isReady || levelState() != ELevelState::Prepare) return;
    HandleSelect();
    HandlePlacement();
}

void LevelController::HandleSelect() {
    const engine::Input& input = Pointer();
    // Only a press or a release does anything here; the raycast is asked only then.
    if (!input.GetMouseButtonDown(kPointer) && !input.GetMouseButtonUp(kPointer)) return;
    if (IsPointerOverUIObject()) return;
    if (input.GetMouseButtonDown(kPointer)) {
        if (currentObject) return;
        clickTimer = Now();
        if (TileObject* tile = GetTileObject(CellOf(PointerWorldPosition()))) {
            tileSelected = tile;
            ISelectableObject* piece = tile->GetSelectable();
            tile->SetObject(nullptr);
            if (piece) {
                canSell = true;
                // The price the sale would really pay.
                if (ingameScreen) ingameScreen->SetSellPriceText(true, piece->GetPriceSell());
                CallBackPlacement.Clear();
                CallBackPlacement.Add([this, lifted = SelectableHandle(piece)](bool placed) {
                    if (!placed && tileSelected && lifted) tileSelected->SetObject(lifted.Get());
                });
                currentObject = piece;
                TakeInHand(*piece);
            }
        }
    }
    // Only a hero lifted off the board by this very press is tapped: a drag from the card row, or
    // one that follows a press elsewhere, is never a tap.
    if (input.GetMouseButtonUp(kPointer) && currentObject && canSell && Now() - clickTimer < kTapSeconds) {
        clickTimer = Now();
        if (auto* hero = dynamic_cast<Character*>(currentObject.Get())) {
            if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UICharacterInfoPopup>(nullptr)->SetInfo(*hero);
        }
    }
}

void LevelController::HandlePlacement() {
    ISelectableObject* piece = currentObject.Get();
    if (!piece) return;
    glm::vec2 world = PointerWorldPosition();
    piece->transform().SetPosition({world.x, world.y, 0});

    if (TileObject* tile = GetTileObject(CellOf(world))) {
        if (currentTile && currentTile.Get() != tile) currentTile->EnableHighlight(false);
        currentTile = tile;
        tile->EnableHighlight(true);
    } else {
        if (currentTile) currentTile->EnableHighlight(false);
        currentTile = nullptr;
    }
    bool fits = currentTile && !currentTile->GetSelectable() && !currentTile->isOccupied;
    piece->SetColor(fits ? kGreen : kRed);

    if (Pointer().GetMouseButton(kPointer)) return;
    Drop(*piece);
}

void LevelController::Drop(ISelectableObject& piece) {
    // The piece may be destroyed below (a merge, a sale, or a card taking its piece back); from
    // then on it is reached only through this handle, which tests empty once it is gone.
    SelectableHandle dragged(&piece);
    PutOutOfHand();
    if (ingameScreen) ingameScreen->SetSellPriceText(false, 0);

    bool sold = false;
    if (ingameScreen && ingameScreen->IsMouseOnTrash(PointerScreenPosition()) && canSell) {
        if (tileSelected) tileSelected->SetObject(nullptr);
        AddGold(piece.GetPriceSell());
        engine::Destroy(&piece.transform().gameObject());
        sold = true;
    } else if (!currentTile) {
        TellPlacement(false);
    } else {
        TileObject& tile = *currentTile;
        if (ISelectableObject* held = tile.GetSelectable()) {
            bool merged = Merge(*held, piece);
            if (merged) engine::Destroy(&piece.transform().gameObject());
            TellPlacement(merged);
        } else if (tile.isOccupied) {
            TellPlacement(false);
        } else {
            tile.SetObject(&piece);
            TellPlacement(true);
        }
        if (currentTile) currentTile->EnableHighlight(false);
    }
    if (!sold && dragged) dragged.Get()->SetColor(kWhite);

    OnBoardChanged.RaiseIfSubscribed();
    currentObject = nullptr;
    CallBackPlacement.Clear();
    canSell = false;
}

void LevelController::TellPlacement(bool placed) { CallBackPlacement.RaiseIfSubscribed(placed); }

void LevelController::SelectPlacementObject(ISelectableObject* selectableObject, std::function<void(bool)> callback) {
    PutOutOfHand();
    currentObject = selectableObject;
    if (selectableObject) TakeInHand(*selectableObject);
    CallBackPlacement.Clear();
    if (callback) CallBackPlacement.Add(std::move(callback));
}

void LevelController::TakeInHand(ISelectableObject& piece) {
    for (engine::Renderer* renderer : piece.transform().gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        handLayers_.emplace_back(renderer, renderer->sortingLayer);
        renderer->sortingLayer += kHandLayer;
    }
}

void LevelController::PutOutOfHand() {
    for (auto& [renderer, layer] : handLayers_)
        if (renderer) renderer->sortingLayer = layer;
    handLayers_.clear();
}

bool LevelController::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverUI(PointerScreenPosition());
}

int LevelController::RoundToInt(float value) {
    double lower = std::floor(static_cast<double>(value));
    double distance = static_cast<double>(value) - lower;  // from the integer below, 0 <= distance < 1
    double tolerance = std::max(1e-6 * std::max(0.5, distance), 8.0 * std::numeric_limits<float>::denorm_min());
    bool atHalf = std::abs(distance - 0.5) <= tolerance;
    return static_cast<int>(atHalf || distance > 0.5 ? lower + 1 : lower);
}
