#pragma once
// The game's colours, shared by every view so they match: a dark navy night, teal tiles, warm
// gold power, and clear contrasting accents.
#include "engine/core/Color.h"

namespace palette {
using engine::Color;

inline constexpr Color Background = Color::Rgb(0x141B2D);
inline constexpr Color Playground = Color::Rgb(0x1E2942);
inline constexpr Color Ink = Color::Rgb(0x0E1422);  // text and marks on light colours
inline constexpr Color Light = Color::Rgb(0xF4F7FB);  // text and marks on dark colours

inline constexpr Color Tile = Color::Rgb(0x5CC8BA);
inline constexpr Color TileRim = Color::Rgb(0x3A9E93);

inline constexpr Color Stone = Color::Rgb(0x56627E);
inline constexpr Color StoneShadow = Color::Rgb(0x2C3450);

inline constexpr Color Plate = Color::Rgb(0x2A385A);
inline constexpr Color PlateRim = Color::Rgb(0x4A5D88);

inline constexpr Color Power = Color::Rgb(0xFFC845);
inline constexpr Color PowerDeep = Color::Rgb(0xE0951B);
inline constexpr Color PowerPale = Color::Rgb(0xFFE8A3);
inline constexpr Color PowerHot = Color::Rgb(0xFFF8E6);

// Level badges 1, 2 and 3.
inline constexpr Color Level1 = Color::Rgb(0x57C7FF);
inline constexpr Color Level2 = Color::Rgb(0xB98BFF);
inline constexpr Color Level3 = Color::Rgb(0xFFC845);

inline constexpr Color Danger = Color::Rgb(0xFF5A5F);

// The base's health bar.
inline constexpr Color HealthFrame = Color::Rgb(0x1A1F2E);
inline constexpr Color HealthEmpty = Color::Rgb(0x4A2430);
inline constexpr Color HealthFill = Color::Rgb(0xF2545B);

// Hits and damage numbers.
inline constexpr Color Blood = Color::Rgb(0xF0444F);
// The status effects' particles.
inline constexpr Color Flame = Color::Rgb(0xFF7A1A);
inline constexpr Color Bleed = Color::Rgb(0xB3122B);
inline constexpr Color Poison = Color::Rgb(0x7ED957);
inline constexpr Color Frost = Color::Rgb(0x9BE7FF);
inline constexpr Color Stun = Color::Rgb(0xFFE45C);
inline constexpr Color Spark = Color::Rgb(0xC9F3FF);
inline constexpr Color Curse = Color::Rgb(0x9B4DFF);
inline constexpr Color DamageText = Color::Rgb(0xFFF4D6);
inline constexpr Color CriticalText = Color::Rgb(0xFF8A1F);
}  // namespace palette
