#include "engine/backend/sdl/BandWorkers.h"

#include <system_error>

namespace engine::sdl {

BandWorkers::BandWorkers(int shares) {
    // With fewer threads than asked for (the system would start no more) the work is shared among
    // those there are.
    try {
        for (int share = 1; share < shares; ++share) threads_.emplace_back([this, share] { Serve(share); });
    } catch (const std::system_error&) {
    }
}

BandWorkers::~BandWorkers() {
    stopping_ = true;
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::Run(const std::function<void(int share)>& job) {
    if (threads_.empty()) return job(0);
    job_ = &job;
    failure_ = nullptr;
    running_.store(static_cast<int>(threads_.size()), std::memory_order_relaxed);
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    try {
        job(0);
    } catch (...) {
        Fail(std::current_exception());
    }
    for (int left; (left = running_.load(std::memory_order_acquire)) != 0;) running_.wait(left, std::memory_order_acquire);
    if (failure_) std::rethrow_exception(failure_);
}

void BandWorkers::Fail(std::exception_ptr failure) {
    std::lock_guard lock(failureMutex_);
    if (!failure_) failure_ = failure;
}

// A round starts only once every thread has ended the one before, so each sees every round.
void BandWorkers::Serve(int share) {
    for (uint32_t seen = 0;;) {
        round_.wait(seen, std::memory_order_acquire);
        seen = round_.load(std::memory_order_acquire);
        if (stopping_) return;
        try {
            (*job_)(share);
        } catch (...) {
            Fail(std::current_exception());
        }
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) running_.notify_one();
    }
}

}  // namespace engine::sdl
