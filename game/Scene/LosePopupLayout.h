#pragma once
// The lose popup's template "UI/Popups/UILosePopup": a red ribbon, the animated picture (the
// skeleton "LosePopup") and the continue button.
#include "engine/animation/SkeletonData.h"
#include "engine/core/Resources.h"

void RegisterLosePopupTemplate(engine::Resources& resources, engine::SkeletonDataPtr picture);
