/*
 * Runs the editor for preference overrides: a saved list of entries, a form that composes a new
 * one, and a row per entry. The first Show loads the list and connects the controls; later ones
 * only reset the message and refresh the rows. An accepted addition or edit changes configData,
 * then the preference store, then the saved file, then the rows, while a deletion clears the store
 * first. configData is the source the rows are filled from, and the key identifies an entry
 * throughout.
 */
#include "Scripts/Common/DebugSystem/UIConfigWindow.h"

#include <algorithm>

#include "Scripts/Common/DebugSystem/UIConfigElement.h"
#include "Scripts/Common/System/SaveSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

engine::Preferences& Store() { return engine::Runtime::Current().preferences(); }
}  // namespace

void UIConfigWindow::Show(std::function<void()> onClose) {
    OnClose = std::move(onClose);
    Init();
    gameObject().SetActive(true);
    // Clears the message of the last visit first; a load problem then replaces the blank and is
    // forgotten, so it is shown once.
    Notify("", true);
    if (!loadProblem_.empty()) {
        Notify(loadProblem_, false);
        loadProblem_.clear();
    }
    RefreshList();
}

void UIConfigWindow::Init() {
    // The listeners below must be added only once, or one press of the add button would run
    // AddElement several times.
    if (isInit) return;
    isInit = true;
    Load();
    configElements.clear();
    // The form starts as an Int entry with no key or value, so AddElement refuses it until both
    // have been entered.
    configElementData = ConfigElementData("", "", EValueType::Int);
    if (engine::InputField* field = keyInputField.Get())
        field->onEndEdit.Add([this](const std::string& text) { OnKeyChanged(text); });
    if (engine::InputField* field = valueInputField.Get())
        field->onEndEdit.Add([this](const std::string& text) { OnValueChanged(text); });
    if (engine::Dropdown* dropdown = typeDropdown.Get()) dropdown->onValueChanged.Add([this](int i) { OnTypeChanged(i); });
    if (engine::Button* button = addButton.Get()) button->onClick.Add([this] { AddElement(); });
    if (engine::Button* button = closeButton.Get()) button->onClick.Add([this] { Close(); });
}

void UIConfigWindow::Load() {
    configData = ListConfigData{};
    // Stays empty both when reading throws and when the text does not parse, so the two failures
    // share the handling below.
    std::optional<ListConfigData> loaded;
    try {
        std::string text = SaveSystem::LoadFile(File);
        // An empty text counts as an empty list, not as damage, so nothing is moved aside.
        if (text.empty()) return;
        loaded = ParseListConfigData(text);
    } catch (const SaveFileError&) {
    }
    if (loaded) {
        configData = std::move(*loaded);
        return;
    }
    // The damaged file is moved away before anything else is saved, because the next Save writes
    // to the same name.
    std::string aside = SaveSystem::KeepAside(File);
    engine::Log::Error("The configuration list " + SaveSystem::GetSavePath(File) + " could not be read; kept as " +
                       (aside.empty() ? std::string("(could not move it)") : aside) + ", starting empty");
    loadProblem_ = kDamaged;
}

void UIConfigWindow::Save() { SaveSystem::SaveFile(File, ToJson(configData)); }

void UIConfigWindow::Close() {
    // Hidden before the callback runs, so the callback finds the window already closed.
    gameObject().SetActive(false);
    if (OnClose) OnClose();
}

void UIConfigWindow::OnKeyChanged(const std::string& text) { configElementData.key = text; }

void UIConfigWindow::OnValueChanged(const std::string& text) { configElementData.value = text; }

void UIConfigWindow::OnTypeChanged(int index) {
    // Index 0 is Int, 1 is String and any other is Float, the same numbers as in EValueType. The
    // field's content type follows the choice, but a value already typed stays as it is.
    engine::ContentType entry = engine::ContentType::DecimalNumber;
    configElementData.type = EValueType::Float;
    if (index == 0) {
        configElementData.type = EValueType::Int;
        entry = engine::ContentType::IntegerNumber;
    } else if (index == 1) {
        configElementData.type = EValueType::String;
        entry = engine::ContentType::Standard;
    }
    if (engine::InputField* field = valueInputField.Get()) field->contentType = entry;
}

void UIConfigWindow::AddElement() {
    const ConfigElementData& composed = configElementData;
    if (composed.key.empty()) return Notify(kKeyEmpty, false);
    if (composed.value.empty()) return Notify(kValueEmpty, false);
    auto& entries = configData.configElements;
    // Keys must stay unique, because editing and deleting look an entry up by key and stop at the
    // first match.
    if (std::any_of(entries.begin(), entries.end(), [&](const ConfigElementData& e) { return e.key == composed.key; }))
        return Notify(kKeyExists, false);
    Notify(kAdded, true);
    entries.push_back(composed);
    SavePref(entries.back());
    Save();
    RefreshList();
}

// Stores the value under its declared type if the text parses as that type, and as a string
// otherwise: an Int entry "12" is stored as the number 12, an Int entry "abc" as the text "abc".
void UIConfigWindow::SavePref(const ConfigElementData& data) {
    // Every change of the store is written to disk as it is made.
    if (data.type == EValueType::Int) {
        if (std::optional<int> number = ParseWholeNumber(data.value)) {
            Store().SetInt(data.key, *number);
            return;
        }
    } else if (data.type == EValueType::Float) {
        if (std::optional<float> number = ParseDecimalNumber(data.value)) {
            Store().SetFloat(data.key, *number);
            return;
        }
    }
    Store().SetString(data.key, data.value);
}

// Takes its own copy, because the caller passes the row's entry: the move below would otherwise
// empty that entry, and RefreshList refills it. An empty value is refused and the list keeps the
// old one.
bool UIConfigWindow::ModifyElement(ConfigElementData newData) {
    if (newData.value.empty()) {
        Notify(kValueEmpty, false);
        return false;
    }
    auto& entries = configData.configElements;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const ConfigElementData& e) { return e.key == newData.key; });
    if (found != entries.end()) {
        *found = std::move(newData);
        SavePref(*found);
        Save();
        RefreshList();
        Notify(kChanged, true);
    }
    return true;
}

// The reference may point into the row that was pressed, and RefreshList overwrites that row's
// entry with the one that moves up. It must not be read after the refresh.
void UIConfigWindow::DeleteElement(const ConfigElementData& elementData) {
    auto& entries = configData.configElements;
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const ConfigElementData& e) { return e.key == elementData.key; });
    // The store writes the deletion to disk at once, so an abrupt exit cannot bring back an
    // override the list no longer shows.
    Store().DeleteKey(elementData.key);
    if (found == entries.end()) return;
    entries.erase(found);
    Save();
    RefreshList();
}

// Writes the list to the store again without touching the list or its file. Unlike SavePref, a
// number that does not parse is skipped here and its key is left as it stands.
void UIConfigWindow::LoadConfig() {
    for (const ConfigElementData& data : configData.configElements) {
        switch (data.type) {
            case EValueType::Int:
                if (std::optional<int> number = ParseWholeNumber(data.value)) Store().SetInt(data.key, *number);
                break;
            case EValueType::String: Store().SetString(data.key, data.value); break;
            case EValueType::Float:
                if (std::optional<float> number = ParseDecimalNumber(data.value)) Store().SetFloat(data.key, *number);
                break;
        }
    }
}

void UIConfigWindow::RefreshList() {
    const auto& entries = configData.configElements;
    // Rows are reused and never destroyed, so the loop covers the longer of the two lists. With 3
    // entries and 5 rows, the first 3 are filled and the last 2 hidden; with 5 entries and 3 rows,
    // 2 more are made.
    for (size_t i = 0; i < std::max(entries.size(), configElements.size()); ++i) {
        if (i >= configElements.size()) {
            if (!configElementPrefab || !content) return;
            engine::GameObject* made = configElementPrefab->Instantiate(gameObject().scene(), &content->gameObject());
            UIConfigElement* row = made ? made->GetComponent<UIConfigElement>() : nullptr;
            if (!row) return;
            // Initialised only when made, since a reused row already has its listeners.
            row->Initialize(this);
            configElements.emplace_back(row);
        }
        UIConfigElement* row = configElements[i].Get();
        // A row destroyed elsewhere leaves an empty handle; its place is passed over and the rows
        // after it are still updated.
        if (!row) continue;
        if (i < entries.size()) {
            row->SetInfo(entries[i]);
            PlaceRow(*row, static_cast<int>(i));
        } else {
            row->SetActive(false);
        }
    }
    // The content is sized to the entries, not to the rows, so hidden rows take up no space.
    if (engine::RectTransform* list = content.Get())
        list->SetSizeDelta({list->sizeDelta().x, rowHeight * static_cast<float>(entries.size())});
}

void UIConfigWindow::PlaceRow(UIConfigElement& row, int index) const {
    // Rows are stacked by negative offsets: with a row height of 40, index 0 sits at 0 and index 2
    // at -80.
    if (auto* rect = row.gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});
}

void UIConfigWindow::Notify(const std::string& message, bool accepted) {
    if (engine::Text* text = notifyText.Get()) {
        text->SetText(message);
        text->SetColor(accepted ? kGreen : kRed);
    }
}
