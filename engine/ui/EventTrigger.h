#pragma once
// Calls listeners for chosen pointer events of its object, for objects that are not controls (a
// press-and-hold area, a draggable card). Entries can be added one by one and cleared; an entry
// added or cleared while an event is being delivered takes effect from the next event. Like any
// handler, it takes every kind of pointer event for its object and its children, also kinds it
// has no entry for, so its parents do not get them.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag,
};

class EventTrigger final : public Component,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        EventTriggerType eventID;
        Callback callback;
    };

    void Add(EventTriggerType type, Callback callback) { entries_.push_back({type, std::move(callback)}); }
    void Clear() { entries_.clear(); }

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

private:
    void Raise(EventTriggerType type, PointerEventData& eventData) {
        std::vector<Entry> snapshot = entries_;
        for (Entry& entry : snapshot)
            if (entry.eventID == type && entry.callback) entry.callback(eventData);
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
