#pragma once
// The ten hero kinds. Kinds 1 to 9 attack; kind 10 supports its neighbours and, for now, attacks
// the way CharacterStandIn does.
#include "Scripts/Character/Character1.h"
#include "Scripts/Character/Character6.h"
#include "Scripts/Character/CharacterStandIn.h"
#include "Scripts/Character/DoubleShotKinds.h"

class Character10 final : public CharacterStandIn {};
