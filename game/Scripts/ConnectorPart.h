#pragma once
// The piece that carries power on the board: a power line that enters it through one of its open
// ports leaves through all the others. Bought from the card row, merged up to level 3 and sold
// like a hero; its level becomes the power of every ball that passes it.
#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/Level/EDirection.h"
#include "Scripts/Level/ISelectableObject.h"
#include "Scripts/LevelDisplay.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

class ConnectorPart : public engine::Component, public ISelectableObject {
public:
    static constexpr int kMaxLevel = 3;

    int level = 1;
    std::vector<EDirection> directions;  // the open ports, in the template's order
    engine::Handle<LevelDisplay> levelDisplay;
    const ConnectorObjectSO* connectorObject = nullptr;  // the definition it was bought as
    int ID = 0;
    // The grid step of each EDirection, by its value.
    std::array<glm::ivec2, 4> vectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    // Once placed from a card: keeps the definition, starts at level 1 and shows the badge.
    void Initialize(const ConnectorObjectSO& connectorObject);
    // The steps of the ports the power leaves through when it enters travelling by vector; none
    // when no port faces where it came from (the line ends here).
    std::optional<std::vector<glm::ivec2>> GetOrtherDirections(glm::ivec2 vector) const;
    bool CheckMerge(const ConnectorPart& other) const;
    virtual void LevelUp();

    void SetColor(engine::Color color) override {}
    void Trigger(float power) override {}
    // Full price with the recycling-bin card, half otherwise; the definition's price is not used.
    int GetPriceSell() override;
    void OnPrepareWave() override {}
    void OnStartWave() override {}
    engine::Transform& transform() const override { return Component::transform(); }
};
