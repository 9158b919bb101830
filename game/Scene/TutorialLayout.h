#pragma once
// The first level's lesson as the scene lays it out: a layer of the canvas just above the screens
// and below the popups, holding the hand that TutorialManager moves and the overlay, highlight and
// hand of UITutorialPanel; the manager is wired to them.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/Scene.h"

TutorialManager* BuildTutorial(engine::Scene& scene, UIManager& ui, const SkeletonCatalogue& skeletons);
