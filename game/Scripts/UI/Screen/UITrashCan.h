#pragma once
// The in-game screen's sell area and its price label.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UITrashCan : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rectTransform;  // the sell area
    engine::Handle<engine::GameObject> textHolder;        // carries the price label
    engine::Handle<engine::Text> text;                    // the price label

    // Shows or hides the label; its text becomes content either way.
    void SetText(bool status, const std::string& content);
};
