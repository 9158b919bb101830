// Component's routine members, kept beside the scheduler they forward to.
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

namespace engine {

RoutineHandle Component::StartCoroutine(Routine routine) {
    hadRoutines_ = true;
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) { Runtime::Current().routines().Stop(*this, routine); }

void Component::StopAllCoroutines() {
    // The scene calls this on every disable, for thousands of pooled objects a frame: most never ran
    // a routine. A scene used without a runtime has no routines.
    if (hadRoutines_ && Runtime::HasCurrent()) Runtime::Current().routines().StopAll(*this);
}

}  // namespace engine
