#pragma once
// How the automatic player spends a preparation. none buys nothing and only fights; plain plays
// as a new player does: heroes first, onto an equal hero to merge or onto the lit cell nearest the
// enemies, and a connector part only where it lights more free cells and unpowers no hero; strong
// does all that, covering every side before it merges, and fills every lit cell, then, once the
// row has nothing more for the board, buys the power-up (when the heroes cover the ground or its
// refreshes are spent), merges connector parts and refreshes a row it has no use for.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BoardView.h"
#include "Scripts/ItemData/ItemIngameSO.h"

namespace autoplay {

enum class Strategy { None, Plain, Strong };

inline constexpr Strategy kStrategies[] = {Strategy::None, Strategy::Plain, Strategy::Strong};

const char* NameOf(Strategy strategy);
std::optional<Strategy> StrategyNamed(const std::string& name);

// A card of the row that can still be bought.
struct CardOffer {
    size_t index = 0;
    const ItemIngameSO* piece = nullptr;
    int price = 0;
};

// What the screen offers besides the cards.
struct Shop {
    int gold = 0;
    int refreshPrice = 0;
    bool refreshShown = false;
    int refreshesLeft = 0;  // the player's own limit for this preparation
    int cheapestHeroPrice = 0;
    int powerUpPrice = 0;
    bool powerUpShown = false;
};

struct Move {
    enum class Kind { Buy, Refresh, PowerUp };
    Kind kind = Kind::Buy;
    size_t card = 0;  // Buy: the row index, dragged onto cell
    Coordinate cell;
};

// The next thing to do, or nothing: then the player presses fight.
std::optional<Move> ChooseMove(Strategy strategy, const BoardView& board, const std::vector<CardOffer>& cards,
                               const Shop& shop);

}  // namespace autoplay
