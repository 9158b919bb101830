#pragma once
// The in-game screen over a small board of the game's scene, driven by the pointer: a 4 x 3 board
// with one tower on its top right cell (PlacementScene), the screen and its card row as the
// template lays them out, and helpers to press what the player sees.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/ui/RectTransform.h"
#include "support/PlacementScene.h"
#include "support/Pointer.h"

namespace testing_support {

struct HudScene : PlacementScene {
    // Below the board's frame and above the card row: no tile and no control.
    static constexpr glm::vec2 kBelowTheBoard{1.5f, -2.5f};

    explicit HudScene(int storedLevel = 2, glm::ivec2 screenSize = {540, 960}) {
        run.t.backend.SetScreenSize(screenSize);
        BuildBoard(storedLevel);
    }

    UIIngameScreen& screen() { return *level().ingameScreen; }
    UICardPanel& row() { return *screen().cardPanel; }
    UICardDisplay& Card(size_t index) { return *row().listCard.at(index); }
    int gold() { return level().gold(); }
    void SetGold(int gold) { level().AddGold(gold - level().gold()); }

    const CharacterObjectSO* Hero(int id) { return &HeroDefinition(id); }
    const ConnectorObjectSO* Connector(int id) { return &ConnectorDefinition(id); }
    void Deal(const std::vector<const ItemIngameSO*>& items) { screen().SetCard(items); }

    glm::vec2 Cell(glm::ivec2 cell) { return ScreenOf(glm::vec2(cell)); }
    // Pressed, then released a frame later, where the control is drawn.
    void Tap(const engine::Component& control) {
        Press(ScreenCentreOf(control));
        Release(ScreenCentreOf(control));
    }
    // Presses a card's face and carries the pointer to `to`, where it is released.
    void DragCard(size_t card, glm::vec2 to) {
        glm::vec2 from = ScreenCentreOf(*Card(card).holder->GetComponent<engine::RectTransform>());
        Press(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        Release(to);
    }
};

}  // namespace testing_support
