/*
 * Pairs a piece with a handle to its component; a null piece leaves the handle empty.
 */
#include "Scripts/Level/ISelectableObject.h"

#include <cassert>

SelectableHandle::SelectableHandle(ISelectableObject* piece) {
    if (!piece) return;
    auto* component = dynamic_cast<engine::Component*>(piece);
    assert(component && "a piece is an engine component");
    life_ = component;
    piece_ = component ? piece : nullptr;
}
