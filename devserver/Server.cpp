#include "devserver/Server.h"

#include <httplib.h>

#include "devserver/ConnectionThreads.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vexlo::DevServer {
namespace {

constexpr size_t DRAINED_BODY_BYTES = size_t{16} << 20;

std::string NormalPath(const std::string& path) {
    std::string p = path.substr(0, path.find('?'));
    if (p.empty() || p.front() != '/') p.insert(p.begin(), '/');
    return p;
}

// What the record keeps of a request: its long body or parts cut to their first bytes.
ReceivedRequest Recorded(const ReceivedRequest& request) {
    auto fits = [](const std::string& data) { return data.size() <= Server::RECORDED_BODY_BYTES; };
    bool whole = fits(request.body);
    for (const auto& part : request.parts)
        whole = whole && fits(part.data);
    if (whole) return request;
    ReceivedRequest kept = request;
    kept.bodyCut = true;
    if (!fits(kept.body)) kept.body.resize(Server::RECORDED_BODY_BYTES);
    for (auto& part : kept.parts)
        if (!fits(part.data)) part.data.resize(Server::RECORDED_BODY_BYTES);
    for (auto& part : kept.parts)
        part.data.shrink_to_fit();
    kept.body.shrink_to_fit();
    return kept;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string Server::DefaultFixtureFolder() {
    return (std::filesystem::path(VEXLO_DEVSERVER_DIR) / "fixtures").string();
}

Server::Server() : m_Http(std::make_unique<DeadlineHttpServer>()), m_FixtureFolder(DefaultFixtureFolder()) {}

Server::~Server() {
    Stop();
}

bool Server::Start(int port) {
    if (IsRunning()) return true;
    {
        std::lock_guard lock(m_WaitMutex);
        m_Stopping = false;
    }
    const size_t maxBody = m_MaxBodyBytes;
    auto handler = [this, maxBody](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader* reader) {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        auto q = req.target.find('?');
        if (q != std::string::npos) r.queryString = req.target.substr(q + 1);
        r.query = ReceivedRequest::ParseQuery(r.queryString);
        for (const auto& [k, v] : req.headers) {
            // The server library adds the peer's addresses as headers; they were not received.
            if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
            r.headers.emplace_back(k, v);
        }
        // The library refuses a declared length over the bound before reading; a chunked body is
        // counted as it comes.
        // Past the bound the rest is read and dropped, up to a point, so that the client gets to
        // read its 413 (closing on unread data would reset the connection under it).
        size_t received = 0;
        bool tooLarge = false;
        auto within = [&](size_t length) {
            received += length;
            tooLarge = tooLarge || received > maxBody;
            return received <= maxBody + DRAINED_BODY_BYTES;
        };
        bool read = true;
        if (reader && req.is_multipart_form_data()) {
            read = (*reader)(
                [&](const httplib::MultipartFormData& file) {
                    ReceivedRequest::Part part;
                    part.name = file.name;
                    if (!file.filename.empty()) part.fileName = file.filename;
                    part.contentType = file.content_type;
                    r.parts.push_back(std::move(part));
                    return true;
                },
                [&](const char* data, size_t length) {
                    if (!within(length)) return false;
                    if (!tooLarge && !r.parts.empty()) r.parts.back().data.append(data, length);
                    return true;
                });
        } else if (reader) {
            read = (*reader)([&](const char* data, size_t length) {
                if (!within(length)) return false;
                if (!tooLarge) r.body.append(data, length);
                return true;
            });
        } else {
            r.body = req.body;
        }
        // A body over the bound, or one cut short, is neither recorded nor served; the rest of it
        // is not read, so the connection closes after the answer.
        if (!read || tooLarge) {
            if (tooLarge)
                res.status = 413;
            else if (res.status == -1 || res.status == 200)
                res.status = 400;
            res.set_header("Connection", "close");
            return;
        }
        Serve(r, &res);
    };
    m_Http->Get(R"(.*)", [handler](const httplib::Request& req, httplib::Response& res) {
        handler(req, res, nullptr);
    });
    m_Http->Post(R"(.*)", [handler](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) { handler(req, res, &reader); });
    // Address reuse only: a port that another server holds is refused, not shared.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    m_Http->set_socket_options([listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = sock;
    });
    // Answers go out in several writes; without this each would wait for the client's delayed ACK.
    m_Http->set_tcp_nodelay(true);
    m_Http->set_keep_alive_max_count(1000);
    // Also how long a new connection may wait before its first byte.
    m_Http->set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
    m_Http->set_payload_max_length(m_MaxBodyBytes);
    m_Http->SetDeadlines(m_Deadlines);
    // The library owns the queue it is handed (a raw pointer is its interface) and deletes it when it stops.
    m_Http->new_task_queue = [] { return new ConnectionThreads(); };
    if (port == 0) {
        m_Port = m_Http->bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) return false;
    } else {
        if (!m_Http->bind_to_port("127.0.0.1", port)) return false;
        m_Port = port;
    }
    // The library listens with a backlog of 5: a burst of connections would overflow it and wait
    // out the clients' SYN retransmits (a second and more). Listening again only widens it.
    if (*listening != INVALID_SOCKET) ::listen(*listening, SOMAXCONN);
    m_ListenEnded = false;
    m_Thread = std::thread([this] {
        m_Http->listen_after_bind();
        m_ListenEnded = true;
    });
    // Stop only takes effect once the server listens; it starts within moments of the thread.
    while (!m_Http->is_running() && !m_ListenEnded)
        std::this_thread::yield();
    return true;
}

void Server::Stop() {
    if (!IsRunning()) return;
    {
        std::lock_guard lock(m_WaitMutex);
        m_Stopping = true;
    }
    m_WaitChanged.notify_all();
    m_Http->stop();
    m_Thread.join();
    // A server object serves once; a later Start binds a fresh one.
    m_Http = std::make_unique<DeadlineHttpServer>();
}

std::string Server::BaseURL() const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + "/";
}

std::string Server::URL(const std::string& path) const {
    std::string p = path;
    while (!p.empty() && p.front() == '/')
        p.erase(p.begin());
    return BaseURL() + p;
}

void Server::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(m_Mutex);
    m_Routes[NormalPath(path)] = std::move(handler);
}

void Server::RoutePrefix(const std::string& prefix, Handler handler) {
    std::lock_guard lock(m_Mutex);
    m_PrefixRoutes[NormalPath(prefix)] = std::move(handler);
}

void Server::RouteFixture(const std::string& path, const std::string& fixtureName) {
    Route(path,
          [this, path, fixtureName](const ReceivedRequest&) { return FixtureAnswer(path, fixtureName); });
}

Answer Server::FixtureAnswer(const std::string& path, const std::string& fixtureName) const {
    std::string folder, caseName;
    {
        std::lock_guard lock(m_Mutex);
        folder = m_FixtureFolder;
        auto it = m_Cases.find(NormalPath(path));
        if (it != m_Cases.end()) caseName = it->second;
    }
    const std::string file =
        caseName.empty() ? fixtureName + ".json" : fixtureName + "." + caseName + ".json";
    auto text = ReadFile(std::filesystem::path(folder) / file);
    if (!text) return Answer::Status(500, "no fixture " + file);
    return Answer::Json(*text);
}

void Server::SetFixtureFolder(const std::string& folder) {
    std::lock_guard lock(m_Mutex);
    m_FixtureFolder = folder;
}

void Server::SetCase(const std::string& path, const std::string& caseName) {
    std::lock_guard lock(m_Mutex);
    m_Cases[NormalPath(path)] = caseName;
}

std::string Server::Case(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Cases.find(NormalPath(path));
    return it == m_Cases.end() ? std::string() : it->second;
}

void Server::SetAnswerFilter(Filter filter) {
    std::lock_guard lock(m_Mutex);
    m_Filter = std::move(filter);
}

void Server::ScriptNext(const std::string& path, Answer answer) {
    std::lock_guard lock(m_Mutex);
    m_Scripts[NormalPath(path)].push_back(std::move(answer));
}

void Server::ReleaseStalled() {
    {
        std::lock_guard lock(m_WaitMutex);
        ++m_StallGeneration;
    }
    m_WaitChanged.notify_all();
}

void Server::ReleaseTrickle(size_t chunks) {
    {
        std::lock_guard lock(m_WaitMutex);
        m_TrickleCredits += chunks;
    }
    m_WaitChanged.notify_all();
}

std::vector<ReceivedRequest> Server::Received() const {
    std::lock_guard lock(m_Mutex);
    return {m_Received.begin(), m_Received.end()};
}

std::vector<ReceivedRequest> Server::ReceivedOn(const std::string& path) const {
    const std::string key = NormalPath(path);
    std::lock_guard lock(m_Mutex);
    std::vector<ReceivedRequest> out;
    for (const auto& r : m_Received)
        if (r.path == key) out.push_back(r);
    return out;
}

size_t Server::CountOn(const std::string& path) const {
    return ReceivedOn(path).size();
}

void Server::ClearReceived() {
    std::lock_guard lock(m_Mutex);
    m_Received.clear();
}

Answer Server::AnswerFor(const ReceivedRequest& request, uint64_t& stallGeneration) {
    Handler handler;
    Filter filter;
    Answer answer;
    bool scripted = false;
    {
        std::lock_guard lock(m_Mutex);
        {
            // A release that comes once the request is on record frees it, however late its
            // thread gets to the stall.
            std::lock_guard waitLock(m_WaitMutex);
            stallGeneration = m_StallGeneration;
        }
        if (m_Received.size() >= RECEIVED_KEPT) m_Received.pop_front();
        m_Received.push_back(Recorded(request));
        filter = m_Filter;
        auto s = m_Scripts.find(request.path);
        if (s != m_Scripts.end() && !s->second.empty()) {
            answer = std::move(s->second.front());
            s->second.pop_front();
            scripted = true;
        } else {
            auto r = m_Routes.find(request.path);
            if (r != m_Routes.end()) {
                handler = r->second;
            } else {
                size_t longest = 0;
                for (const auto& [prefix, h] : m_PrefixRoutes) {
                    if (request.path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= longest) {
                        longest = prefix.size();
                        handler = h;
                    }
                }
            }
        }
    }
    if (!scripted) answer = handler ? handler(request) : Answer::Status(404, "no route");
    if (filter) filter(request, answer);
    return answer;
}

bool Server::WaitFor(double seconds) {
    std::unique_lock lock(m_WaitMutex);
    return !m_WaitChanged.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this] { return m_Stopping; });
}

bool Server::WaitForStallRelease(uint64_t generation) {
    std::unique_lock lock(m_WaitMutex);
    m_WaitChanged.wait(lock, [&] { return m_Stopping || m_StallGeneration != generation; });
    return !m_Stopping;
}

bool Server::WaitForTrickleChunk(double intervalSeconds) {
    if (intervalSeconds > 0) return WaitFor(intervalSeconds);
    std::unique_lock lock(m_WaitMutex);
    m_WaitChanged.wait(lock, [this] { return m_Stopping || m_TrickleCredits > 0; });
    if (m_Stopping) return false;
    --m_TrickleCredits;
    return true;
}

void Server::Serve(const ReceivedRequest& request, void* response) {
    auto& res = *static_cast<httplib::Response*>(response);
    uint64_t stallGeneration = 0;
    Answer answer = AnswerFor(request, stallGeneration);
    if (answer.delaySeconds > 0 && !WaitFor(answer.delaySeconds)) {
        res.status = 503;
        return;
    }
    if (answer.stall && !WaitForStallRelease(stallGeneration)) {
        res.status = 503;
        return;
    }
    res.status = answer.status;
    for (const auto& [k, v] : answer.headers)
        res.set_header(k, v);
    if (answer.closeConnection) {
        // The status line and headers announce a body that never comes.
        res.set_content_provider(answer.body.size() + 1, answer.contentType,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (answer.trickleChunkBytes > 0 && !answer.body.empty()) {
        auto body = std::make_shared<std::string>(std::move(answer.body));
        const size_t chunk = answer.trickleChunkBytes;
        const double interval = answer.trickleIntervalSeconds;
        res.set_content_provider(
            body->size(), answer.contentType,
            [this, body, chunk, interval](size_t offset, size_t length, httplib::DataSink& sink) {
                if (!WaitForTrickleChunk(interval)) return false;
                const size_t n = std::min(chunk, length);
                return sink.write(body->data() + offset, n);
            });
        return;
    }
    res.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace Vexlo::DevServer
