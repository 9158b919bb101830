/*
 * Lets a mesh effect find the graphic on its own object and request a rebuild, doing nothing when
 * there is no graphic.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* MeshEffect::graphic() const { return gameObject().GetComponent<Graphic>(); }

void MeshEffect::SetVerticesDirty() const {
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

}  // namespace engine
