#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

// The state of one job handed to the thread pool. The main thread polls IsCompleted once a frame;
// only after it has turned true may it read the outcome.
class JobHandle {
public:
    virtual ~JobHandle() = default;
    bool IsCompleted() const { return m_Completed.load(std::memory_order_acquire); }
    // The exception the job ended with, or none. Valid once IsCompleted is true.
    std::exception_ptr Failure() const { return m_Failure; }

protected:
    friend class ThreadPool;
    virtual void Run() = 0;
    void Finish(std::exception_ptr failure) {
        m_Failure = std::move(failure);
        m_Completed.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> m_Completed{false};
    std::exception_ptr m_Failure;
};

// A job with a result of type T (void for none).
template <typename T>
class Job final : public JobHandle {
public:
    explicit Job(std::function<T()> work) : m_Work(std::move(work)) {}
    // The job's result. Valid once IsCompleted is true and Failure is none.
    const T& Result() const { return *m_Result; }

protected:
    void Run() override {
        std::exception_ptr failure;
        try {
            m_Result.emplace(m_Work());
        } catch (...) {
            failure = std::current_exception();
        }
        m_Work = nullptr;  // the inputs the work captured go with it, on the pool thread
        Finish(std::move(failure));
    }

private:
    std::function<T()> m_Work;
    std::optional<T> m_Result;
};

template <>
class Job<void> final : public JobHandle {
public:
    explicit Job(std::function<void()> work) : m_Work(std::move(work)) {}

protected:
    void Run() override {
        std::exception_ptr failure;
        try {
            m_Work();
        } catch (...) {
            failure = std::current_exception();
        }
        m_Work = nullptr;
        Finish(std::move(failure));
    }

private:
    std::function<void()> m_Work;
};

// The engine's pool of background threads. A job runs to its end on one of them; nothing reports
// back by itself: whoever started the job polls its handle on the main thread.
class ThreadPool {
public:
    template <typename F>
    static auto Run(F&& work) {
        using T = std::invoke_result_t<std::decay_t<F>&>;
        auto job = std::make_shared<Job<T>>(std::function<T()>(std::forward<F>(work)));
        Enqueue(job);
        return job;
    }

    // Jobs queued or running now.
    static size_t PendingCount();
    static size_t ThreadCount();

    // Waits until every queued and running job has ended. Only the engine's reset and shutdown use
    // it, so that no job outlives the state it works on; frames never wait.
    static void WaitIdle();

private:
    class Impl;
    static Impl& Instance();
    static void Enqueue(std::shared_ptr<JobHandle> job);
    static void Execute(JobHandle& job);
};

}  // namespace Engine
