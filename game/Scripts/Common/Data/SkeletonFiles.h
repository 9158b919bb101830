#pragma once
// The skeletons of the hero and enemy templates and of the interface pictures, read from two files
// of the data folder: "skeletons.json" (each skeleton's animations: duration, event keys, motion)
// and "looks.json" (how each skeleton is drawn). Every skeleton needs exactly one look.
//
//   skeletons.json  {"skeletons": [{"name": "Enemy_1", "animations": [
//                       {"name": "attack", "duration": 0.8, "motion": "Lunge",
//                        "events": [{"time": 0.4, "name": "hit"}], "strike": 0.4}, ...]}, ...]}
//   looks.json      {"looks": [{"name": "Enemy_1", "size": 0.7, "layers": [...]}, ...]}
//                   (the layers: see LookReader.h)
//
// "motion" and "events" may be left out (no motion, no events), as may "strike" (the seconds at
// which an attack's blow lands in the drawing: by default its first event).
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"

struct SkeletonCatalogue {
    std::map<std::string, engine::SkeletonDataPtr, std::less<>> skeletons;

    // nullptr when there is no skeleton of that name.
    engine::SkeletonDataPtr Find(std::string_view name) const;
};

// Throws a DataError naming the file, the entry and the field of the first fault.
SkeletonCatalogue LoadSkeletons(const std::string& folder);
