#pragma once
// A placeholder on interface elements; it does nothing yet.
#include "engine/core/Component.h"

class DomainExpansion : public engine::Component {};
