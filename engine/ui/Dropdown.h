#pragma once
// A control that shows one of its options and, when tapped while interactable, opens a list of
// all of them above everything else (on its root canvas, at sorting order kListSortingOrder).
// Tapping an option selects it and closes the list; tapping anywhere else only closes it. The
// list opens below the control, or above it when there is no room below. value is kept within the
// options; onValueChanged is raised with the new index when a selection or SetValue changes it.
// captionText shows the selected option's text.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    static constexpr int kListSortingOrder = 30000;

    std::vector<std::string> options;
    Handle<Text> captionText;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Puts the selected option's text on the caption (also done every frame).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (its rows are its children, in option order), or nullptr.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    int Clamped(int value) const;

    int value_ = 0;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace engine
