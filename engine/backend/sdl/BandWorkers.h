#pragma once
// A few threads kept for a painter's whole life, so that a frame's painting can be shared out
// without starting a thread a frame. Between jobs they wait on an atomic counter (a short spin,
// then the kernel), which wakes them sooner than a mutex and condition would.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::sdl {

class BandWorkers {
public:
    // `shares` jobs run at once: the caller's thread runs share 0 and shares - 1 threads the rest
    // (fewer when the system starts no more threads).
    explicit BandWorkers(int shares);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Shares() const { return static_cast<int>(threads_.size()) + 1; }

    // Runs job(share) for every share at once and returns when all have ended; an exception thrown
    // by one comes out here.
    void Run(const std::function<void(int share)>& job);

private:
    void Serve(int share);
    void Fail(std::exception_ptr failure);

    const std::function<void(int)>* job_ = nullptr;
    bool stopping_ = false;          // set before the last round
    std::atomic<uint32_t> round_{0};  // each job is a round
    std::atomic<int> running_{0};     // the threads still in this round's job
    std::mutex failureMutex_;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
