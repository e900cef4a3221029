/*
 * Runs each accepted connection as a task on its own thread and reads its requests under
 * deadlines. Tasks pass through a queue guarded by one mutex and one condition variable; a thread
 * that finishes reports its id, and its handle is joined later by whoever calls in next. On such a
 * thread the server loops over the requests of one socket through a stream that buffers input,
 * tracks where the headers end and works out how long the next byte may take. Both waits and loop
 * watch the listening socket, so a stopping server ends them.
 */
#include "devserver/ConnectionThreads.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace Vexlo::DevServer {

ConnectionThreads::ConnectionThreads(size_t maxThreads) : m_MaxThreads(maxThreads == 0 ? 1 : maxThreads) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

// Ended threads are joined first, so their handles do not count against the bound below.
void ConnectionThreads::enqueue(std::function<void()> fn) {
    JoinEnded();
    std::unique_lock lock(m_Mutex);
    m_Pending.push_back(std::move(fn));
    // Compares with the queue length, not with zero, since a notified thread still counts as
    // waiting until it runs. With one waiter and two quick tasks, the second makes 1 >= 2 false
    // and gets a new thread.
    if (m_Waiting >= m_Pending.size() || m_Threads.size() >= m_MaxThreads) {
        m_Changed.notify_one();
        return;
    }
    try {
        // The thread starts while the lock is held, and Work takes the same lock first, so its
        // handle is in the map before its id can be reported as ended.
        std::thread thread([this] { Work(); });
        const auto id = thread.get_id();
        m_Threads.emplace(id, std::move(thread));
    } catch (const std::system_error&) {
        // Out of threads: the running ones take it up; with none, nothing would.
        if (!m_Threads.empty()) return;
        // The lock has been held since the push, so the last entry is still this task. It runs on
        // the calling thread, after unlocking.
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
            // The stop flag is looked at only when the queue is empty, so queued tasks run before
            // the thread leaves.
            if (m_Shutdown) break;
            ++m_Waiting;
            const bool woken = m_Changed.wait_for(lock, std::chrono::seconds(IDLE_THREAD_SECONDS),
                                                  [this] { return m_Shutdown || !m_Pending.empty(); });
            --m_Waiting;
            // The wait timed out with no task and no shutdown, so the idle thread ends.
            if (!woken) break;
            continue;
        }
        auto fn = std::move(m_Pending.front());
        m_Pending.pop_front();
        lock.unlock();
        fn();
        lock.lock();
    }
    // Still under the lock: a thread cannot join itself, so it leaves its id for JoinEnded and
    // wakes a shutdown that counts the ended ones.
    m_Ended.push_back(std::this_thread::get_id());
    m_Changed.notify_all();
}

void ConnectionThreads::JoinEnded() {
    // Handles are moved out under the lock and joined after it is released, so a join does not
    // hold up the workers or the queue.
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

// May run again, as from the destructor: both lists are then empty, the wait passes at once and
// nothing is left to join.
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
    // Ended threads keep their handle until joined, so they are subtracted: five handles with two
    // ended give three.
    return m_Threads.size() - m_Ended.size();
}

}  // namespace Vexlo::DevServer

namespace Vexlo::DevServer {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether the server is stopping.
constexpr auto WAIT_SLICE = std::chrono::milliseconds(100);
constexpr auto WRITE_TIMEOUT = std::chrono::seconds(5);

Clock::time_point After(Clock::time_point from, double seconds) {
    return from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// A connection's socket, read under the request's deadlines.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const RequestDeadlines& deadlines, const std::atomic<socket_t>& server)
        : m_Sock(sock), m_Deadlines(deadlines), m_Server(server) {}

    // Waits at most the time for the next request's first byte; false when none comes, the client
    // closed or the server stops.
    bool WaitForRequest(time_t seconds) {
        // Bytes of a next request that arrived with the previous one are already in the buffer,
        // and the socket might not signal again for them.
        if (m_At < m_Filled) return true;
        return WaitFor(POLLIN, Clock::now() + std::chrono::seconds(seconds));
    }

    // Restarts the clocks and counters but keeps the buffer, which may already hold the start of
    // this request.
    void BeginRequest() {
        m_Start = Clock::now();
        m_HeadersDone = false;
        m_LineBytes = 0;
        m_SawLine = false;
        m_BodyBytes = 0;
    }

    // Whether a read failed: the deadline passed, the client closed or the server stops. The library
    // may still answer such a request (400) and keep the connection; it is closed instead.
    bool Failed() const { return m_Failed; }

    bool is_readable() const override {
        if (m_At < m_Filled || WaitFor(POLLIN, ReadDeadline())) return true;
        m_Failed = true;
        return false;
    }

    bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + WRITE_TIMEOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (m_At == m_Filled) {
            if (!WaitFor(POLLIN, ReadDeadline())) {
                m_Failed = true;
                return -1;
            }
            // Reads as much as fits, whatever size was asked; the rest is handed out by later
            // calls without touching the socket.
            const ssize_t n = recv(m_Sock, m_Buffer, sizeof m_Buffer, 0);
            if (n <= 0) {
                m_Failed = true;
                return n;
            }
            m_At = 0;
            m_Filled = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, m_Filled - m_At);
        std::memcpy(ptr, m_Buffer + m_At, n);
        m_At += n;
        // Counts what is handed over, not what was received, so buffered bytes of a following
        // request do not count towards this one's body.
        Delivered(ptr, n);
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the process.
        return send(m_Sock, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t length = sizeof addr;
        if (getpeername(m_Sock, reinterpret_cast<sockaddr*>(&addr), &length) == 0) Name(addr, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t length = sizeof addr;
        if (getsockname(m_Sock, reinterpret_cast<sockaddr*>(&addr), &length) == 0) Name(addr, ip, port);
    }

    socket_t socket() const override { return m_Sock; }

private:
    static void Name(const sockaddr_storage& addr, std::string& ip, int& port) {
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            const auto& a = reinterpret_cast<const sockaddr_in&>(addr);
            inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
            port = ntohs(a.sin_port);
        } else if (addr.ss_family == AF_INET6) {
            const auto& a = reinterpret_cast<const sockaddr_in6&>(addr);
            inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
            port = ntohs(a.sin6_port);
        }
        ip = text;
    }

    // The headers end at the first empty line; what follows is the body.
    void Delivered(const char* data, size_t n) {
        // For "GET / HTTP/1.1\r\n\r\n" the first newline closes a line of 14 bytes and the second
        // an empty one, which ends the headers. An empty line that comes first of all does not end
        // them.
        for (size_t i = 0; i < n; ++i) {
            if (m_HeadersDone) {
                m_BodyBytes += n - i;
                return;
            }
            if (data[i] == '\n') {
                if (m_LineBytes == 0 && m_SawLine) {
                    m_HeadersDone = true;
                    m_HeadersEnd = Clock::now();
                }
                m_SawLine = true;
                m_LineBytes = 0;
            } else if (data[i] != '\r') {
                ++m_LineBytes;
            }
        }
    }

    // Until when the request's next byte may take to come.
    Clock::time_point ReadDeadline() const {
        // The body's limit moves on with each byte delivered: by default, after 10240 bytes it is
        // 5 + 10 = 15 s past the headers, but never beyond 120 s from the start. The floor of 1.0
        // keeps a zero rate from dividing by zero.
        const auto whole = After(m_Start, m_Deadlines.requestSeconds);
        if (!m_HeadersDone) return std::min(whole, After(m_Start, m_Deadlines.headerSeconds));
        const double bodySeconds =
            m_Deadlines.bodyGraceSeconds +
            static_cast<double>(m_BodyBytes) / std::max(m_Deadlines.bodyBytesPerSecond, 1.0);
        return std::min(whole, After(m_HeadersEnd, bodySeconds));
    }

    // Whether the socket is ready for the event before the time; false also once the server stops.
    bool WaitFor(short event, Clock::time_point until) const {
        for (;;) {
            if (m_Server.load() == INVALID_SOCKET) return false;
            const auto now = Clock::now();
            if (now >= until) return false;
            // Rounded up to whole milliseconds for poll, since a remainder below one would become
            // 0 and make the loop spin.
            const auto slice = std::min<Clock::duration>(until - now, WAIT_SLICE);
            pollfd p{m_Sock, event, 0};
            const int ready =
                poll(&p, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    const socket_t m_Sock;
    const RequestDeadlines m_Deadlines;
    const std::atomic<socket_t>& m_Server;
    char m_Buffer[4096];
    size_t m_At = 0;
    size_t m_Filled = 0;
    Clock::time_point m_Start = Clock::now();
    Clock::time_point m_HeadersEnd;
    bool m_HeadersDone = false;
    mutable bool m_Failed = false;
    bool m_SawLine = false;
    size_t m_LineBytes = 0;
    size_t m_BodyBytes = 0;
};

}  // namespace

bool DeadlineHttpServer::process_and_close_socket(socket_t sock) {
    bool served = false;
    {
        DeadlineStream stream(sock, m_Deadlines, svr_sock_);
        // The last permitted request is passed on with the close flag set, so its answer can tell
        // the client that the connection ends.
        for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
            if (!stream.WaitForRequest(keep_alive_timeout_sec_)) break;
            stream.BeginRequest();
            bool closed = false;
            served = process_request(stream, left == 1, closed, nullptr);
            if (!served || closed || stream.Failed()) break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace Vexlo::DevServer
