/*
 * Gives a starting task its run record, which must exist before its first wait.
 */
#include "engine/routine/Async.h"

#include "engine/core/Runtime.h"

namespace engine {

AsyncTask AsyncTask::promise_type::get_return_object() {
    run = &Runtime::Current().async().Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
    return {};
}

}  // namespace engine
