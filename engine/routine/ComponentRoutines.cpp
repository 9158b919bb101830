// Component's routine members, kept beside the scheduler they forward to.
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

namespace engine {

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) { Runtime::Current().routines().Stop(*this, routine); }

void Component::StopAllCoroutines() {
    // The scene calls this on every disable; a scene used without a runtime has no routines.
    if (Runtime::HasCurrent()) Runtime::Current().routines().StopAll(*this);
}

}  // namespace engine
