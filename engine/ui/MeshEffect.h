#pragma once
// A component that changes the vertices of the graphic on its object each time they are rebuilt
// (a gradient, a shadow): the graphic calls ModifyMesh of every active and enabled effect on its
// object, in the order they were added, with its freshly built mesh in its local space (the space
// of its RectTransform's rect()). Enabling or disabling an effect rebuilds the graphic at once;
// an effect whose own settings change calls SetVerticesDirty() so the change shows. Subclasses
// that override OnEnable or OnDisable call the base first.
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic;

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    // The graphic on the same object, or nullptr.
    Graphic* graphic() const;
    // Asks the graphic to rebuild its vertices before it is next drawn.
    void SetVerticesDirty() const;

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace engine
