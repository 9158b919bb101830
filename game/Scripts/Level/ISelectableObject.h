#pragma once
// What a tile holds and the player picks up, merges and sells: a hero or a connector part. Every
// piece is an engine component as well, so a piece can be held weakly (SelectableHandle).
#include <cstddef>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Transform;
}

class ISelectableObject {
public:
    virtual ~ISelectableObject() = default;

    // Tints the piece (while it is dragged).
    virtual void SetColor(engine::Color color) = 0;
    // A power ball has reached the tile that holds the piece.
    virtual void Trigger(float power) = 0;
    // Gold paid when the piece is sold.
    virtual int GetPriceSell() = 0;
    virtual void OnPrepareWave() = 0;
    virtual void OnStartWave() = 0;
    virtual engine::Transform& transform() const = 0;
};

// A weak reference to a piece: empty from the moment the piece's component is destroyed, so a
// destroyed piece is never touched.
class SelectableHandle {
public:
    SelectableHandle() = default;
    SelectableHandle(std::nullptr_t) {}
    // The piece must also be an engine component.
    SelectableHandle(ISelectableObject* piece);

    ISelectableObject* Get() const { return life_ ? piece_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const SelectableHandle& a, const SelectableHandle& b) { return a.Get() == b.Get(); }

private:
    engine::Handle<engine::Component> life_;
    ISelectableObject* piece_ = nullptr;
};
