#pragma once
// The loading curtain as the scene lays it out, hidden until a load: a frame around the screen
// whose sides grow over it as the curtain closes, and the mascot with its caption.
#include "Scripts/UI/UILoading.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"

UILoading& BuildCurtain(engine::GameObject& canvas, engine::SkeletonDataPtr mascot);
