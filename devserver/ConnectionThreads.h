#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Vexlo::DevServer {

// The HTTP server's task queue: every accepted connection gets a thread of its own, up to a bound,
// so that a client that connects and sends nothing (or holds a kept-alive connection open) never
// delays another one. A fixed pool would let a handful of idle sockets hold every worker. Threads
// left without work end after a short while; past the bound, connections wait their turn.
class ConnectionThreads : public httplib::TaskQueue {
public:
    static constexpr size_t MAX_THREADS = 2048;
    static constexpr int IDLE_THREAD_SECONDS = 5;

    explicit ConnectionThreads(size_t maxThreads = MAX_THREADS);
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> fn) override;
    // Lets the running connections end, then joins every thread.
    void shutdown() override;
    // Joins the threads that ended (the accept loop calls this when it has nothing to accept).
    void on_idle() override;

    size_t Threads() const;

private:
    void Work();
    void JoinEnded();

    const size_t m_MaxThreads;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Pending;
    std::map<std::thread::id, std::thread> m_Threads;
    std::vector<std::thread::id> m_Ended;
    size_t m_Waiting = 0;  // threads without work, waiting for some
    bool m_Shutdown = false;
};

// How long a request may take to arrive, so that a client that trickles it (a byte every second or
// so, into the headers or the body) cannot hold a connection thread for long: the headers within
// headerSeconds of the request's first byte; the body at bodyBytesPerSecond at least, counted from
// the end of the headers, once bodyGraceSeconds have passed; the whole within requestSeconds. Past
// any of them the connection is closed (after the library's 400, when it writes one). The time the
// answer takes is not counted.
struct RequestDeadlines {
    double headerSeconds = 5;
    double bodyGraceSeconds = 5;
    double bodyBytesPerSecond = 1024;
    double requestSeconds = 120;
};

// The HTTP server with the deadlines on every request it reads. The library's own time-out applies
// to each read alone, which a byte now and then always beats. A connection is served as the library
// serves it (kept alive up to its count, each next request awaited up to its keep-alive time), on a
// stream of its own that reads under the deadlines and wakes within 0.1 s when the server stops.
class DeadlineHttpServer : public httplib::Server {
public:
    void SetDeadlines(const RequestDeadlines& deadlines) { m_Deadlines = deadlines; }
    const RequestDeadlines& Deadlines() const { return m_Deadlines; }

private:
    bool process_and_close_socket(socket_t sock) override;

    RequestDeadlines m_Deadlines;
};

}  // namespace Vexlo::DevServer
