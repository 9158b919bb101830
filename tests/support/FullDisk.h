#pragma once
// A full disk for the length of one call: a file size limit makes every write past it fail (with
// EFBIG, the signal that would end the process ignored), as writes to a full disk fail.
#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace testing_support {

// Whether the limit could be set; work runs only then.
inline bool WithFullDisk(size_t bytesThatFit, const std::function<void()>& work) {
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    rlimit small = saved;
    small.rlim_cur = bytesThatFit;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
    work();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return true;
}

}  // namespace testing_support
