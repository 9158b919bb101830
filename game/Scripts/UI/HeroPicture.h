#pragma once
// Interface pictures of heroes show the skeleton of the hero's own template, so a hero looks the
// same on the board and in the interface.
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonGraphic.h"

// The skeleton the hero template's animation handle drives; nullptr when the template is missing
// or draws no skeleton.
engine::SkeletonDataPtr HeroTemplateSkeleton(const CharacterObjectSO& hero);

// The picture shows the hero's skeleton looping "idle"; nothing when the hero has none.
void ShowHeroPicture(engine::SkeletonGraphic& picture, const CharacterObjectSO& hero);
