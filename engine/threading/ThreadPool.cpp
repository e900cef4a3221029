#include "engine/threading/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Engine {

class ThreadPool::Impl {
public:
    Impl() {
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < n; ++i)
            m_Threads.emplace_back([this] { Work(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        for (auto& t : m_Threads)
            t.join();
    }

    void Enqueue(std::shared_ptr<JobHandle> job) {
        {
            std::lock_guard lock(m_Mutex);
            m_Queue.push_back(std::move(job));
            ++m_Pending;
        }
        m_Wake.notify_one();
    }

    size_t Pending() {
        std::lock_guard lock(m_Mutex);
        return m_Pending;
    }

    size_t Threads() const { return m_Threads.size(); }

    void WaitIdle() {
        std::unique_lock lock(m_Mutex);
        m_Idle.wait(lock, [this] { return m_Pending == 0; });
    }

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::shared_ptr<JobHandle>> m_Queue;
    size_t m_Pending = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

namespace {
const Engine::OnEngineReset s_Reset{[] { ThreadPool::WaitIdle(); }};

}  // namespace

ThreadPool::Impl& ThreadPool::Instance() {
    static Impl pool;
    return pool;
}

void ThreadPool::Impl::Work() {
    for (;;) {
        std::shared_ptr<JobHandle> job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Queue.empty()) return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        ThreadPool::Execute(*job);
        job.reset();
        {
            std::lock_guard lock(m_Mutex);
            --m_Pending;
        }
        m_Idle.notify_all();
    }
}

void ThreadPool::Execute(JobHandle& job) {
    job.Run();
}
void ThreadPool::Enqueue(std::shared_ptr<JobHandle> job) {
    Instance().Enqueue(std::move(job));
}
size_t ThreadPool::PendingCount() {
    return Instance().Pending();
}
size_t ThreadPool::ThreadCount() {
    return Instance().Threads();
}
void ThreadPool::WaitIdle() {
    Instance().WaitIdle();
}

}  // namespace Engine
