#include "devserver/ConnectionThreads.h"

#include <chrono>
#include <system_error>

namespace Vexlo::DevServer {

ConnectionThreads::ConnectionThreads(size_t maxThreads) : m_MaxThreads(maxThreads == 0 ? 1 : maxThreads) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> fn) {
    JoinEnded();
    std::unique_lock lock(m_Mutex);
    m_Pending.push_back(std::move(fn));
    if (m_Waiting >= m_Pending.size() || m_Threads.size() >= m_MaxThreads) {
        m_Changed.notify_one();
        return;
    }
    try {
        std::thread thread([this] { Work(); });
        const auto id = thread.get_id();
        m_Threads.emplace(id, std::move(thread));
    } catch (const std::system_error&) {
        // Out of threads: the running ones take it up; with none, nothing would.
        if (!m_Threads.empty()) return;
        auto task = std::move(m_Pending.back());
        m_Pending.pop_back();
        lock.unlock();
        task();
    }
}

void ConnectionThreads::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        if (m_Pending.empty()) {
            if (m_Shutdown) break;
            ++m_Waiting;
            const bool woken = m_Changed.wait_for(lock, std::chrono::seconds(IDLE_THREAD_SECONDS),
                                                  [this] { return m_Shutdown || !m_Pending.empty(); });
            --m_Waiting;
            if (!woken) break;
            continue;
        }
        auto fn = std::move(m_Pending.front());
        m_Pending.pop_front();
        lock.unlock();
        fn();
        lock.lock();
    }
    m_Ended.push_back(std::this_thread::get_id());
    m_Changed.notify_all();
}

void ConnectionThreads::JoinEnded() {
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(m_Mutex);
        for (const auto id : m_Ended) {
            auto it = m_Threads.find(id);
            if (it == m_Threads.end()) continue;
            ended.push_back(std::move(it->second));
            m_Threads.erase(it);
        }
        m_Ended.clear();
    }
    // Each has left its loop and only returns now.
    for (auto& t : ended)
        t.join();
}

void ConnectionThreads::on_idle() {
    JoinEnded();
}

void ConnectionThreads::shutdown() {
    {
        std::unique_lock lock(m_Mutex);
        m_Shutdown = true;
        m_Changed.notify_all();
        // Pending connections are still served, as a fixed pool would before it stops.
        m_Changed.wait(lock, [this] { return m_Ended.size() == m_Threads.size(); });
    }
    JoinEnded();
}

size_t ConnectionThreads::Threads() const {
    std::lock_guard lock(m_Mutex);
    return m_Threads.size() - m_Ended.size();
}

}  // namespace Vexlo::DevServer
