#include "engine/core/Component.h"
namespace engine {
void Component::StopAllCoroutines() {}
}  // namespace engine
