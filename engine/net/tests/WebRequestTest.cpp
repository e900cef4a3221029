/*
 * Runs web requests against real HTTP servers on the loopback address and checks both ends: what
 * the request reports and what the server received. A test scripts or routes its answers first,
 * starts the request, then drives frames until a condition holds, because a transfer moves on only
 * with the frames. Trickled, stalled and chunked answers let a test hold a transfer at a known
 * point and look at it halfway. Several tests depend on transfer handles being reused between
 * requests, and two call Runtime::Reset to check what it does to shared state.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "devserver/Server.h"
#include "devserver/testing/LoopbackServerTest.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"

using Engine::WebForm;
using Engine::WebRequest;
using Vexlo::DevServer::Answer;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

class WebRequestTest : public Vexlo::DevServer::Testing::LoopbackServerTest {
protected:
    // Comes back once the request is done, whether it succeeded or failed, so callers check
    // error() themselves.
    std::shared_ptr<WebRequest> GetDone(const std::string& path, const WebRequest::Headers& headers = {}) {
        auto r = WebRequest::Start(server.URL(path), std::nullopt, headers);
        RunUntilNetwork([&] { return r->isDone(); });
        return r;
    }
};

TEST_F(WebRequestTest, GetDeliversBodyHeadersAndStatusLine) {
    server.ScriptNext("/a", Answer::Json(R"({"x":1})").WithHeader("X-Answer", "yes"));
    auto r = WebRequest::Start(server.URL("a?k=v&j=%20"), std::nullopt, {{"X-Asked", "1"}},
                               Engine::ThreadPriority::Low);
    // Start only sets the transfer going: before a frame has run, the request is in flight but
    // cannot be done.
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    RunUntilNetwork([&] { return r->isDone(); });

    EXPECT_FALSE(r->error().has_value());
    EXPECT_EQ(r->text(), R"({"x":1})");
    // The body {"x":1} is 7 bytes long.
    EXPECT_EQ(r->bytesDownloaded(), 7);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(r->responseHeaders().at("X-Answer"), "yes");
    EXPECT_EQ(r->responseHeaders().at("Content-Type"), "application/json");
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    EXPECT_FLOAT_EQ(r->uploadProgress(), 1.0f);
    EXPECT_EQ(r->threadPriority(), Engine::ThreadPriority::Low);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);

    auto got = server.ReceivedOn("/a");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    // The query goes out as given: %20 is neither decoded nor escaped a second time.
    EXPECT_EQ(got[0].queryString, "k=v&j=%20");
    // The server's lookup ignores case, while responseHeaders() is a plain map whose keys must
    // match exactly.
    EXPECT_EQ(got[0].Header("x-asked"), "1");
    EXPECT_TRUE(got[0].body.empty());
}

TEST_F(WebRequestTest, PostSendsTheBodyAsAFormByDefault) {
    auto r = WebRequest::Start(server.URL("p"), Bytes("a=1&b=%20"), {});
    RunUntilNetwork([&] { return r->isDone(); });
    auto got = server.ReceivedOn("/p");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "a=1&b=%20");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // libcurl can announce a POST with Expect: 100-continue and hold the body back until the
    // server agrees; the header must not go out here.
    EXPECT_FALSE(got[0].Header("Expect").has_value());
}

TEST_F(WebRequestTest, PostWithAnEmptyBodySendsNothing) {
    // An empty vector is still a body: only nullopt makes a GET, so this is a POST with a length
    // of 0.
    auto r = WebRequest::Start(server.URL("e"), std::vector<uint8_t>{}, {});
    RunUntilNetwork([&] { return r->isDone(); });
    auto got = server.ReceivedOn("/e");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "");
    EXPECT_EQ(got[0].Header("Content-Length"), "0");
}

TEST_F(WebRequestTest, HeaderValuesCannotAddHeaders) {
    // The carriage return and line feed are dropped from the value, which joins the rest into one
    // header: "a" and "X-Two: b" become "aX-Two: b".
    auto r = GetDone("/h", {{"X-One", "a\r\nX-Two: b"}});
    auto got = server.ReceivedOn("/h");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Header("X-One"), "aX-Two: b");
    EXPECT_FALSE(got[0].Header("X-Two").has_value());
}

// The header map is built when first read: read before the answer ends or only after a redirect,
// it holds the final answer's headers, repeated ones joined.
TEST_F(WebRequestTest, TheHeadersAreTheFinalAnswersWheneverTheyAreRead) {
    server.ScriptNext("/moved",
                      Answer::Status(302).WithHeader("Location", server.URL("a")).WithHeader("X-First", "1"));
    server.ScriptNext("/a", Answer::Json("{}").WithHeader("X-Answer", "a").WithHeader("X-Answer", "b"));
    auto redirected = GetDone("/moved");
    EXPECT_EQ(redirected->statusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(redirected->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(redirected->responseHeaders().at("X-Answer"), "a, b");
    // The 302 answer had both of these headers; they have to go when the next answer begins.
    EXPECT_EQ(redirected->responseHeaders().count("X-First"), 0u);
    EXPECT_EQ(redirected->responseHeaders().count("Location"), 0u);

    // 20 bytes in steps of 10: the first release brings half the body, the second ends the answer.
    server.ScriptNext("/slow",
                      Answer::Text(std::string(20, 'x')).WithHeader("X-Answer", "early").Trickle(10));
    auto slow = WebRequest::Start(server.URL("slow"));
    server.ReleaseTrickle();
    RunUntilNetwork([&] { return slow->bytesDownloaded() == 10; });
    // This first read comes in the middle of the transfer and builds the map. The reads after the
    // end must give the same: lines put in a second time would show up as "early, early".
    EXPECT_EQ(slow->responseHeaders().at("X-Answer"), "early");
    server.ReleaseTrickle();
    RunUntilNetwork([&] { return slow->isDone(); });
    EXPECT_EQ(slow->responseHeaders().at("X-Answer"), "early");
    EXPECT_EQ(slow->responseHeaders().at("Content-Type"), "text/plain");
    EXPECT_EQ(slow->responseHeaders().at("STATUS"), slow->statusLine());
}

// An empty error stands for a status that must not be reported as one.
struct StatusCase {
    int status;
    std::string error;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << "status " << c.status;
    if (!c.error.empty()) *os << ", error " << c.error;
}

class WebRequestStatusTest : public WebRequestTest, public ::testing::WithParamInterface<StatusCase> {};

// The body is checked for failing statuses too, since an error must not throw away what the server
// sent.
TEST_P(WebRequestStatusTest, StatusesFrom400OnAreErrorsWithTheStatusLineKept) {
    const auto& c = GetParam();
    server.ScriptNext("/s", Answer::Status(c.status, "body of the answer"));
    auto r = GetDone("/s");
    EXPECT_EQ(r->responseCode(), c.status);
    // "HTTP/1.1 " is 9 characters and the status 3, so the first 12 leave the reason phrase out of
    // the comparison.
    EXPECT_EQ(r->responseHeaders().at("STATUS").substr(0, 12), "HTTP/1.1 " + std::to_string(c.status));
    EXPECT_EQ(r->text(), "body of the answer");
    if (c.error.empty()) {
        EXPECT_FALSE(r->error().has_value());
    } else {
        EXPECT_EQ(r->error(), c.error);
    }
}

// 399 and 400 are the two sides of the limit. The error text is the status line without its
// protocol version.
INSTANTIATE_TEST_SUITE_P(Statuses, WebRequestStatusTest,
                         ::testing::Values(StatusCase{200, ""}, StatusCase{201, ""}, StatusCase{399, ""},
                                           StatusCase{400, "400 Bad Request"},
                                           StatusCase{404, "404 Not Found"},
                                           StatusCase{500, "500 Internal Server Error"},
                                           StatusCase{503, "503 Service Unavailable"}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST_F(WebRequestTest, NetworkFailuresAreErrorsWithoutAStatusLine) {
    // Built while the server is still up, so it names a port that had a listener a moment ago.
    const std::string refusedURL = server.URL("gone");
    server.Stop();  // nothing listens on the port any more
    auto r = WebRequest::Start(refusedURL);
    RunUntilNetwork([&] { return r->isDone(); });
    ASSERT_TRUE(r->error().has_value());
    EXPECT_FALSE(r->error()->empty());
    // With no answer there is no status line, so the entry is absent rather than empty.
    EXPECT_EQ(r->responseHeaders().count("STATUS"), 0u);
    EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, AConnectionClosedBeforeTheBodyIsAnError) {
    // Here the connection itself succeeds and breaks afterwards, unlike the refused one above.
    server.ScriptNext("/c", Answer::Json("{}").CloseConnection());
    auto r = GetDone("/c");
    ASSERT_TRUE(r->error().has_value());
    EXPECT_FALSE(r->error()->empty());
}

TEST_F(WebRequestTest, AMalformedURLIsAnErrorAlsoOnAKeptHandle) {
    // A route answers each request to its path, where ScriptNext sets up a single answer; this one
    // is fetched once per round of the loop.
    server.Route("g", [](const auto&) { return Answer::Json("{}"); });
    const std::string port = server.URL("").substr(std::string("http://127.0.0.1:").size());
    // The addresses fail for different reasons: a control character, a space in the path, a port
    // above 65535, and a scheme libcurl does not know.
    for (const std::string& bad :
         {std::string("no-scheme://\x01"), "http://127.0.0.1:" + port + "/g x",
          std::string("http://127.0.0.1:99999/g"), "unknown://127.0.0.1:" + port + "/g"}) {
        SCOPED_TRACE(bad);
        // The kept handle last went to a good address; a refused one must not fall back on it.
        EXPECT_FALSE(GetDone("/g")->error().has_value());
        auto r = WebRequest::Start(bad);
        RunUntilNetwork([&] { return r->isDone(); });
        ASSERT_TRUE(r->error().has_value());
        EXPECT_FALSE(r->error()->empty());
        EXPECT_EQ(r->responseCode(), 0);
    }
    // One good request for each of the 4 bad addresses. A higher count would mean that a bad one
    // was sent to the good address left on the handle.
    EXPECT_EQ(server.ReceivedOn("/g").size(), 4u);
}

TEST_F(WebRequestTest, DownloadProgressRisesChunkByChunk) {
    // 40 bytes in steps of 10, so each chunk adds 10 / 40 = 0.25. The loop stops after three, at
    // 0.75, because the fourth completes the request.
    server.ScriptNext("/t", Answer::Text(std::string(40, 'x')).Trickle(10));
    auto r = WebRequest::Start(server.URL("t"));
    float last = 0;
    for (int chunk = 1; chunk <= 3; ++chunk) {
        server.ReleaseTrickle();
        // Waits for progress to move instead of counting frames, as the time a chunk takes to
        // arrive is not fixed.
        RunUntilNetwork([&] { return r->progress() > last; });
        EXPECT_NEAR(r->progress(), chunk * 0.25f, 1e-6);
        EXPECT_FALSE(r->isDone());
        last = r->progress();
    }
    server.ReleaseTrickle();
    RunUntilNetwork([&] { return r->isDone(); });
    EXPECT_EQ(r->text(), std::string(40, 'x'));
}

// Answers "/chunked" without a length, one chunk of 10 bytes per credit the test gives.
class ChunkedServer {
public:
    // The route is registered and the port bound before the thread starts, so m_Port is set by the
    // time URL is used.
    ChunkedServer() {
        m_Http.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
            // httplib calls this provider again and again on its own thread until it ends the
            // answer or returns false. Each call waits for a credit and sends one chunk.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(m_Mutex);
                m_Changed.wait(lock, [this] { return m_Stopping || m_Credits > 0; });
                // Returning false breaks the answer off, which frees the server thread for the
                // shutdown.
                if (m_Stopping) return false;
                --m_Credits;
                // The answer ends with the chunk that uses up the last credit. With two credits
                // waiting and m_Last set, the first call sends a plain chunk and the second sends
                // its chunk and calls done.
                if (m_Credits == 0 && m_Last) {
                    sink.write("0123456789", 10);
                    sink.done();
                    return true;
                }
                return sink.write("0123456789", 10);
            });
        });
        // One request a connection, so stopping does not wait for an idle kept-alive one.
        m_Http.set_keep_alive_max_count(1);
        // The system picks a free port, so tests running side by side do not collide.
        m_Port = m_Http.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Http.listen_after_bind(); });
        // Returns only when the server is running, so a request can follow at once and the
        // destructor's stop meets a running server.
        while (!m_Http.is_running())
            std::this_thread::yield();
    }
    // The order matters: a provider may be waiting for a credit that will not come, so it is woken
    // with m_Stopping set first. Then the server is stopped, and only then can the join return.
    ~ChunkedServer() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Changed.notify_all();
        m_Http.stop();
        m_Thread.join();
    }
    std::string URL() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/chunked"; }
    // Gives one credit. The count and the last mark change together under the lock, so the
    // provider cannot see the credit without its mark.
    void Release(bool last = false) {
        {
            std::lock_guard lock(m_Mutex);
            ++m_Credits;
            m_Last = last;
        }
        m_Changed.notify_all();
    }

private:
    httplib::Server m_Http;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    // Chunks released but not sent yet. This and the two flags below are shared with the server's
    // thread and guarded by m_Mutex.
    int m_Credits = 0;
    // Each Release overwrites it, so the most recent call decides whether the answer ends.
    bool m_Last = false;
    bool m_Stopping = false;
};

TEST_F(WebRequestTest, DownloadProgressRisesWithEveryChunkOfAnAnswerWithoutALength) {
    // Declared before the request and so destroyed after it: if an assertion leaves the test
    // early, the transfer is dropped before its server goes.
    ChunkedServer chunked;
    auto r = WebRequest::Start(chunked.URL());
    float last = 0;
    for (int chunk = 1; chunk <= 3; ++chunk) {
        chunked.Release();
        RunUntilNetwork([&] { return r->bytesDownloaded() == chunk * 10; });
        // Without a length no fraction can be worked out, so only the rise and the limit below 1
        // are checked.
        EXPECT_GT(r->progress(), last) << "chunk " << chunk;
        EXPECT_LT(r->progress(), 1.0f);
        EXPECT_FALSE(r->isDone());
        last = r->progress();
    }
    // Sends the fourth chunk and ends the answer, which makes 40 bytes in all.
    chunked.Release(true);
    RunUntilNetwork([&] { return r->isDone(); });
    EXPECT_FALSE(r->error().has_value());
    EXPECT_EQ(r->text(), "0123456789012345678901234567890123456789");
    EXPECT_EQ(r->progress(), 1.0f);
}

TEST_F(WebRequestTest, AStalledAnswerKeepsTheRequestRunningUntilReleased) {
    server.ScriptNext("/st", Answer::Json("{\"late\":true}").Stall());
    auto r = WebRequest::Start(server.URL("st"));
    // Waits until the server has the request, so the time that passes next is spent on the stalled
    // answer and not on connecting.
    RunUntilNetwork([&] { return server.CountOn("/st") == 1; });
    // Time passing alone must neither finish the request nor turn it into an error.
    Advance(30);
    EXPECT_FALSE(r->isDone());
    EXPECT_FALSE(r->error().has_value());
    server.ReleaseStalled();
    RunUntilNetwork([&] { return r->isDone(); });
    EXPECT_EQ(r->text(), "{\"late\":true}");
}

TEST_F(WebRequestTest, DisposeAndResetAbortTransfers) {
    server.ScriptNext("/d1", Answer::Json("{}").Stall());
    server.ScriptNext("/d2", Answer::Json("{}").Stall());
    auto a = WebRequest::Start(server.URL("d1"));
    auto b = WebRequest::Start(server.URL("d2"));
    // Both requests have reached the server, so what follows cuts off transfers that are really
    // under way.
    RunUntilNetwork([&] { return server.Received().size() == 2; });
    a->Dispose();
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    server.ReleaseStalled();
    // Reset ends the remaining request as done with an error, so code waiting for it gets a
    // result. The disposed one stays not done, as Dispose leaves it.
    Engine::Runtime::Reset();
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    EXPECT_FALSE(a->isDone());
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(b->error(), "Request aborted");
}

// Finished and aborted requests hand their transfer handles to the next ones: nothing of an earlier
// request may travel with a later one.
TEST_F(WebRequestTest, ALaterRequestCarriesNothingOfTheEarlierOnes) {
    server.Route("g", [](const auto&) { return Answer::Json("{}"); });
    server.ScriptNext("/held", Answer::Json("{}").Stall());
    // Has a body and a header of its own and is aborted halfway, so its handle comes back with all
    // of that still set.
    auto aborted = WebRequest::Start(server.URL("held"), Bytes("a=1"), {{"X-Aborted", "1"}});
    RunUntilNetwork([&] { return server.CountOn("/held") == 1; });
    aborted->Dispose();
    auto posted = WebRequest::Start(server.URL("p"), Bytes("b=2"), {{"X-Posted", "1"}});
    RunUntilNetwork([&] { return posted->isDone(); });
    // Let go only now, so the request above ran while the server was still holding the aborted
    // one.
    server.ReleaseStalled();
    // A followed redirect leaves its handle on another address than the one it was given.
    server.Route("moved", [](const auto&) { return Answer::Status(302).WithHeader("Location", "/there"); });
    // The relative Location has to be resolved against the address of the redirecting answer.
    server.Route("there", [](const auto&) { return Answer::Json("{}"); });
    auto moved = WebRequest::Start(server.URL("moved"), Bytes("c=3"), {{"X-Moved", "1"}});
    RunUntilNetwork([&] { return moved->isDone(); });
    EXPECT_EQ(moved->responseCode(), 200);

    // Runs three plain requests one after another, as more than one handle may have been given
    // back and each may carry leftovers.
    for (int i = 0; i < 3; ++i) {
        auto plain = GetDone("/g?i=" + std::to_string(i));
        EXPECT_FALSE(plain->error().has_value());
        // What every request sets once, when its handle is made, is still there on a kept one.
        EXPECT_EQ(plain->text(), "{}");
        EXPECT_EQ(plain->responseCode(), 200);
        EXPECT_EQ(plain->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    }
    auto got = server.ReceivedOn("/g");
    ASSERT_EQ(got.size(), 3u);
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(r.Header("X-Aborted").has_value());
        EXPECT_FALSE(r.Header("X-Posted").has_value());
        EXPECT_FALSE(r.Header("X-Moved").has_value());
        // A POST without this header gets the form type by default; a GET on the same handle must
        // not inherit it.
        EXPECT_FALSE(r.Header("Content-Type").has_value());
    }
    ASSERT_EQ(server.ReceivedOn("/there").size(), 1u);
    ASSERT_EQ(server.ReceivedOn("/p").size(), 1u);
    EXPECT_EQ(server.ReceivedOn("/p")[0].body, "b=2");
}

TEST_F(WebRequestTest, UrlEncodedFormRoundTrips) {
    WebForm form;
    form.AddField("name", "a b&c=d");
    form.AddField("e", "\xC3\xA9");
    EXPECT_FALSE(form.isMultipart());
    // A space becomes %20 and not a plus, and the two UTF-8 bytes of the second value are escaped
    // one by one. The & and = inside a value are escaped too, so they cannot split the fields.
    EXPECT_EQ(std::string(form.data().begin(), form.data().end()), "name=a%20b%26c%3Dd&e=%C3%A9");
    auto r = WebRequest::Start(server.URL("f"), form.data(), form.headers());
    RunUntilNetwork([&] { return r->isDone(); });
    auto got = server.ReceivedOn("/f");
    ASSERT_EQ(got.size(), 1u);
    // The server decodes the pairs on its own, so this shows that the encoded form is read back as
    // the original values, in order.
    EXPECT_EQ(got[0].FormFields(),
              (Vexlo::DevServer::ReceivedRequest::Pairs{{"name", "a b&c=d"}, {"e", "\xC3\xA9"}}));
}

TEST_F(WebRequestTest, MultipartFormCarriesFieldsAndFileParts) {
    WebForm form;
    form.AddField("user", "a b");
    form.AddField("quote", "say \"hi\"");
    // Chosen to upset a careless encoder: a zero byte that would end a C string, the line break
    // and dashes that a multipart boundary starts with, and 255, which is not valid UTF-8.
    std::vector<uint8_t> file = {0, 1, 2, '\r', '\n', '-', '-', 255};
    form.AddBinaryData("upload", file, "pic.png", "image/png");
    // Gives neither file name nor type; the checks on the last part show the defaults, the field
    // name with .dat added and a general binary type.
    form.AddBinaryData("raw", Bytes("r"));
    EXPECT_TRUE(form.isMultipart());
    // The body and the headers have to come from the same form, because the multipart Content-Type
    // names the boundary used in the data.
    auto r = WebRequest::Start(server.URL("m"), form.data(), form.headers());
    RunUntilNetwork([&] { return r->isDone(); });

    auto got = server.ReceivedOn("/m");
    ASSERT_EQ(got.size(), 1u);
    const auto& parts = got[0].parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].name, "user");
    EXPECT_EQ(parts[0].data, "a b");
    // A plain field has no file name, which is how a receiver tells it from an uploaded file.
    EXPECT_FALSE(parts[0].fileName.has_value());
    EXPECT_EQ(parts[1].data, "say \"hi\"");
    EXPECT_EQ(parts[2].name, "upload");
    EXPECT_EQ(parts[2].fileName, "pic.png");
    EXPECT_EQ(parts[2].contentType, "image/png");
    EXPECT_EQ(parts[2].data, std::string(file.begin(), file.end()));
    EXPECT_EQ(parts[3].fileName, "raw.dat");
    EXPECT_EQ(parts[3].contentType, "application/octet-stream");
}

TEST_F(WebRequestTest, ReachabilityIsWhatTheHostSetsAndResets) {
    using Engine::NetworkReachability;
    using Engine::Reachability;
    // Reachability is shared by the whole process, so this first check also needs earlier tests to
    // have left the default in place.
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    Reachability::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Reset restores the default, so a value set by one test does not reach the next.
    Engine::Runtime::Reset();
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
