#pragma once
// Drawing order of the world's pieces within their layer; higher draws in front.
namespace sorting {
inline constexpr int Board = 0;       // walls and tiles
inline constexpr int PowerLine = 5;   // the lines a tower draws while the player prepares
inline constexpr int Piece = 10;      // heroes and connector parts (a part uses up to Piece + 3)
inline constexpr int TileEffect = 20; // the sparkles of a tile's power bonus, over its piece
inline constexpr int Badge = 30;      // level badges and charge bars (up to Badge + 1)
inline constexpr int PowerBall = 40;  // balls in flight (up to PowerBall + 1)
}  // namespace sorting
