#pragma once
// One skill row of the hero-info popup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"

class UISkillDesc : public engine::Component {
public:
    engine::Handle<engine::Text> descText;

    void SetDesc(const std::string& decs) {
        if (descText) descText->SetText(decs);
    }
};
