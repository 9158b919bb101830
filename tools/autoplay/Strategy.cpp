#include "Strategy.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"

namespace autoplay {

namespace {

std::optional<Coordinate> MergeCell(const BoardView& board, BoardPiece::Kind kind, int id) {
    for (int x = 0; x < board.sizeX(); ++x)
        for (int y = 0; y < board.sizeY(); ++y) {
            const auto& piece = board.PieceOn({x, y});
            // A bought piece is level 1: it merges only with a level-1 piece of its kind.
            if (piece && piece->kind == kind && piece->id == id && piece->level == 1)
                return Coordinate(x, y);
        }
    return std::nullopt;
}

int HeroNeighbours(const BoardView& board, Coordinate cell) {
    int count = 0;
    for (glm::ivec2 step : {glm::ivec2(0, 1), glm::ivec2(0, -1), glm::ivec2(1, 0), glm::ivec2(-1, 0)}) {
        Coordinate next(cell.ToVectorInt() + step);
        if (!board.OnBoard(next)) continue;
        const auto& piece = board.PieceOn(next);
        count += piece && piece->kind == BoardPiece::Kind::Hero;
    }
    return count;
}

// The free lit cell where the hero does most: an attacker where it reaches most of the ground the
// enemies stop on that no hero covers yet, then most of all of it, a support hero beside most
// heroes. plain leaves cells that reach none of the ground.
std::optional<Coordinate> HeroCell(Strategy strategy, const BoardView& board, const CharacterObjectSO& hero) {
    bool support = hero.characterType == ECharacterType::Support;
    float range = hero.orginalStat.range;
    glm::vec2 middle((board.sizeX() - 1) * 0.5f, (board.sizeY() - 1) * 0.5f);
    std::optional<Coordinate> best;
    float bestScore = 0;
    for (Coordinate cell : board.FreeLitCells()) {
        float reach = board.Reach(cell, range);
        if (strategy == Strategy::Plain && !support && reach <= 0) continue;
        // Of cells that do as much, the one nearer the middle covers more of what comes next.
        float nearMiddle = 1.0f / (1.0f + glm::distance(glm::vec2(cell.x, cell.y), middle));
        float score = support ? static_cast<float>(HeroNeighbours(board, cell)) + 0.01f * nearMiddle
                              : board.Reach(cell, range, true) + 0.1f * reach + 0.001f * nearMiddle;
        if (!best || score > bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    return best;
}

// The heroes standing on lit cells.
size_t LitHeroes(const BoardView& board) {
    size_t count = 0;
    for (auto [x, y] : board.LitCells())
        if (const auto& piece = board.PieceOn({x, y}); piece && piece->kind == BoardPiece::Kind::Hero) ++count;
    return count;
}

// The free cell where the part lights the most free cells more than there are now, and turns no
// line away from a hero it powers.
std::optional<Coordinate> ConnectorCell(const BoardView& board, const ConnectorObjectSO& part) {
    size_t lit = board.FreeLitCells().size();
    size_t litHeroes = LitHeroes(board);
    std::optional<Coordinate> best;
    for (int x = 0; x < board.sizeX(); ++x)
        for (int y = 0; y < board.sizeY(); ++y) {
            if (!board.IsFree({x, y})) continue;
            BoardView with = board;
            with.Put({x, y}, {BoardPiece::Kind::Connector, part.ID, 1, 0, PortsOfConnector(part.connector)});
            size_t litWith = with.FreeLitCells().size();
            if (litWith > lit && LitHeroes(with) >= litHeroes) {
                lit = litWith;
                best = Coordinate(x, y);
            }
        }
    return best;
}

bool HasHero(const BoardView& board) {
    for (int x = 0; x < board.sizeX(); ++x)
        for (int y = 0; y < board.sizeY(); ++y)
            if (const auto& piece = board.PieceOn({x, y}); piece && piece->kind == BoardPiece::Kind::Hero) return true;
    return false;
}

Move Buy(const CardOffer& card, Coordinate cell) { return {Move::Kind::Buy, card.index, cell}; }

}  // namespace

const char* NameOf(Strategy strategy) {
    switch (strategy) {
        case Strategy::None: return "none";
        case Strategy::Plain: return "plain";
        case Strategy::Strong: return "strong";
    }
    return "?";
}

std::optional<Strategy> StrategyNamed(const std::string& name) {
    for (Strategy strategy : kStrategies)
        if (name == NameOf(strategy)) return strategy;
    return std::nullopt;
}

std::optional<Move> ChooseMove(Strategy strategy, const BoardView& board, const std::vector<CardOffer>& cards,
                               const Shop& shop) {
    if (strategy == Strategy::None) return std::nullopt;
    bool strong = strategy == Strategy::Strong;
    std::vector<CardOffer> affordable;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(affordable),
                 [&](const CardOffer& card) { return card.price <= shop.gold; });
    auto heroOf = [](const CardOffer& card) { return dynamic_cast<const CharacterObjectSO*>(card.piece); };
    auto partOf = [](const CardOffer& card) { return dynamic_cast<const ConnectorObjectSO*>(card.piece); };

    // A strong player first puts a hero where it reaches ground no hero covers yet: a side left
    // open loses more of the base than a merged hero wins back.
    if (strong)
        for (const CardOffer& card : affordable)
            if (const auto* hero = heroOf(card))
                if (auto cell = HeroCell(strategy, board, *hero); cell && board.Reach(*cell, hero->orginalStat.range, true) > 0)
                    return Buy(card, *cell);
    for (const CardOffer& card : affordable)
        if (const auto* hero = heroOf(card))
            if (auto cell = MergeCell(board, BoardPiece::Kind::Hero, hero->ID)) return Buy(card, *cell);
    for (const CardOffer& card : affordable)
        if (const auto* hero = heroOf(card))
            if (auto cell = HeroCell(strategy, board, *hero)) return Buy(card, *cell);
    for (const CardOffer& card : affordable)
        if (const auto* part = partOf(card))
            if (auto cell = ConnectorCell(board, *part)) return Buy(card, *cell);
    // The power-up only once the row has nothing more for the board and the heroes cover all the
    // ground enemies stop on (or the refreshes looking for more are spent): gold spent on it
    // before leaves a side open, where one enemy drains the base.
    bool coverLooked = board.AllGroundCovered() || shop.refreshesLeft == 0;
    if (strong && shop.powerUpShown && shop.gold >= shop.powerUpPrice && HasHero(board) && coverLooked)
        return Move{Move::Kind::PowerUp, 0, {}};
    // A merged part lights nothing new: it is bought with what the power-up leaves.
    if (strong)
        for (const CardOffer& card : affordable)
            if (const auto* part = partOf(card))
                if (auto cell = MergeCell(board, BoardPiece::Kind::Connector, part->ID)) return Buy(card, *cell);
    // A new row is worth its price while there is a cell to fill or a hero to merge, and gold for
    // the cheapest hero after it.
    bool worthIt = !board.FreeLitCells().empty() || HasHero(board);
    if (strong && shop.refreshShown && shop.refreshesLeft > 0 && worthIt &&
        shop.gold >= shop.refreshPrice + shop.cheapestHeroPrice)
        return Move{Move::Kind::Refresh, 0, {}};
    return std::nullopt;
}

}  // namespace autoplay
