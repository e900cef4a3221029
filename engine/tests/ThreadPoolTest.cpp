/*
 * Runs jobs on the thread pool and checks results, failures, the threads used and how a reset
 * waits. A job publishes its outcome through its completed flag, which the tests poll while
 * stepping frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/threading/ThreadPool.h"

using Engine::ThreadPool;

namespace {
class ThreadPoolTest : public Engine::Testing::EngineTest {
protected:
    template <typename J>
    void AwaitJob(const J& job) {
        RunUntil([&] { return job->IsCompleted(); }, 1e6);
    }
};
}  // namespace

TEST_F(ThreadPoolTest, JobResultIsReadOnceCompleted) {
    auto job = ThreadPool::Run([] { return std::string("done"); });
    AwaitJob(job);
    ASSERT_TRUE(job->IsCompleted());
    EXPECT_FALSE(job->Failure());
    EXPECT_EQ(job->Result(), "done");
}

TEST_F(ThreadPoolTest, JobFailureIsCarriedToThePoller) {
    // The return type must be written out: a lambda that only throws would be deduced as void.
    auto job = ThreadPool::Run([]() -> int { throw std::runtime_error("disk gone"); });
    AwaitJob(job);
    ASSERT_TRUE(job->Failure());
    try {
        std::rethrow_exception(job->Failure());
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk gone");
    }
}

TEST_F(ThreadPoolTest, JobsRunOffTheMainThreadAndAllEnd) {
    const auto mainId = std::this_thread::get_id();
    std::vector<std::shared_ptr<Engine::Job<bool>>> jobs;
    for (int i = 0; i < 50; ++i)
        jobs.push_back(ThreadPool::Run([mainId] { return std::this_thread::get_id() != mainId; }));
    for (auto& j : jobs)
        AwaitJob(j);
    for (auto& j : jobs)
        EXPECT_TRUE(j->Result());
    // The pool clamps its size to between 2 and 4, so this holds even on a single core.
    EXPECT_GE(ThreadPool::ThreadCount(), 2u);
}

TEST_F(ThreadPoolTest, ResetLetsRunningJobsEnd) {
    std::atomic<int> ended{0};
    std::atomic<bool> go{false};
    for (int i = 0; i < 20; ++i)
        ThreadPool::Run([&] {
            while (!go.load())
                std::this_thread::yield();
            ended.fetch_add(1);
        });
    // EXPECT lets the test go on to release the jobs; returning here would leave them spinning on
    // destroyed locals.
    EXPECT_LT(ended.load(), 20);
    // Must come before the reset, which blocks until no job is pending.
    go = true;
    Engine::Runtime::Reset();
    EXPECT_EQ(ended.load(), 20);
    EXPECT_EQ(ThreadPool::PendingCount(), 0u);
}
