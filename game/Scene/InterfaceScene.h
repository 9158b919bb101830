#pragma once
// The interface as the scene lays it out: one canvas, scaled from the 1080 x 1920 reference, with
// the screens' holder, the popups' holder above it, the toast, the loading curtain and the splash
// over everything; the event system that feeds it presses; and the UIManager wired to them.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/Scene.h"

UIManager* BuildInterface(engine::Scene& scene, const SkeletonCatalogue& skeletons);
