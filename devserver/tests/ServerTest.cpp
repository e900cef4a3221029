/*
 * Drives the loopback HTTP server over real sockets, checking how it picks an answer, what it
 * records of a request, and how it copes with delays, stalls, slow senders, oversized bodies and
 * being stopped. Most tests share a fixture whose server is already running, so those that change
 * the deadlines or the body bound stop it first and start it again. Requests come from a blocking
 * HTTP client, from the engine's asynchronous requests, or from raw sockets where bytes must be
 * withheld or timed. The last test runs the connection threads alone, without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/ConnectionThreads.h"
#include "devserver/Server.h"
#include "devserver/testing/LoopbackServerTest.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"

using Vexlo::DevServer::Answer;
using Vexlo::DevServer::ReceivedRequest;
using Vexlo::DevServer::Server;

namespace {

class ServerTest : public Vexlo::DevServer::Testing::LoopbackServerTest {
protected:
    // Makes a new client for each call, so a test that needs several requests on one connection
    // keeps its own. The result is empty when no response came and must be checked before it is
    // dereferenced.
    httplib::Result Get(const std::string& target) {
        httplib::Client client("127.0.0.1", server.Port());
        return client.Get(target.c_str());
    }
};

TEST_F(ServerTest, ScriptedAnswersComeFirstInOrderThenTheRoute) {
    server.Route("api/x",
                 [](const ReceivedRequest& r) { return Answer::Json("{\"route\":\"" + r.path + "\"}"); });
    // Scripted answers queue up per path, and the path matches with or without its leading slash.
    // The one for api/other stays unused, since no request here asks for it.
    server.ScriptNext("/api/x", Answer::Json("first"));
    server.ScriptNext("api/x", Answer::Status(418, "second"));
    server.ScriptNext("api/other", Answer::Json("elsewhere"));

    struct Step {
        int status;
        std::string body;
    };
    // The two scripted answers are used up by the first two requests; from the third on the route
    // answers each time. The request's ?cb=1 plays no part in the match and is not in the path the
    // route sees.
    const std::vector<Step> expected = {
        {200, "first"}, {418, "second"}, {200, "{\"route\":\"/api/x\"}"}, {200, "{\"route\":\"/api/x\"}"}};
    for (const auto& step : expected) {
        auto res = Get("/api/x?cb=1");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, step.status);
        EXPECT_EQ(res->body, step.body);
    }
    auto missing = Get("/api/none%3Cb%3E");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // What a client sent is not echoed back.
    EXPECT_EQ(missing->body.find("none"), std::string::npos) << missing->body;
}

TEST_F(ServerTest, RecordsWhatArrivedInOrder) {
    // The query has a repeated key, a key without a value and an escape, because the record must
    // keep all three: it is an ordered list of pairs, not a map, and its values stay escaped.
    Get("/a/b?z=1&a=%20x&flag&a=2");
    httplib::Client client("127.0.0.1", server.Port());
    client.Post("/form?q=1", httplib::Headers{{"X-Custom", "v"}}, "k=v&w=%2B",
                "application/x-www-form-urlencoded");

    auto all = server.Received();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].method, "GET");
    EXPECT_EQ(all[0].path, "/a/b");
    EXPECT_EQ(all[0].queryString, "z=1&a=%20x&flag&a=2");
    EXPECT_EQ(all[0].query, (ReceivedRequest::Pairs{{"z", "1"}, {"a", "%20x"}, {"flag", ""}, {"a", "2"}}));
    EXPECT_EQ(all[0].QueryKeys(), (std::vector<std::string>{"z", "a", "flag", "a"}));
    // With a repeated key the first value wins: a=%20x comes before a=2.
    EXPECT_EQ(all[0].Query("a"), "%20x");
    EXPECT_FALSE(all[0].Query("missing").has_value());

    EXPECT_EQ(all[1].method, "POST");
    EXPECT_EQ(all[1].body, "k=v&w=%2B");
    // Form fields are decoded, unlike query values: w=%2B reads as a plus sign here, while the
    // recorded body above keeps the escape.
    EXPECT_EQ(all[1].FormFields(), (ReceivedRequest::Pairs{{"k", "v"}, {"w", "+"}}));
    // Header names are looked up without regard to case; the client sent X-Custom.
    EXPECT_EQ(all[1].Header("x-custom"), "v");
    // The HTTP library itself adds REMOTE_ADDR to a request's headers. The record must hold only
    // what the client sent.
    EXPECT_FALSE(all[1].Header("REMOTE_ADDR").has_value());
    EXPECT_EQ(server.CountOn("/form"), 1u);
    EXPECT_EQ(server.ReceivedOn("form")[0].Query("q"), "1");

    server.ClearReceived();
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ServerTest, TheRecordKeepsOnlyTheLatestRequests) {
    server.Route("r", [](const ReceivedRequest&) { return Answer::Json("{}"); });
    httplib::Client client("127.0.0.1", server.Port());
    // One kept-alive connection carries all the requests one after another, so their numbers are
    // also their order of arrival.
    client.set_keep_alive(true);
    const size_t sent = Server::RECEIVED_KEPT + 7;
    for (size_t i = 0; i < sent; ++i)
        ASSERT_TRUE(client.Get(("/r?i=" + std::to_string(i)).c_str())) << i;
    const auto all = server.Received();
    ASSERT_EQ(all.size(), Server::RECEIVED_KEPT);
    // Seven more requests than the record holds were sent, numbered from 0, so 0 to 6 have been
    // dropped and 7 is the oldest left.
    EXPECT_EQ(all.front().Query("i"), "7");
    EXPECT_EQ(all.back().Query("i"), std::to_string(sent - 1));
    // The count is taken from the record, so it stops at the record's size and is no total of the
    // requests ever served.
    EXPECT_EQ(server.CountOn("/r"), Server::RECEIVED_KEPT);
}

TEST_F(ServerTest, FixtureRoutesAnswerTheChosenCase) {
    Engine::Testing::TempDir dir;
    std::ofstream(dir.path() / "config.json") << R"({"case":"default"})";
    // A case's fixture has the case name between the base name and the extension: case bad of
    // config is config.bad.json.
    std::ofstream(dir.path() / "config.bad.json") << R"({"case":"bad"})";
    server.SetFixtureFolder(dir.str());
    server.RouteFixture("api/1.0/app/config", "config");

    EXPECT_EQ(Get("/api/1.0/app/config")->body, R"({"case":"default"})");
    EXPECT_EQ(Get("/api/1.0/app/config")->get_header_value("Content-Type"), "application/json");
    server.SetCase("/api/1.0/app/config", "bad");
    EXPECT_EQ(Get("/api/1.0/app/config")->body, R"({"case":"bad"})");
    // A case without a file is an error and does not fall back to the default fixture, so a
    // mistyped case name shows up at once.
    server.SetCase("/api/1.0/app/config", "missing");
    EXPECT_EQ(Get("/api/1.0/app/config")->status, 500);
    server.SetCase("/api/1.0/app/config", "");
    EXPECT_EQ(Get("/api/1.0/app/config")->body, R"({"case":"default"})");
}

// The local game server runs from any folder (scripts/devserver starts it from the source tree's root),
// so its fixtures must not be found relative to the working folder.
TEST(ServerFixtureFolderTest, IsAnAbsolutePathToTheSourceTreesFixtures) {
    const std::filesystem::path folder = Server::DefaultFixtureFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(std::filesystem::exists(folder / "login.json")) << folder;
}

TEST_F(ServerTest, TheAnswerFilterSeesEveryAnswer) {
    server.Route("r", [](const ReceivedRequest&) { return Answer::Json("routed"); });
    server.ScriptNext("s", Answer::Json("scripted"));
    // The filter gets the chosen answer by reference and changes it in place before it is sent,
    // whether it came from a route or from a script.
    server.SetAnswerFilter([](const ReceivedRequest& r, Answer& a) {
        a.body = "[" + a.body + "]";
        a.headers.emplace_back("X-Path", r.path);
    });
    auto routed = Get("/r");
    EXPECT_EQ(routed->body, "[routed]");
    EXPECT_EQ(routed->get_header_value("X-Path"), "/r");
    EXPECT_EQ(Get("/s")->body, "[scripted]");
}

TEST_F(ServerTest, ServesOnAGivenPort) {
    Server other;
    // Finds a free port by letting a server choose one and then stopping it, so that the next
    // server can ask for that port by number.
    ASSERT_TRUE(other.Start());
    const int port = other.Port();
    other.Stop();
    Server fixed;
    ASSERT_TRUE(fixed.Start(port));
    EXPECT_EQ(fixed.Port(), port);
    EXPECT_EQ(fixed.BaseURL(), "http://127.0.0.1:" + std::to_string(port) + "/");
    // The base URL already ends in a slash, so the path's leading slash is dropped and not
    // doubled.
    EXPECT_EQ(fixed.URL("/a"), fixed.BaseURL() + "a");
    // The port is still held by the server above, and Start reports that by returning false.
    Server clash;
    EXPECT_FALSE(clash.Start(port));
}

TEST_F(ServerTest, ADelayedAnswerComesNoSoonerThanItsDelay) {
    server.ScriptNext("d", Answer::Json("late").Delay(0.2));
    // Timing starts before the connection is made, so the measured wait can only be longer than
    // the delay. No upper limit is checked, as that would depend on how busy the machine is.
    const auto start = std::chrono::steady_clock::now();
    auto res = Get("/d");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "late");
    EXPECT_GE(waited, 0.2);
}

TEST_F(ServerTest, ATimedTrickleDeliversTheWholeBody) {
    server.ScriptNext("t", Answer::Text("abcdefghij").Trickle(3, 0.01));
    auto res = Get("/t");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "abcdefghij");
    // The whole length is announced although the body comes in pieces, so a client can tell a
    // complete body from one cut short.
    EXPECT_EQ(res->get_header_value("Content-Length"), "10");
}

TEST_F(ServerTest, AClosedConnectionGivesTheClientNoBody) {
    server.ScriptNext("c", Answer::Json("{\"never\":1}").CloseConnection());
    auto res = Get("/c");
    // Both outcomes are accepted, no response at all or one without a body. The result is tested
    // first because an empty one cannot be dereferenced.
    EXPECT_TRUE(!res || res->body.empty());
    // The script is used up and the path has no route, so a 404 is the normal answer of a server
    // that still works.
    EXPECT_EQ(Get("/c")->status, 404) << "the server goes on serving";
}

TEST_F(ServerTest, StoppingReleasesStalledRequests) {
    server.ScriptNext("st", Answer::Json("{}").Stall());
    // The request runs asynchronously; a blocking client would hold this thread in the stall and
    // the test could never reach Stop.
    auto r = Engine::WebRequest::Start(server.URL("st"));
    // The server must have taken the request before it is stopped, or the test would only show a
    // failed connection.
    RunUntilNetwork([&] { return server.CountOn("st") == 1; });
    // Has to return although a request is still stalled; that request's client then gets an error
    // and no answer.
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    RunUntilNetwork([&] { return r->isDone(); });
    EXPECT_TRUE(r->error().has_value());
}

TEST_F(ServerTest, AReleaseFreesAStallThatArrivedBeforeIt) {
    // Holds the serving thread between recording the request and starting to stall, the window in
    // which a loaded machine may release it.
    std::promise<void> released;
    std::shared_future<void> releasedFuture = released.get_future().share();
    server.SetAnswerFilter([releasedFuture](const ReceivedRequest& r, Answer&) {
        if (r.path == "/st") releasedFuture.wait();
    });
    server.ScriptNext("st", Answer::Json("{}").Stall());
    auto r = Engine::WebRequest::Start(server.URL("st"));
    // The request is counted while its thread still waits in the filter, which shows that
    // recording comes before filtering and that the stall has not begun.
    RunUntilNetwork([&] { return server.CountOn("st") == 1; });
    // Nothing is stalling yet, so the release must be remembered for this request. If it only woke
    // threads already stalled, the request would stall after the filter lets go and the wait below
    // would run out.
    server.ReleaseStalled();
    released.set_value();
    RunUntilNetwork([&] { return r->isDone(); }, 5);
    EXPECT_FALSE(r->error().has_value());
}

// A client connected to the server that has sent nothing (yet); closes on destruction.
class SilentClient {
public:
    explicit SilentClient(int port) : m_Fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failure to open or connect the socket is kept as a flag, since a constructor cannot
        // use the fatal assertions; tests check Connected() first.
        m_Connected = m_Fd >= 0 && connect(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~SilentClient() {
        if (m_Fd >= 0) close(m_Fd);
    }
    // The object owns its descriptor; a copy would close the same number twice, perhaps after
    // another connection had reused it.
    SilentClient(const SilentClient&) = delete;
    SilentClient& operator=(const SilentClient&) = delete;
    bool Connected() const { return m_Connected; }
    int Fd() const { return m_Fd; }
    // True once the server has closed its side; waits for that at most the given time.
    bool ClosedByServer(int waitMilliseconds) const {
        pollfd p{m_Fd, POLLIN, 0};
        // The end of a connection also makes a socket readable, so a close ends the wait early. A
        // time-out or a failed poll counts as not closed.
        if (poll(&p, 1, waitMilliseconds) <= 0) return false;
        char c;
        // Takes one byte off the stream if the server did send something, and the result is then
        // false, so this suits connections on which no data is expected.
        const ssize_t n = recv(m_Fd, &c, 1, MSG_DONTWAIT);
        // A close with data of ours unread resets the connection.
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

private:
    int m_Fd;
    bool m_Connected = false;
};

TEST_F(ServerTest, SilentConnectionsHoldUpNoOtherClient) {
    server.Route("ping", [](const ReceivedRequest&) { return Answer::Json("pong"); });
    // Far more silent clients than a fixed pool of workers would have.
    std::vector<std::unique_ptr<SilentClient>> silent;
    // The clients stay in the vector, and so connected, until the test ends.
    for (int i = 0; i < 96; ++i) {
        silent.push_back(std::make_unique<SilentClient>(server.Port()));
        ASSERT_TRUE(silent.back()->Connected());
    }
    httplib::Client client("127.0.0.1", server.Port());
    // Patient enough for a busy machine; whether the ping had to queue is judged by the count of
    // closed clients below, not by time.
    client.set_read_timeout(60, 0);
    auto res = client.Get("/ping");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "pong");
    // Answered while every silent client still waited for its first byte: the answer did not
    // queue behind their time-outs.
    size_t closed = 0;
    for (const auto& c : silent)
        closed += c->ClosedByServer(0) ? 1 : 0;
    EXPECT_EQ(closed, 0u);
}

TEST_F(ServerTest, ASilentConnectionIsClosedAfterAShortWait) {
    SilentClient silent(server.Port());
    ASSERT_TRUE(silent.Connected());
    // Generous against a busy machine; without a wait for the first byte it would stay open.
    EXPECT_TRUE(silent.ClosedByServer(30'000));
    // A connection that never sent a request leaves no entry in the record.
    EXPECT_TRUE(server.Received().empty());
}

// A client that sends its request a little at a time, when told to, and keeps what it receives;
// closes on destruction.
class SlowSender {
public:
    SlowSender(int port, std::string request) : m_Client(port), m_Request(std::move(request)) {}
    bool Connected() const { return m_Client.Connected(); }
    // Reads what has come; false once the server has closed the connection.
    bool Receive() {
        char buffer[4096];
        for (;;) {
            // Reads until the socket is drained. When nothing more has come, the non-blocking read
            // fails with EAGAIN, which means the connection is still open; a zero or another error
            // means it has ended. Bytes that came before the end are kept either way.
            const ssize_t n = recv(m_Client.Fd(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                m_Received.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || errno != EAGAIN) m_Closed = true;
            return !m_Closed;
        }
    }
    // Sends the next bytes of the request, or other bytes after it.
    void Send(size_t bytes) {
        // Never runs past the end of the request: once everything is sent this is zero and Write
        // does nothing.
        const size_t n = std::min(bytes, m_Request.size() - m_Sent);
        Write(m_Request.data() + m_Sent, n);
    }
    void Write(const char* data, size_t n) {
        if (m_Closed || n == 0) return;
        // MSG_NOSIGNAL makes a write to a closed connection return an error, where a SIGPIPE would
        // end the whole test program. MSG_DONTWAIT keeps one full socket from holding up the other
        // senders.
        const ssize_t sent = send(m_Client.Fd(), data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) m_Closed = true;
        // Only bytes out of the request's own buffer, recognised by their address, move the
        // position on. A ping written from another string leaves it alone, so SentAll speaks of
        // the request only. After a partial send the position moves by what was taken and the rest
        // goes out next time.
        if (sent > 0 && data >= m_Request.data() && data < m_Request.data() + m_Request.size())
            m_Sent += static_cast<size_t>(sent);
    }
    bool Closed() const { return m_Closed; }
    bool SentAll() const { return m_Sent == m_Request.size(); }
    const std::string& Received() const { return m_Received; }
    int Fd() const { return m_Client.Fd(); }

private:
    SilentClient m_Client;
    std::string m_Request;
    size_t m_Sent = 0;
    std::string m_Received;
    bool m_Closed = false;
};

// Clients that trickle a request in, into its headers or into its body, are cut off at the request's
// deadlines (short ones here) while another client is answered: the connection is closed, so that
// a request sent on it afterwards goes unanswered, and what they sent is never routed.
TEST_F(ServerTest, RequestsThatTrickleInAreCutOffWhileOthersAreAnswered) {
    server.Stop();
    Vexlo::DevServer::RequestDeadlines deadlines;
    // At one byte every 50 ms a sender gets out about ten bytes in this half second, a small part
    // of its header block.
    deadlines.headerSeconds = 0.5;
    deadlines.bodyGraceSeconds = 0.5;
    // The slow senders manage about 20 bytes a second, far below this rate.
    deadlines.bodyBytesPerSecond = 1024;
    deadlines.requestSeconds = 5;
    server.SetRequestDeadlines(deadlines);
    ASSERT_TRUE(server.Start());
    server.Route("ping", [](const ReceivedRequest&) { return Answer::Json("pong"); });
    // The route exists so that a count of zero at the end means the uploads were never let
    // through, not that nothing would have answered them.
    server.Route("upload", [](const ReceivedRequest&) { return Answer::Json("{}"); });

    const std::string ping = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string headers =
        "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(2000, 's') + "\r\n\r\n";
    const std::string post =
        "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: "
        "1000\r\n\r\n";
    std::vector<std::unique_ptr<SlowSender>> senders;
    // Three senders of each kind, alternating: those at even places are slow in their headers,
    // those at odd places in their body.
    for (int i = 0; i < 3; ++i) {
        senders.push_back(std::make_unique<SlowSender>(server.Port(), headers));
        ASSERT_TRUE(senders.back()->Connected());
        senders.push_back(std::make_unique<SlowSender>(server.Port(), post + std::string(1000, 'b')));
        ASSERT_TRUE(senders.back()->Connected());
        senders.back()->Send(post.size());  // the headers at once, then the body a byte at a time
    }
    // A byte to each every 50 ms, which would take each more than 50 s to send; once the server has
    // answered one, it asks for a ping on the same connection. The loop waits on the server's
    // closing, for at most 20 s.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<bool> asked(senders.size(), false);
    bool answered = false;
    for (;;) {
        std::vector<pollfd> open;
        for (size_t i = 0; i < senders.size(); ++i) {
            auto& s = *senders[i];
            // A closed connection is left out of the poll list, so the loop ends when the list
            // stays empty.
            if (!s.Receive()) continue;
            // Trickles on until the server says anything at all, then sends one whole ping. The
            // ping is written from its own string and so does not count as progress on the
            // request.
            if (s.Received().empty()) {
                s.Send(1);
            } else if (!asked[i]) {
                s.Write(ping.data(), ping.size());
                asked[i] = true;
            }
            open.push_back({s.Fd(), POLLIN, 0});
        }
        if (open.empty() || std::chrono::steady_clock::now() > until) break;
        if (!answered) {
            // Asked in the first round only, when every sender has just begun, so the answer comes
            // while their requests are still incomplete.
            auto res = Get("/ping");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->body, "pong");
            answered = true;
        }
        // Sets the pace of the trickle: waits 50 ms, or less when a connection has something to
        // read or has closed.
        poll(open.data(), open.size(), 50);
    }
    EXPECT_TRUE(answered);
    for (const auto& s : senders) {
        EXPECT_TRUE(s->Closed());
        EXPECT_FALSE(s->SentAll());
        EXPECT_EQ(s->Received().find("pong"), std::string::npos) << s->Received();
    }
    EXPECT_EQ(server.CountOn("upload"), 0u);
    // The one ping is the other client's. Pings sent on the cut-off connections were neither
    // answered nor recorded.
    EXPECT_EQ(server.CountOn("ping"), 1u);
}

TEST_F(ServerTest, ABodyOverTheBoundIsRefusedWithoutBeingKeptOrRouted) {
    server.Stop();
    // Set while the server is stopped, like the deadlines in the test above, so that it holds from
    // the start.
    server.SetMaxBodyBytes(1000);
    ASSERT_TRUE(server.Start());
    std::vector<size_t> routed;
    // The route runs on the server's threads while this thread reads the list, so both sides take
    // the lock.
    std::mutex routedMutex;
    server.Route("up", [&](const ReceivedRequest& r) {
        std::lock_guard lock(routedMutex);
        routed.push_back(r.body.size());
        return Answer::Json("{}");
    });
    struct Case {
        const char* name;
        size_t bytes;
        bool chunked;
        int status;
    };
    // The bound itself is allowed: 1000 bytes pass and 1001 are refused with 413. The large ones
    // are 4194304 bytes and, in chunks, 65536.
    const Case cases[] = {
        {"at the bound", 1000, false, 200},     {"one byte over", 1001, false, 413},
        {"far over", 4 << 20, false, 413},      {"chunked, within", 900, true, 200},
        {"chunked, over", 64 << 10, true, 413},
    };
    size_t expectRouted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Client client("127.0.0.1", server.Port());
        const std::string body(c.bytes, 'x');
        // A chunked request announces no length, so its excess can only be noticed while the body
        // arrives; with a plain body the Content-Length already tells.
        httplib::Result res = c.chunked ? client.Post(
                                              "/up",
                                              [&](size_t offset, httplib::DataSink& sink) {
                                                  // Sends pieces of at most 512 bytes, so the 900-byte
                                                  // body goes out as 512 and 388. The call after that
                                                  // finds the offset at the end and finishes the body.
                                                  if (offset < body.size())
                                                      sink.write(body.data() + offset,
                                                                 std::min<size_t>(512, body.size() - offset));
                                                  else
                                                      sink.done();
                                                  return true;
                                              },
                                              "text/plain")
                                        : client.Post("/up", body, "text/plain");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.status == 200) ++expectRouted;
        std::lock_guard lock(routedMutex);
        EXPECT_EQ(routed.size(), expectRouted);
    }
    // Refused requests are missing from the record too: of the five cases only the two answered
    // 200 are in it.
    EXPECT_EQ(server.Received().size(), expectRouted);
}

TEST_F(ServerTest, TheRecordKeepsTheFirstBytesOfALongBodyAndTheRouteSeesItWhole) {
    size_t routedBytes = 0;
    server.Route("up", [&](const ReceivedRequest& r) {
        // Adds the raw body and the first part, because a multipart upload arrives in the parts.
        // The equality checked after the upload also means that its raw body is empty.
        routedBytes = r.body.size() + (r.parts.empty() ? 0 : r.parts[0].data.size());
        return Answer::Json("{}");
    });
    // Well over the limit and not a multiple of it, so a body kept whole or cut at the wrong place
    // would differ from the expected text.
    const size_t long_ = Server::RECORDED_BODY_BYTES * 3 + 5;
    httplib::Client client("127.0.0.1", server.Port());
    ASSERT_TRUE(client.Post("/up", std::string(long_, 'b'), "text/plain"));
    EXPECT_EQ(routedBytes, long_);
    ASSERT_TRUE(client.Post("/up", "short", "text/plain"));
    httplib::MultipartFormDataItems items = {
        {"file", std::string(long_, 'p'), "f.bin", "application/octet-stream"}};
    ASSERT_TRUE(client.Post("/up", items));
    EXPECT_EQ(routedBytes, long_);

    const auto all = server.Received();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, std::string(Server::RECORDED_BODY_BYTES, 'b'));
    EXPECT_TRUE(all[0].bodyCut);
    EXPECT_EQ(all[1].body, "short");
    EXPECT_FALSE(all[1].bodyCut);
    ASSERT_EQ(all[2].parts.size(), 1u);
    // The limit applies to a part's data as it does to a plain body; the file name is kept.
    EXPECT_EQ(all[2].parts[0].data, std::string(Server::RECORDED_BODY_BYTES, 'p'));
    EXPECT_EQ(all[2].parts[0].fileName, "f.bin");
    // The flag is set even though it was a part that was cut and not the body itself.
    EXPECT_TRUE(all[2].bodyCut);
}

TEST(ConnectionThreadsTest, RunsEveryTaskAtOnceUpToItsBoundThenQueues) {
    Vexlo::DevServer::ConnectionThreads threads(4);
    std::mutex m;
    std::condition_variable changed;
    int running = 0, done = 0;
    bool release = false;
    for (int i = 0; i < 6; ++i) {
        // The tasks use this function's locals by reference, so the pool must have finished with
        // them before the function returns; shutdown below sees to that.
        threads.enqueue([&] {
            std::unique_lock lock(m);
            ++running;
            changed.notify_all();
            // Waiting gives up the mutex, so blocked tasks do not keep the others from counting
            // themselves in.
            changed.wait(lock, [&] { return release; });
            ++done;
        });
    }
    {
        std::unique_lock lock(m);
        // Four run side by side; the other two wait for a thread.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return running == 4; }));
        EXPECT_EQ(threads.Threads(), 4u);
        // The four waiting tasks finish and free their threads. The two queued ones then find the
        // flag already set and pass straight through their wait.
        release = true;
        changed.notify_all();
    }
    threads.shutdown();
    // All six, the four that ran at first and the two that were queued: shutdown completes the
    // waiting tasks and does not drop them. No thread is left by then, so the count is read
    // without the lock.
    EXPECT_EQ(done, 6);
    EXPECT_EQ(threads.Threads(), 0u);
}

}  // namespace
