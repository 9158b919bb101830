#pragma once
// The hero-info popup's template "UI/Popups/UICharacterInfoPopup": the hero's name on a blue
// ribbon, its picture on a round stage (idling, now and then striking) with its kind on a tag, its
// power, sell price and charges on three tiles, its skills in numbered rows and the close button.
#include "engine/core/Resources.h"

void RegisterCharacterInfoPopupTemplate(engine::Resources& resources);
