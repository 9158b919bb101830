// The cards offered before each wave: the level's scripted deals first, then random ones in which
// a card is a connector part 34 times in 100, every deal holds a hero, and a connector part is
// forced in once two random deals in a row went without one.
#include <algorithm>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/ItemPoolDirector.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Runtime.h"

namespace {
constexpr int kCardsPerDeal = 3;
constexpr int kConnectorOdds = 34;
// Random deals in a row without a chance connector part before one is put in.
constexpr int kDealsBeforeForcedConnector = 2;

using Pieces = std::vector<const ItemIngameSO*>;

const ItemIngameSO* DrawFrom(const Pieces& kind, engine::Random& random) {
    return kind[static_cast<size_t>(random.Range(0, static_cast<int>(kind.size())))];
}

// The position is drawn before the piece.
void ReplaceOneCard(Pieces& deal, const Pieces& kind, engine::Random& random) {
    int position = random.Range(0, static_cast<int>(deal.size()));
    deal[static_cast<size_t>(position)] = DrawFrom(kind, random);
}

// A pool short of one kind deals only the other, without a roll and without the correction that
// would need the missing kind; a pool with neither deals nothing.
Pieces DealAtRandom(const Pieces& items, int& countNoConnector, engine::Random& random) {
    Pieces heroes, connectors;
    for (const ItemIngameSO* item : items) {
        if (!item) continue;
        if (item->itemType == ItemType::Character) heroes.push_back(item);
        if (item->itemType == ItemType::Connector) connectors.push_back(item);
    }
    if (heroes.empty() && connectors.empty()) return {};

    Pieces deal;
    bool heroCame = false;
    bool connectorCame = false;
    for (int card = 0; card < kCardsPerDeal; ++card) {
        bool connector = heroes.empty() || (!connectors.empty() && random.Range(0, 100) < kConnectorOdds);
        if (connector) {
            deal.push_back(DrawFrom(connectors, random));
            countNoConnector = 0;
            connectorCame = true;
        } else {
            deal.push_back(DrawFrom(heroes, random));
            heroCame = true;
        }
    }
    if (!connectorCame) ++countNoConnector;
    if (!heroCame && !heroes.empty()) ReplaceOneCard(deal, heroes, random);
    // The counter stays: only a connector part that comes up by chance clears it.
    if (!connectorCame && countNoConnector >= kDealsBeforeForcedConnector && !connectors.empty())
        ReplaceOneCard(deal, connectors, random);
    return deal;
}
}  // namespace

std::vector<const ItemIngameSO*> LevelController::GetItems() {
    GameManager* game = GameManager::Instance();
    if (!game) return {};
    ItemPoolInfo pool = game->GetListItemToUse(DataManager::Level());

    if (countShuffleItem < static_cast<int>(pool.defaultItemPools.size())) {
        const Pieces& scripted = pool.defaultItemPools[static_cast<size_t>(countShuffleItem)].items;
        ++countShuffleItem;
        return Pieces(scripted.begin(), scripted.begin() + std::min<size_t>(kCardsPerDeal, scripted.size()));
    }
    Pieces deal = DealAtRandom(pool.items, countNoConnector, engine::Runtime::Current().random());
    ++countShuffleItem;
    return deal;
}
