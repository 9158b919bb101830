#pragma once
// Holds a Quadrangle set in the editor; a reset puts the unit diamond around the object.
#include "Scripts/Common/Quadrangle.h"
#include "engine/core/Component.h"

class QuadrangleBounds : public engine::Component {
public:
    Quadrangle quadrangle;
    void Reset();
};
