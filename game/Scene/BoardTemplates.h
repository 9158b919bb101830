#pragma once
// The board's pieces as templates: the tile, the wall blocks that frame the board, the level
// badge, the power ball, and one connector part per connector definition, registered under the
// path the definition names.
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Level/EDirection.h"
#include "engine/core/Resources.h"

inline constexpr const char* kTileTemplate = "Board/Tile";
inline constexpr const char* kPowerBallTemplate = "Board/PowerBall";
// "Board/Wall_0" to "Board/Wall_12", the wall pieces in the order the board's frame indexes them.
inline constexpr int kWallTemplateCount = 13;
std::string WallTemplatePath(int index);

// The ports a connector template's path spells after its last '_', in order: U, D, L and R for
// UP, DOWN, LEFT and RIGHT ("Connectors/Connector_LU" is LEFT then UP). No port, another letter
// or a port named twice is a DataError naming the path.
std::vector<EDirection> ConnectorPorts(std::string_view connectorPath);

void RegisterBoardTemplates(engine::Resources& resources, const GameData& data);
