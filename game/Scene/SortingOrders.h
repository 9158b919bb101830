#pragma once
// Drawing order of the world's pieces within their layer; higher draws in front.
namespace sorting {
inline constexpr int Board = 0;       // walls and tiles
inline constexpr int PowerLine = 5;   // the lines a tower draws while the player prepares
inline constexpr int Piece = 10;      // heroes and connector parts (a part uses up to Piece + 3)
inline constexpr int TileEffect = 20; // the sparkles of a tile's power bonus, over its piece
// The base's health bar (up to HealthBar + 2) on the top wall row: below the enemies, which stand
// on that row when they attack from the top. Its figures are drawn over them, so they stay read.
inline constexpr int HealthBar = 21;
inline constexpr int HealthFigures = 29;
inline constexpr int Badge = 30;      // level badges and charge bars (up to Badge + 1)
inline constexpr int Enemy = 25;      // enemies, ordered among themselves by depth
inline constexpr int HitEffect = 27;  // the spray of a hit, over its enemy
inline constexpr int StatusEffect = 28;  // an effect's particles on its enemy
inline constexpr int PowerBall = 40;  // balls in flight (up to PowerBall + 1)
inline constexpr int Projectile = 45; // heroes' shots and their hits (up to Projectile + 2)
inline constexpr int DamageNumber = 60;  // floating damage numbers, over everything in the world
}  // namespace sorting
