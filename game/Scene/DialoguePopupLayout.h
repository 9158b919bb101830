#pragma once
// The dialogue popup's template "UI/Popups/UIDialoguePopup": a speech panel with two faces, the
// MAIN speaker's and an NPC's with a portrait, a hint to tap, and a press anywhere going on.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "engine/core/Resources.h"

// The portraits are looked up in skeletons, which outlives the template.
void RegisterDialoguePopupTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons);
