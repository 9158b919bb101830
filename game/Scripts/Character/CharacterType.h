#pragma once

// Which side a damage receiver is on.
enum class CharacterType { Mob = 0, Character = 1 };
