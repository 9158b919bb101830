/*
 * PlayLevel is a polling loop: each pass looks at the visible interface, answers the first thing
 * that asks for a tap, and otherwise lets some frames run and looks again. Prepare handles the
 * time between waves; before each move it reads the board and the card row afresh, asks ChooseMove
 * and carries the answer out by touch. The sides WatchEnemies records during a battle are what the
 * next Prepare weighs the board against. Limits and waits are measured in game time, which comes
 * from the frame count.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Popups.h"
#include "Scene/GameScene.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "Touch.h"
#include "engine/ui/RectTransform.h"

namespace autoplay {

namespace {

// The camera settles back over the board after a wave before the player reaches for the cards.
constexpr float kSettleSeconds = 1.5f;
// Opening animations run out before their buttons are pressed.
constexpr float kPopupOpeningSeconds = 0.5f;
// Between looks at the screen while nothing asks for a tap.
constexpr int kWatchFrames = 16;
// Moves in one preparation at most, and refreshes the strong player allows itself.
constexpr int kMostMoves = 60;
constexpr int kRefreshesPerPreparation = 10;
// A preparation whose fight button never shows (the lesson's, for a player who buys nothing).
constexpr float kLongestWaitForFight = 60;

// Returns the first view of the type that is active along with all its parents, or null when there
// is none.
template <class T>
T* Visible(engine::Runtime& runtime) {
    for (T* view : runtime.scene().FindAll<T>())
        if (view->gameObject().activeInHierarchy()) return view;
    return nullptr;
}

// Stricter than Visible: a popup that is active but does not report itself as showing counts as
// absent.
template <class T>
T* Showing(engine::Runtime& runtime) {
    T* popup = Visible<T>(runtime);
    return popup && popup->isShowing() ? popup : nullptr;
}

bool Shown(const engine::Component& control) { return control.gameObject().activeInHierarchy(); }

}  // namespace

// data is kept by reference, so it must outlive the player.
AutoPlayer::AutoPlayer(const GameData& data, int storedLevel, uint64_t seed, Strategy strategy, bool draw)
    : runtime_(backend_, seed), data_(data), storedLevel_(storedLevel), seed_(seed), strategy_(strategy) {
    // Without drawing, nothing is drawn but the few frames the headless backend keeps anyway.
    if (!draw) runtime_.SetDrawInterval(1 << 30);
    // The order matters: first the folder, then the stored level, then the scene, which is thus
    // built with both already in place.
    runtime_.SetDataFolder(folder_.path());
    DataManager::SetLevel(storedLevel);
    BuildGameScene(runtime_, data);
}

AutoPlayer::~AutoPlayer() = default;

// Counts frames, not the machine's time, so it is right only while every step lasts kFrame.
double AutoPlayer::GameSeconds() { return runtime_.clock().frameCount * static_cast<double>(kFrame); }

// True only when the player can act on the board: a loading screen or an open popup would take the
// touches. The manager is used only after the screen and the state have passed.
bool AutoPlayer::Preparing() {
    auto* screen = Visible<UIIngameScreen>(runtime_);
    UIManager* ui = UIManager::Instance();
    return screen && LevelController::levelState() == ELevelState::Prepare && !ui->IsLoading() && !ui->CurrentPopup;
}

// Waits until the main or the in-game screen is up, then gives one of each piece from rewards up
// to the stored level: with storedLevel_ 2, entries of level 1 and 2 are granted and level 3 is
// not. The flag lasts for the player's life, so later levels grant nothing again.
void AutoPlayer::GrantEarlierRewardsOnce() {
    if (rewardsGranted_ || !(Visible<UIMainScreen>(runtime_) || Visible<UIIngameScreen>(runtime_))) return;
    rewardsGranted_ = true;
    std::vector<ItemData> items;
    for (const RewardInfo& reward : data_.rewardWin.rewards)
        if (reward.level <= storedLevel_)
            for (const ItemIngameSO* piece : reward.reward) items.emplace_back(piece->ID, piece->itemType, 1);
    if (!items.empty()) DataManager::Instance()->ModifyItemData(0, items);
}

LevelResult AutoPlayer::PlayLevel() {
    auto started = std::chrono::steady_clock::now();
    double gameStart = GameSeconds();
    LevelResult result;
    result.level = DataManager::Level();
    result.seed = seed_;
    // Fills the captured result from the live level and also returns a copy. After a loss the
    // index of the current wave serves as the number of waves cleared.
    auto finish = [&](bool won) {
        LevelController& level = *LevelController::Instance();
        result.won = won;
        result.waves = level.maxWave;
        result.wavesCleared = won ? level.maxWave : level.spawnEnemy->waveIndex;
        result.baseHealth = level.mainHealth;
        result.baseAtWaveStart = baseAtWaveStart_;
        result.gold = level.gold();
        result.gameSeconds = GameSeconds() - gameStart;
        result.runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    };
    // Both records belong to one level. lessonCards_ and rewardsGranted_ are left alone because
    // they span the whole game.
    enemySides_.clear();
    baseAtWaveStart_.clear();
    double waitingForFight = 0;
    while (GameSeconds() - gameStart < kLongestLevelSeconds) {
        GrantEarlierRewardsOnce();
        if (UIWinPopup* win = Showing<UIWinPopup>(runtime_)) {
            // The figures are taken before the button is pressed, because pressing it moves the
            // game on from this level.
            finish(true);
            StepSeconds(runtime_, kPopupOpeningSeconds);
            Press(runtime_, *win->nextButton);
            return result;
        }
        if (Showing<UILosePopup>(runtime_)) return finish(false);
        // A popup whose card is already chosen is passed over, so the loop goes on stepping frames
        // while it closes.
        if (UIPowerCardPopup* choice = ShownPowerCardPopup(); choice && !choice->IsClick) {
            ChooseCard(runtime_);
            continue;
        }
        if (TapThroughDialogue(runtime_)) continue;
        UIMainScreen* main = Visible<UIMainScreen>(runtime_);
        if (main && !UIManager::Instance()->IsLoading() && !UIManager::Instance()->CurrentPopup) {
            // Read again here, so the result names the level that is about to start.
            result.level = DataManager::Level();
            Press(runtime_, *main->playButton);
            StepSeconds(runtime_, 1);
            continue;
        }
        if (Preparing()) {
            double before = GameSeconds();
            Prepare();
            // Adds up the game time of preparations that end with the player still preparing, and
            // drops to 0 once one gets away. If each pass took just the 1.5 seconds of settling,
            // 40 passes would make 60, which is not over the limit, and the 41st would end the
            // level as lost.
            waitingForFight = Preparing() ? waitingForFight + GameSeconds() - before : 0;
            if (waitingForFight > kLongestWaitForFight) break;
        }
        Step(runtime_, kWatchFrames);
        WatchEnemies();
        if (onWatch) onWatch(runtime_);
    }
    // Reached when the time limit runs out or the fight button never came; both count as a loss.
    return finish(false);
}

void AutoPlayer::Prepare() {
    StepSeconds(runtime_, kSettleSeconds);
    // Asked again because a popup or a change of state may have come up while the camera settled.
    if (!Preparing()) return;
    UIIngameScreen& screen = *Visible<UIIngameScreen>(runtime_);
    NoteBaseAtWaveStart();
    FollowLesson();
    Shop shop;
    shop.refreshPrice = UIIngameScreen::kRefreshPrice;
    shop.powerUpPrice = UIIngameScreen::kPowerUpPrice;
    shop.refreshesLeft = strategy_ == Strategy::Strong ? kRefreshesPerPreparation : 0;
    // A price of 0 stands for none found yet, so the first hero always sets it: prices 30, 20, 25
    // leave 30, 20, 20.
    for (const CharacterObjectSO* hero : data_.itemObjectContainer.GetItemObjects<CharacterObjectSO>(ItemType::Character))
        if (hero && (!shop.cheapestHeroPrice || hero->price < shop.cheapestHeroPrice)) shop.cheapestHeroPrice = hero->price;
    std::vector<size_t> refused;  // cards whose drop did not take this row
    // Ends after kMostMoves, when the preparation is over, or when the strategy has no move left.
    for (int moves = 0; moves < kMostMoves && Preparing(); ++moves) {
        LevelController& level = *LevelController::Instance();
        std::vector<CardOffer> offers;
        const auto& row = screen.cardPanel->listCard;
        for (size_t i = 0; i < row.size(); ++i) {
            const UICardDisplay* card = row[i].Get();
            if (!card || !Shown(*card) || !card->holder->activeInHierarchy() || card->IsEmpty || !card->itemObject) continue;
            if (std::find(refused.begin(), refused.end(), i) != refused.end()) continue;
            // The offer keeps the card's place in the row, since skipped cards make its place in
            // offers differ and Buy needs the former.
            offers.push_back({i, card->itemObject, card->price});
        }
        shop.gold = level.gold();
        shop.refreshShown = Shown(*screen.refreshButton);
        shop.powerUpShown = Shown(*screen.powerButton);
        BoardView board = BoardView::Read(level);
        // Before any enemy has been seen attacking, the list is empty and the board then watches
        // the ground on all sides.
        board.ComeFrom(enemySides_);
        std::optional<Move> move = ChooseMove(strategy_, board, offers, shop);
        if (!move) break;
        switch (move->kind) {
            case Move::Kind::Buy:
                // A card that was not taken is left out of later offers; otherwise the strategy
                // could pick the same drop until the moves run out.
                if (!Buy(move->card, move->cell)) refused.push_back(move->card);
                break;
            case Move::Kind::Refresh:
                Press(runtime_, *screen.refreshButton);
                --shop.refreshesLeft;
                // The places in the row now hold other cards, so the old refusals no longer apply.
                refused.clear();
                break;
            case Move::Kind::PowerUp:
                Press(runtime_, *screen.powerButton);
                break;
        }
    }
    // The last move may have ended the preparation, so the state is checked once more before the
    // press.
    if (Preparing() && Shown(*screen.fightButton)) Press(runtime_, *screen.fightButton);
}

void AutoPlayer::NoteBaseAtWaveStart() {
    LevelController& level = *LevelController::Instance();
    // A preparation may be looked at more than once; its first look counts.
    if (baseAtWaveStart_.size() == static_cast<size_t>(level.spawnEnemy->waveIndex))
        baseAtWaveStart_.push_back(level.mainHealth);
}

// Drags the card the lesson points at, the first one to FirstCell and later ones to SecondCell.
// The count rises only when a purchase went through, so a failed drop is tried again on the same
// cell, within four tries. It gives up if the target is not in the card row.
void AutoPlayer::FollowLesson() {
    TutorialManager* lesson = TutorialManager::Instance();
    for (int tries = 0; lesson && lesson->isRunning() && lesson->target() && tries < 4; ++tries) {
        size_t index = 0;
        const auto& row = Visible<UIIngameScreen>(runtime_)->cardPanel->listCard;
        while (index < row.size() && row[index].Get() != lesson->target()) ++index;
        if (index == row.size()) return;
        if (Buy(index, lessonCards_ == 0 ? TutorialManager::FirstCell() : TutorialManager::SecondCell())) ++lessonCards_;
    }
}

// Notes each side once, and only for enemies in their attack state, since those still walking have
// not yet shown where they stop.
void AutoPlayer::WatchEnemies() {
    LevelController* level = LevelController::Instance();
    if (!level || !level->spawnEnemy || LevelController::levelState() != ELevelState::Battle) return;
    // Only the board's size matters for SideOf, so the pieces are not read.
    BoardView board = BoardView::Empty(level->levelInfo);
    for (const auto& enemy : level->spawnEnemy->enemys) {
        if (!enemy || enemy->enemyStatus() != EnemyStatus::Attack) continue;
        std::optional<DirectionType> side = board.SideOf(glm::vec2(enemy->transform().position()));
        if (side && std::find(enemySides_.begin(), enemySides_.end(), *side) == enemySides_.end())
            enemySides_.push_back(*side);
    }
}

// Drags the card from its holder's centre to the cell and judges the outcome by the gold: less
// than before means the drop was taken. The two extra frames let the drop take effect before the
// gold is compared.
bool AutoPlayer::Buy(size_t card, Coordinate cell) {
    LevelController& level = *LevelController::Instance();
    UICardDisplay& shown = *Visible<UIIngameScreen>(runtime_)->cardPanel->listCard.at(card);
    int gold = level.gold();
    DragAlong(runtime_, ScreenCentreOf(*shown.holder->GetComponent<engine::RectTransform>()), ScreenOfCell(runtime_, cell));
    Step(runtime_, 2);
    return level.gold() < gold;
}

}  // namespace autoplay
