#pragma once
// One row of the configuration window: the entry's type and key, its value in a field that can
// be edited (taken when the editing ends; any text, whatever the type) and a delete button.
#include <string>

#include "Scripts/Common/DebugSystem/ConfigElementData.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
class UIConfigWindow;

class UIConfigElement : public engine::Component {
public:
    engine::Handle<engine::Text> paramTypeText;
    engine::Handle<engine::Text> keyNameText;
    engine::Handle<engine::InputField> valueField;
    engine::Handle<engine::Button> deleteButton;
    // The row's own copy of its entry.
    ConfigElementData elementData;
    engine::Handle<UIConfigWindow> window;

    void Initialize(UIConfigWindow* owner);
    // Shows the row with a copy of the entry.
    void SetInfo(const ConfigElementData& data);
    void SetActive(bool active);

private:
    void OnValueChanged(const std::string& text);
    void DeleteElement();
};
