#include "engine/threading/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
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
            m_Workers.push_back(std::make_unique<Worker>());
        for (auto& w : m_Workers)
            w->thread = std::thread([this, self = w.get()] { Work(*self); });
    }

    ~Impl() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        for (auto& w : m_Workers)
            w->wake.notify_one();
        for (auto& w : m_Workers)
            w->thread.join();
    }

    void Enqueue(std::shared_ptr<JobHandle> job) {
        Worker* woken = nullptr;
        {
            std::lock_guard lock(m_Mutex);
            m_Queue.push_back(std::move(job));
            ++m_Pending;
            // The worker that went idle last takes the job: its caches and its allocator's free
            // memory are the warmest (jobs handed round every thread fault in fresh pages each time).
            if (!m_Idle.empty()) {
                woken = m_Idle.back();
                m_Idle.pop_back();
                woken->signalled = true;
            }
        }
        if (woken) woken->wake.notify_one();
    }

    size_t Pending() {
        std::lock_guard lock(m_Mutex);
        return m_Pending;
    }

    size_t Threads() const { return m_Workers.size(); }

    void WaitIdle() {
        std::unique_lock lock(m_Mutex);
        m_AllDone.wait(lock, [this] { return m_Pending == 0; });
    }

private:
    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        bool signalled = false;  // taken off the idle list by a job's arrival
    };

    void Work(Worker& self);

    std::mutex m_Mutex;
    std::condition_variable m_AllDone;
    std::deque<std::shared_ptr<JobHandle>> m_Queue;
    std::vector<Worker*> m_Idle;  // waiting workers, the one that went idle last at the back
    size_t m_Pending = 0;
    bool m_Stopping = false;
    std::vector<std::unique_ptr<Worker>> m_Workers;
};

namespace {
const Engine::OnEngineReset s_Reset{[] { ThreadPool::WaitIdle(); }};

}  // namespace

ThreadPool::Impl& ThreadPool::Instance() {
    static Impl pool;
    return pool;
}

void ThreadPool::Impl::Work(Worker& self) {
    for (;;) {
        std::shared_ptr<JobHandle> job;
        {
            std::unique_lock lock(m_Mutex);
            // Another worker may take the job this one was woken for: then it waits again.
            while (m_Queue.empty() && !m_Stopping) {
                self.signalled = false;
                m_Idle.push_back(&self);
                self.wake.wait(lock, [&] { return self.signalled || m_Stopping; });
                if (!self.signalled) std::erase(m_Idle, &self);
            }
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
        m_AllDone.notify_all();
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
