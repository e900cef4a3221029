#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/ConnectionThreads.h"
#include "devserver/ReceivedRequest.h"

namespace Vexlo::DevServer {

// A scriptable HTTP server on 127.0.0.1, on a port given or a free one. It answers a path from its
// route (a handler or a fixture file), unless a test has scripted the next answers of that path,
// and records every request it receives. It runs on its own threads, one per open connection, so
// that a delayed, stalled or trickling answer, or a client that connects and stays silent, never
// holds up another client; a connection silent for IDLE_CONNECTION_SECONDS before a request is
// closed, and so is one whose request comes slower than its deadlines allow. Every method may be
// called from the test's thread while it runs.
class Server {
public:
    using Handler = std::function<Answer(const ReceivedRequest&)>;
    using Filter = std::function<void(const ReceivedRequest&, Answer&)>;

    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // A request whose body is larger is answered 413 without being read into memory, recorded or
    // routed. Takes effect at the next Start.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = size_t{1} << 20;
    void SetMaxBodyBytes(size_t bytes) { m_MaxBodyBytes = bytes; }
    size_t MaxBodyBytes() const { return m_MaxBodyBytes; }
    static constexpr int IDLE_CONNECTION_SECONDS = 2;
    // How slowly a request may arrive (see RequestDeadlines). Takes effect at the next Start.
    void SetRequestDeadlines(const RequestDeadlines& deadlines) { m_Deadlines = deadlines; }
    const RequestDeadlines& GetRequestDeadlines() const { return m_Deadlines; }

    // Binds to 127.0.0.1 on the port (0: a free one) and starts serving; false when it cannot bind.
    bool Start(int port = 0);
    // Releases every held answer, stops serving and joins the server's threads.
    void Stop();
    bool IsRunning() const { return m_Thread.joinable(); }
    int Port() const { return m_Port; }
    // "http://127.0.0.1:<port>/".
    std::string BaseURL() const;
    // BaseURL followed by the path (a leading "/" of the path is not doubled).
    std::string URL(const std::string& path) const;

    // Routes: one per path (the query is not part of it); adding a path again replaces its route.
    void Route(const std::string& path, Handler handler);
    // A route for every path that begins with the prefix and has no route of its own; the longest
    // matching prefix answers.
    void RoutePrefix(const std::string& prefix, Handler handler);
    // Answers the path with the JSON of a fixture file: <folder>/<name>.json, or
    // <folder>/<name>.<case>.json once SetCase chose a case for the path.
    void RouteFixture(const std::string& path, const std::string& fixtureName);
    // That answer now (500 when the file is missing).
    Answer FixtureAnswer(const std::string& path, const std::string& fixtureName) const;
    void SetFixtureFolder(const std::string& folder);
    const std::string& FixtureFolder() const { return m_FixtureFolder; }
    // The fixture case of a path; the empty case is the plain <name>.json.
    void SetCase(const std::string& path, const std::string& caseName);
    std::string Case(const std::string& path) const;
    // Runs on every answer (routed or scripted) just before it goes out.
    void SetAnswerFilter(Filter filter);

    // Scripting: the next requests of the path get these answers, one each, in order.
    void ScriptNext(const std::string& path, Answer answer);
    // Answers every stalled request received so far (requests that arrive later wait for the next
    // release).
    void ReleaseStalled();
    // Lets paced trickles (interval 0) send this many more chunks in all.
    void ReleaseTrickle(size_t chunks = 1);

    // What arrived, in order of arrival: the last RECEIVED_KEPT requests, each with at most
    // RECORDED_BODY_BYTES of its body and of each part (the route sees them whole), so that a long
    // run keeps a bounded record.
    static constexpr size_t RECEIVED_KEPT = 4096;
    static constexpr size_t RECORDED_BODY_BYTES = 4096;
    std::vector<ReceivedRequest> Received() const;
    std::vector<ReceivedRequest> ReceivedOn(const std::string& path) const;
    size_t CountOn(const std::string& path) const;
    void ClearReceived();

    // The default fixture folder: devserver/fixtures of the source tree.
    static std::string DefaultFixtureFolder();

private:
    void Serve(const ReceivedRequest& request, void* response);
    Answer AnswerFor(const ReceivedRequest& request, uint64_t& stallGeneration);
    bool WaitFor(double seconds);
    // Waits until a release after the given one (taken when the request was recorded).
    bool WaitForStallRelease(uint64_t generation);
    bool WaitForTrickleChunk(double intervalSeconds);

    std::unique_ptr<DeadlineHttpServer> m_Http;
    std::thread m_Thread;
    int m_Port = 0;
    std::atomic<bool> m_ListenEnded{false};
    size_t m_MaxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    RequestDeadlines m_Deadlines;

    mutable std::mutex m_Mutex;  // routes, scripts, cases, record
    std::map<std::string, Handler> m_Routes;
    std::map<std::string, Handler> m_PrefixRoutes;
    std::map<std::string, std::deque<Answer>> m_Scripts;
    std::map<std::string, std::string> m_Cases;
    std::deque<ReceivedRequest> m_Received;  // a ring of the last RECEIVED_KEPT
    Filter m_Filter;
    std::string m_FixtureFolder;

    std::mutex m_WaitMutex;  // what held answers wait on
    std::condition_variable m_WaitChanged;
    bool m_Stopping = false;
    uint64_t m_StallGeneration = 0;
    size_t m_TrickleCredits = 0;
};

}  // namespace Vexlo::DevServer
