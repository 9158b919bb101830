#pragma once
// The ten hero kinds. Kinds 1 to 9 attack, kind 10 supports its neighbours; for now every kind
// attacks the same way (CharacterStandIn).
#include "Scripts/Character/CharacterStandIn.h"

class Character1 final : public CharacterStandIn {};
class Character2 final : public CharacterStandIn {};
class Character3 final : public CharacterStandIn {};
class Character4 final : public CharacterStandIn {};
class Character5 final : public CharacterStandIn {};
class Character6 final : public CharacterStandIn {};
class Character7 final : public CharacterStandIn {};
class Character8 final : public CharacterStandIn {};
class Character9 final : public CharacterStandIn {};
class Character10 final : public CharacterStandIn {};
