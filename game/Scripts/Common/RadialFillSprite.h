#pragma once
// A placeholder on interface elements laid out for a radial fill; it does nothing yet.
#include "engine/core/Component.h"

class RadialFillSprite : public engine::Component {};
