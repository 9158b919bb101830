// The power-card rules: the experience thresholds, which cards can be offered, what taking one
// does, and the values a card gives now and when taken next.
#include <algorithm>

#include "Scripts/Character/Character.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "engine/core/Runtime.h"

namespace {
// The power bonus the buff card gives a hero's tile.
constexpr int kBuffGunBonus = 100;
}  // namespace

// With the default table, level 1 needs 100, level 3 needs 400 and level 10 needs 51200. Levels
// outside the table, such as 0 or 11, get 100.
int GameManager::GetExpToLevelUp(int level) const {
    if (level >= 1 && level <= static_cast<int>(ExpToLevelUp.size())) return ExpToLevelUp[level - 1];
    return 100;
}

void GameManager::ShowPowerCardPopup() {
    if (powerCardChoiceOpen_) {
        // Three level-ups in a row open one choice and leave 2 waiting; each close then takes one
        // off.
        ++pendingPowerCardChoices_;
        return;
    }
    if (!OpenPowerCardChoice()) EnemyTracker::UpdateExpFill();
}

bool GameManager::OpenPowerCardChoice() {
    // A popup with no card to tap could never close, and the game would stay paused for good: such
    // a level-up passes without a choice.
    if (GetAvailablePowerCards().empty()) return false;
    // Set before the popup is shown, so a level-up arriving from here on is counted as waiting
    // instead of opening a second popup.
    powerCardChoiceOpen_ = true;
    engine::Handle<GameManager> self(this);
    UIPowerCardPopup* popup = UIManager::Instance()->ShowPopup<UIPowerCardPopup>([self] {
        if (self) self->ClosePowerCardChoice();
    });
    // Offered only now, so a waiting choice sees the cards the earlier one took.
    popup->Initialize();
    PauseGame();
    return true;
}

// Runs when the popup closes and either hands over to the next waiting choice or ends the pause.
// The bar is redrawn only at the end of the chain.
void GameManager::ClosePowerCardChoice() {
    // Cleared first, because ResumeGame does nothing while it is set; OpenPowerCardChoice sets it
    // again if another choice follows.
    powerCardChoiceOpen_ = false;
    if (pendingPowerCardChoices_ > 0) {
        --pendingPowerCardChoices_;
        if (OpenPowerCardChoice()) return;
        // Nothing is left to offer to the level-ups still waiting either.
        pendingPowerCardChoices_ = 0;
    }
    // If the pause popup is open as well, this leaves the game paused and closing that popup
    // resumes it.
    ResumeGame();
    EnemyTracker::UpdateExpFill();
}

std::vector<PowerCardInfo> GameManager::GetAvailablePowerCards() const {
    std::vector<PowerCardInfo> available;
    if (!powerCardSO) return available;
    LevelController* level = LevelController::Instance();
    for (const PowerCardInfo& card : powerCardSO->powerCardInfos) {
        // A card with 3 values is offered at levels 0, 1 and 2 and dropped at 3. Cards without a
        // level count as 0, so this drops them only when their value list is empty.
        if (GetPowerCardLevel(card.powerCardType) >= static_cast<int>(card.powerCardValues.size())) continue;
        // Inside this switch, continue skips the card in the surrounding loop, while break lets it
        // through to the push below.
        switch (card.powerCardType) {
            case PowerCardType::RandomUpgradeGun:
                // RandomUpgradeGun and BuffGun do nothing without a target, so offering them then
                // would waste the choice.
                if (level->GetCharacters().empty()) continue;
                break;
            case PowerCardType::BuffGun:
                if (level->GetTileObjects().empty()) continue;
                break;
            case PowerCardType::RecyclingBin:
                // GetPowerCardLevel reports 0 for this card even once taken, so the general check
                // above cannot stop it.
                if (powerCardData.recyclingBin > 0) continue;
                break;
            default: break;
        }
        available.push_back(card);
    }
    return available;
}

// Levelled cards only count up here, with no upper limit; GetAvailablePowerCards stops offering
// them at the top, and the value lookups clamp.
void GameManager::ApplyPowerCard(PowerCardType powerCardType) {
    switch (powerCardType) {
        case PowerCardType::IncreaseCritRate: powerCardData.increaseCritRate += 1; break;
        case PowerCardType::IncreaseCritDamage: powerCardData.increaseCritDamage += 1; break;
        case PowerCardType::IncreaseDamage: powerCardData.increaseDamage += 1; break;
        case PowerCardType::BounsCoin:
            // This card has no level, so each time it pays the first value in its list.
            LevelController::Instance()->AddGold(GetNextPowerCard(PowerCardType::BounsCoin));
            break;
        case PowerCardType::IncreaseMiss: powerCardData.increaseMiss += 1; break;
        case PowerCardType::RecyclingBin: powerCardData.recyclingBin = 1; break;
        case PowerCardType::IncreaseSpeedEletric: powerCardData.increaseSpeedElectric += 1; break;
        case PowerCardType::IncreaseDoubleShoot: powerCardData.increaseDoubleShoot += 1; break;
        case PowerCardType::BuffGun: BuffGun(); break;
        case PowerCardType::RandomUpgradeGun: RandomUpgradeGun(); break;
    }
}

int GameManager::GetPowerCardLevel(PowerCardType powerCardType) const {
    switch (powerCardType) {
        case PowerCardType::IncreaseCritRate: return powerCardData.increaseCritRate;
        case PowerCardType::IncreaseCritDamage: return powerCardData.increaseCritDamage;
        case PowerCardType::IncreaseDamage: return powerCardData.increaseDamage;
        case PowerCardType::IncreaseMiss: return powerCardData.increaseMiss;
        case PowerCardType::IncreaseSpeedEletric: return powerCardData.increaseSpeedElectric;
        case PowerCardType::IncreaseDoubleShoot: return powerCardData.increaseDoubleShoot;
        default: return 0;
    }
}

// Level n reads value n - 1. With values 5, 10, 15, level 2 gives 10, and level 4 is cut to 3 and
// gives 15.
int GameManager::GetPowerCardData(PowerCardType powerCardType) const {
    const PowerCardInfo* card = FindPowerCard(powerCardType);
    int level = GetPowerCardLevel(powerCardType);
    if (!card || level == 0 || card->powerCardValues.empty()) return 0;
    int count = static_cast<int>(card->powerCardValues.size());
    return card->powerCardValues[std::min(level, count) - 1];
}

// The current level is itself the index of the next value. With values 5, 10, 15, level 0 gives 5,
// level 2 gives 15, and level 3 is held at the last index and gives 15 again.
int GameManager::GetNextPowerCard(PowerCardType powerCardType) const {
    const PowerCardInfo* card = FindPowerCard(powerCardType);
    if (!card || card->powerCardValues.empty()) return 0;
    int last = static_cast<int>(card->powerCardValues.size()) - 1;
    return card->powerCardValues[std::clamp(GetPowerCardLevel(powerCardType), 0, last)];
}

void GameManager::BuffGun() {
    std::vector<TileObject*> tiles = LevelController::Instance()->GetTileObjects();
    if (tiles.empty()) return;
    // The result indexes the vector directly, so the draw relies on Range leaving out its upper
    // bound.
    int index = engine::Runtime::Current().random().Range(0, static_cast<int>(tiles.size()));
    tiles[index]->SetPowerBonus(kBuffGunBonus);
}

void GameManager::RandomUpgradeGun() {
    std::vector<Character*> heroes = LevelController::Instance()->GetCharacters();
    if (heroes.empty()) return;
    int index = engine::Runtime::Current().random().Range(0, static_cast<int>(heroes.size()));
    heroes[index]->LevelUp();
}

void GameManager::ResetPowerCardData() { powerCardData = PowerCardData(); }

// The pointer refers into powerCardSO's own list, so nothing is copied. If a type is listed twice,
// the value lookups see only the first entry.
const PowerCardInfo* GameManager::FindPowerCard(PowerCardType powerCardType) const {
    if (!powerCardSO) return nullptr;
    for (const PowerCardInfo& card : powerCardSO->powerCardInfos)
        if (card.powerCardType == powerCardType) return &card;
    return nullptr;
}
