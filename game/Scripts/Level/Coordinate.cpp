/*
 * Turns a plane position into a cell by dropping fractions, so everything strictly between -1 and
 * 1 lands on 0.
 */
#include "Scripts/Level/Coordinate.h"

Coordinate::Coordinate(glm::vec2 v) : x(static_cast<int>(v.x)), y(static_cast<int>(v.y)) {}
