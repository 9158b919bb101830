#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/BandWorkers.h"

using engine::sdl::BandWorkers;

// Every share runs once a job, the job's writes are all seen when Run returns, and round after
// round (as frames come) none is missed or run twice.
TEST(BandWorkers, RunsEveryShareOnceAJob) {
    for (int shares : {1, 2, 5}) {
        SCOPED_TRACE(std::to_string(shares) + " shares");
        BandWorkers workers(shares);
        ASSERT_EQ(workers.Shares(), shares);
        std::vector<int> runs(static_cast<size_t>(shares), 0);
        for (int round = 1; round <= 200; ++round) {
            workers.Run([&](int share) { ++runs[static_cast<size_t>(share)]; });
            for (int share = 0; share < shares; ++share) ASSERT_EQ(runs[static_cast<size_t>(share)], round) << share;
        }
    }
}

// A share that throws ends the job with its exception once the others are done, and the workers
// take the next job as before.
TEST(BandWorkers, AFailingShareComesOutOfRunAndTheWorkersGoOn) {
    BandWorkers workers(4);
    for (int failing : {0, 3}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(workers.Run([&](int share) {
            if (share == failing) throw std::runtime_error("out of memory");
            ++finished;
        }),
                     std::runtime_error);
        EXPECT_EQ(finished, 3);
        std::atomic<int> ran{0};
        workers.Run([&](int) { ++ran; });
        EXPECT_EQ(ran, 4);
    }
}
