#pragma once
// The ten hero kinds. Kinds 1 to 9 attack; kind 10 supports its neighbours.
#include "Scripts/Character/Character1.h"
#include "Scripts/Character/Character10.h"
#include "Scripts/Character/Character6.h"
#include "Scripts/Character/DoubleShotKinds.h"
