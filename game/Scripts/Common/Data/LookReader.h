#pragma once
// Reads one entry of "looks.json": a character drawn as layers of simple shapes on the parts of
// the stand-in rig. Coordinates are art units: the look's box runs from -50 to 50 on both axes,
// y up, the character facing +x.
//
//   {"name": "Enemy_1", "size": 0.7, "rim": "#1A1423", "rimWidth": 2.5,
//    "pivots": {"head": [0, 8], "armFront": [12, 0], "weapon": [20, -4]},
//    "layers": [
//      {"part": "legBack", "color": "#5A3D2B", "capsule": [[-6, -30], [-6, -44]], "width": 9},
//      {"part": "body", "color": "#6BBF3A", "ellipse": [0, -10, 24, 22]},
//      {"part": "head", "color": "#FFFFFF", "circle": [8, 12, 5], "shownIn": ["shock"]},
//      {"part": "weapon", "color": "#C0C8D0", "poly": [[20, -4], [44, 6], [22, 2]], "levels": [2, 3]},
//      {"part": "body", "color": "#F2C14E", "rect": [-10, -20, 10, -14], "corner": 2}]}
//
// Each layer has exactly one shape: "circle" [x, y, r], "ellipse" [x, y, rx, ry] (with an
// optional "turn" in degrees), "rect" [x0, y0, x1, y1] (optional "corner"), "capsule" [from, to]
// with its "width", or "poly", a list of at least three points. "part" defaults to "body"; "rim"
// (the outline's colour), "rimWidth", "key" (the colour that stands for the character, by default
// its first layer's), "pivots", "levels", "shownIn" and "hiddenIn" may be left out;
// "rim": false on a layer draws it without an outline.
#include "Scripts/Common/Data/DataReader.h"
#include "engine/animation/SkeletonLook.h"

// Throws a DataError naming the entry and the field of the first fault.
engine::SkeletonLook ReadLook(const DataReader& entry);
