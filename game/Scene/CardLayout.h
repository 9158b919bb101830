#pragma once
// The card of the in-game screen's card row as its template lays it out: a white rounded card on
// a lip, with the piece's picture on a soft spotlight (the hero's animated skeleton, or a connector
// plate with a gold arm toward each open port) and the price on a dark pill with a coin.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "engine/core/Resources.h"

inline constexpr const char* kCardTemplate = "UI/Cards/UICardDisplay";
// Layout units of the 1080 x 1920 reference.
inline constexpr float kCardWidth = 210;
inline constexpr float kCardHeight = 250;

// skeletons must outlive the templates' use.
void RegisterCardTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons);
