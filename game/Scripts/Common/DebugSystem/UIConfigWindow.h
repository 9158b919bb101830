#pragma once
// The configuration window of developer mode: a list of typed overrides, each written into the
// preference store under its key (an Int "current_level" of 12 makes the game read level 12).
// The list is saved as JSON in the save file "xconfigwindowdatax" after every add, change and
// delete, and read back the first time the window opens. A file that cannot be read as such a
// list is kept aside (never overwritten) and the window starts with an empty list and says so.
// Rows are made from their template as needed, reused in order, and hidden, never destroyed,
// when the list gets shorter.
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Common/DebugSystem/ConfigElementData.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Template;
class Text;
}  // namespace engine
class UIConfigElement;

class UIConfigWindow : public engine::Component {
public:
    static constexpr const char* kKeyEmpty = "Key cannot be empty!";
    static constexpr const char* kValueEmpty = "Value cannot be empty!";
    static constexpr const char* kKeyExists = "Key already exists!";
    static constexpr const char* kAdded = "Config added successfully!";
    static constexpr const char* kChanged = "Config changed!";
    static constexpr const char* kDamaged = "Damaged list kept aside";

    std::string File = "xconfigwindowdatax";
    ListConfigData configData;
    bool isInit = false;
    // Set by the template.
    const engine::Template* configElementPrefab = nullptr;
    engine::Handle<engine::RectTransform> content;
    float rowHeight = 100;  // the step between rows in content, in layout units
    std::vector<engine::Handle<UIConfigElement>> configElements;
    engine::Handle<engine::InputField> keyInputField;
    engine::Handle<engine::InputField> valueInputField;
    engine::Handle<engine::Dropdown> typeDropdown;
    engine::Handle<engine::Button> addButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Text> notifyText;
    // The entry being composed.
    ConfigElementData configElementData;
    std::function<void()> OnClose;

    // Opens the window; onClose runs when it closes (each Show replaces it).
    void Show(std::function<void()> onClose);
    // Replaces the entry of newData's key, in place. False, with a message, for an empty value.
    bool ModifyElement(ConfigElementData newData);
    // Deletes the entry's key from the preference store and the entry from the list.
    void DeleteElement(const ConfigElementData& elementData);
    // Writes every entry into the preference store again; entries whose number does not parse are
    // skipped.
    void LoadConfig();

private:
    void Init();
    void Load();
    void Save();
    void Close();
    void RefreshList();
    void AddElement();
    void SavePref(const ConfigElementData& data);
    void OnKeyChanged(const std::string& text);
    void OnValueChanged(const std::string& text);
    void OnTypeChanged(int index);

    void Notify(const std::string& message, bool accepted);
    void PlaceRow(UIConfigElement& row, int index) const;

    // Set when the saved list was damaged; shown at the first opening.
    std::string loadProblem_;
};
