/*
 * Routes power through a board piece and handles its merging and price. Initialize ties the piece
 * to a definition, whose ID CheckMerge later compares; LevelUp raises the level that the badge and
 * the price follow.
 */
#include "Scripts/ConnectorPart.h"

#include <algorithm>

#include "Scripts/Manager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
constexpr int kPricePerLevel = 10;
}  // namespace

void ConnectorPart::Initialize(const ConnectorObjectSO& definition) {
    connectorObject = &definition;
    ID = definition.ID;
    level = 1;
    const engine::Template* badge = engine::Runtime::Current().resources().Load(LevelDisplay::kResourcePath);
    // Without the template the piece stays usable but has no badge, which is why LevelUp tests
    // levelDisplay too.
    if (!badge) return;
    levelDisplay = engine::Instantiate(*badge, &gameObject())->GetComponent<LevelDisplay>();
    if (levelDisplay) levelDisplay->SetLevel(level);
}

std::optional<std::vector<glm::ivec2>> ConnectorPart::GetOrtherDirections(glm::ivec2 vector) const {
    // A copy, because the entry port is erased below and the piece must keep its own list.
    std::vector<EDirection> ports = directions;
    // Power travelling by (1, 0) comes from the left, so it enters through the port whose step is
    // (-1, 0).
    auto entry = std::find_if(ports.begin(), ports.end(),
                              [&](EDirection port) { return vectors[static_cast<size_t>(port)] == -vector; });
    if (entry == ports.end()) return std::nullopt;
    ports.erase(entry);
    std::vector<glm::ivec2> exits;
    for (EDirection port : ports) exits.push_back(vectors[static_cast<size_t>(port)]);
    // Empty, unlike nullopt, when the entry port was the only one.
    return exits;
}

bool ConnectorPart::CheckMerge(const ConnectorPart& other) const {
    return level <= kMaxLevel - 1 && connectorObject && connectorObject->ID == other.ID && level == other.level;
}

void ConnectorPart::LevelUp() {
    level += 1;
    if (levelDisplay) levelDisplay->SetLevel(level);
}

int ConnectorPart::GetPriceSell() {
    int price = kPricePerLevel * level;
    GameManager* manager = GameManager::Instance();
    // At level 3 this gives 30 or 15.
    return manager && manager->HashBecyclingBin() ? price : price / 2;
}
