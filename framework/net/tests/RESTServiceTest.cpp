/*
 * Checks how a RESTService builds its URL and body, judges answers, re-sends after a time-out and
 * masks sensitive values in its logs. A typical test builds a ProbeService against the loopback
 * server, configures it, calls it, pumps the network until an Outcome has ended, and compares what
 * the server received with what the service reports. Configuration comes before Call, and text
 * such as CalledURL is read right after Call or inside a handler, because a finished service
 * disposes itself and drops it. Static settings are shared, so tests that change them do so before
 * building the probe that should see them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>

#include "engine/net/WebRequest.h"
#include "framework/net/RESTQueueLifeCycle.h"
#include "framework/net/tests/RESTTestSupport.h"
#include "framework/util/Base64.h"

using Tarsil::Net::RESTRequestMethod;
using Tarsil::Net::RESTResponseData;
using Tarsil::Net::RESTResponseOverrideBehaviour;
using Tarsil::Net::RESTService;
using Vexlo::DevServer::Answer;
using Vexlo::DevServer::ReceivedRequest;

namespace RestTests {
namespace {

// ---- Called URL ----

struct UrlCase {
    std::string name;
    std::string basePath;  // under the server's base URL
    // Decides two things at once: whether cb appears in the URL and whether the shared counter
    // moves.
    bool cacheBusting;
    bool withParams;
    std::string expectedTail;  // after the base URL; {N} is the counter before the call
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. It makes a failing case print its name instead of raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.name;
}

class CalledURLTest : public RESTTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(CalledURLTest, BuildsTheQueryInOrder) {
    const auto& c = GetParam();
    // The counter is static and shared by all services, so it is pinned to a known value before
    // the URL is built.
    RESTService::CACHE_BUSTER = 41;
    auto svc = Probe(c.basePath);
    svc->SetShouldUseCacheBusting(c.cacheBusting);
    if (c.withParams) {
        svc->AddParam("a", 1);
        svc->AddParam("b", "2");
        // None of the expected tails contains this key, so the exact comparisons below fail if a
        // GET starts sending post params.
        svc->AddPostParam("ignored", "by a GET");
    }
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    std::string tail = c.expectedTail;
    // Fills in the counter value the URL should carry, so "?cb={N}&a=1&b=2" becomes
    // "?cb=41&a=1&b=2". Tails without the three-character placeholder stay as they are.
    if (auto at = tail.find("{N}"); at != std::string::npos) tail.replace(at, 3, "41");
    // Read before the network runs, since disposal after the answer empties CalledURL.
    EXPECT_EQ(svc->CalledURL(), server.URL(c.basePath) + tail);
    // The URL takes the current value and the counter then moves on: 41 is sent and 42 remains.
    // Without cache busting nothing is consumed.
    EXPECT_EQ(RESTService::CACHE_BUSTER, c.cacheBusting ? 42u : 41u);
    RunUntilNetwork([&] { return out.Ended(); });
    EXPECT_EQ(out.successes, 1);
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    // Rebuilds the full address from what arrived. The path loses its leading slash because URL
    // takes a relative path, and the question mark is added back only for a non-empty query, so
    // the "Nothing" case compares with the bare address.
    const std::string sent = got[0].queryString;
    EXPECT_EQ(server.URL(got[0].path.substr(1)) + (sent.empty() ? "" : "?" + sent),
              server.URL(c.basePath) + tail);
}

// BaseWithQuery covers a base that already holds a question mark: the added pairs must then start
// with an ampersand. The order is the base's own query, then cb, then the params as they were
// added.
INSTANTIATE_TEST_SUITE_P(Cases, CalledURLTest,
                         ::testing::Values(UrlCase{"BustingAndParams", "ok", true, true, "?cb={N}&a=1&b=2"},
                                           UrlCase{"BaseWithQuery", "ok?x=1", true, true, "&cb={N}&a=1&b=2"},
                                           UrlCase{"ParamsOnly", "ok", false, true, "?a=1&b=2"},
                                           UrlCase{"BustingOnly", "ok", true, false, "?cb={N}"},
                                           UrlCase{"Nothing", "ok", false, false, ""}),
                         [](const auto& info) { return info.param.name; });

// Neither call is pumped to an answer here: Call builds the URL before it returns, so the numbers
// 7 and 8 follow the order of the calls and not that of the answers.
TEST_F(RESTTest, EveryBuiltURLTakesTheNextCacheBuster) {
    RESTService::CACHE_BUSTER = 7;
    auto first = Probe("ok");
    first->SetShouldUseCacheBusting(true);
    auto second = Probe("ok");
    second->SetShouldUseCacheBusting(true);
    first->Call(nullptr, nullptr, nullptr, false);
    second->Call(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(first->CalledURL(), server.URL("ok?cb=7"));
    EXPECT_EQ(second->CalledURL(), server.URL("ok?cb=8"));
}

// Replacing k keeps its first position, so the URL starts with k=second. Each reserved character
// and each UTF-8 byte is escaped a single time; a second pass would turn %20 into %2520. The typed
// values come out as True, an empty string with its key kept, and 0.5.
TEST_F(RESTTest, ParamsKeepTheirPlaceWhenReplacedAndAreEncodedOnce) {
    auto svc = Probe("ok");
    svc->AddParam("k", "first");
    svc->AddParam("text", "a b&c=d/\xC3\xA9");
    svc->AddParam("flag", true);
    svc->AddParam("none", nullptr);
    svc->AddParam("half", 0.5f);
    svc->AddParam("k", "second");
    svc->Call();
    EXPECT_EQ(svc->CalledURL(),
              server.URL("ok?k=second&text=a%20b%26c%3Dd%2F%C3%A9&flag=True&none=&half=0.5"));
}

// ---- POST ----

TEST_F(RESTTest, PostPutsPostParamsInTheQueryAndParamsInTheBodyEncodedOnce) {
    auto svc = Probe("ok");
    svc->SetRequestMethod(RESTRequestMethod::POST);
    // On a POST the two sets of params trade places compared with a GET: post params form the
    // query, and ordinary params form the body.
    svc->AddPostParam("q", "in query");
    svc->AddParam("name", "a b&c=d");
    svc->AddParam("pct", "100%");
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    EXPECT_EQ(svc->CalledURL(), server.URL("ok?q=in%20query"));
    RunUntilNetwork([&] { return out.Ended(); });
    auto got = server.ReceivedOn("ok");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].queryString, "q=in%20query");
    // The raw body is what proves single encoding: "100%" must arrive as 100%25, where a second
    // pass would give 100%2525. The decoded fields below then have to match the original values.
    EXPECT_EQ(got[0].body, "name=a%20b%26c%3Dd&pct=100%25");
    EXPECT_EQ(got[0].FormFields(), (ReceivedRequest::Pairs{{"name", "a b&c=d"}, {"pct", "100%"}}));
    EXPECT_EQ(got[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

// Adding binary data switches the method to POST by itself. A later request for GET is ignored
// without an exception, as the multipart body needs a POST.
TEST_F(RESTTest, BinaryDataMakesAMultipartPostThatStaysPost) {
    auto svc = Probe("ok");
    svc->AddParam("user", "a b");
    svc->AddBinaryData("file", {1, 2, 3, 0, 255}, "shot.png", "image/png");
    EXPECT_EQ(svc->RequestMethod(), RESTRequestMethod::POST);
    svc->SetRequestMethod(RESTRequestMethod::GET);
    EXPECT_EQ(svc->RequestMethod(), RESTRequestMethod::POST);
    // This call repeats the field name and carries no bytes. It must throw and leave nothing
    // behind, which the count of two parts below confirms.
    EXPECT_THROW(svc->AddBinaryData("file", {}, "again.png", "image/png"), std::invalid_argument);
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    RunUntilNetwork([&] { return out.Ended(); });
    EXPECT_EQ(out.successes, 1);
    auto got = server.ReceivedOn("ok");
    ASSERT_EQ(got.size(), 1u);
    // The ordinary param travels as a part of its own, ahead of the file and without URL encoding.
    ASSERT_EQ(got[0].parts.size(), 2u);
    EXPECT_EQ(got[0].parts[0].name, "user");
    EXPECT_EQ(got[0].parts[0].data, "a b");
    EXPECT_EQ(got[0].parts[1].fileName, "shot.png");
    EXPECT_EQ(got[0].parts[1].contentType, "image/png");
    // The explicit length of 5 is needed because the data contains a zero byte, at which a plain C
    // string would end after three characters.
    EXPECT_EQ(got[0].parts[1].data, std::string("\x01\x02\x03\x00\xFF", 5));
}

// ---- Success and failure ----

TEST_F(RESTTest, ASuccessfulCallIsJudgedAndThenDisposed) {
    auto svc = Probe("ok");
    // A header with an empty value is dropped: it must be missing both from the logged header list
    // and from the request the server receives.
    svc->AddRequestHeader("X-Empty", "");
    svc->AddRequestHeader("X-Kept", "1");
    std::optional<std::string> seenText;
    svc->validate = [&](RESTResponseData& data) {
        seenText = data.text();
        return true;
    };
    int statusInHandler = 0;
    std::string logInHandler;
    // Status and log are copied inside the handler, while the service still holds the answer. The
    // sender is the service's raw pointer, and the arguments carry the shared one.
    svc->Call([&](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
        EXPECT_EQ(sender, svc.get());
        EXPECT_EQ(args.Service(), svc);
        statusInHandler = svc->StatusCode();
        logInHandler = svc->DebugLog();
    });
    // Kept in a local because disposal clears CalledURL, as the last check of this test shows.
    const std::string url = svc->CalledURL();
    EXPECT_EQ(svc->DebugLog(),
              "[RESTService RestTests::ProbeService] - CALLING " + url + "\nHeaders:\nX-Kept=1\n");
    ASSERT_NE(svc->Request(), nullptr);
    EXPECT_EQ(svc->Request()->threadPriority(), Engine::ThreadPriority::Low);
    EXPECT_EQ(svc->Request()->method(), "GET");
    // Waits for the disposal and not for the handler, since the service disposes itself after the
    // success handler has run.
    RunUntilNetwork([&] { return svc->IsDisposed(); });
    EXPECT_EQ(seenText, R"({"status":"ok"})");
    EXPECT_EQ(statusInHandler, 200);
    // DebugLog holds the latest message alone: the response line has replaced the CALLING line and
    // its headers.
    EXPECT_EQ(logInHandler,
              "[RESTService RestTests::ProbeService] - RESPONSE RECEIVED on " + url + " Status Code: 200");
    auto got = server.ReceivedOn("ok");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Header("X-Kept"), "1");
    EXPECT_FALSE(got[0].Header("X-Empty").has_value());
    EXPECT_EQ(svc->CalledURL(), "");
}

// The server answers normally, but a validator returning false turns the answer into a failure.
// Five more seconds are well past the default 0.5 s re-send wait, so a single request on the
// server shows that a rejection is not retried.
TEST_F(RESTTest, ARejectedResponseFailsWithoutAResend) {
    auto svc = Probe("ok");
    svc->validate = [](RESTResponseData&) { return false; };
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    RunUntilNetwork([&] { return out.Ended(); });
    Advance(5);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(server.CountOn("ok"), 1u);
}

TEST_F(RESTTest, Http404FailsAtOnceWithItsStatusAndTheErrorText) {
    server.ScriptNext("missing", Answer::Status(404, "nope"));
    auto svc = Probe("missing");
    int statusInHook = 0;
    std::string logInHook;
    std::optional<std::string> textInHook;
    // The failure hook sees the same status as the failure handler, and the body of the error
    // answer is readable as the data's text.
    svc->onFailureHook = [&](ProbeService& s, RESTResponseData& data) {
        statusInHook = s.StatusCode();
        logInHook = s.DebugLog();
        textInHook = data.text();
    };
    int statusInHandler = 0;
    Outcome out;
    svc->Call(out.Success(), [&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
        ++out.failures;
        statusInHandler = svc->StatusCode();
    });
    const std::string url = svc->CalledURL();
    RunUntilNetwork([&] { return out.Ended(); });
    // Leaves ample time for a re-send to show up, so the count of one request below means that an
    // HTTP error ends the call on its first attempt.
    Advance(60);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(statusInHook, 404);
    EXPECT_EQ(statusInHandler, 404);
    EXPECT_EQ(textInHook, "nope");
    EXPECT_EQ(logInHook, "[RESTService RestTests::ProbeService] - ERROR on " + url +
                             " Status Code: 404 WWW Error: 404 Not Found");
    EXPECT_EQ(server.CountOn("missing"), 1u);
}

TEST_F(RESTTest, AFailedOrTimedOutCallsLogLineNamesItsAddressWithoutThePlayersIds) {
    // The failed call answers 404; the timed-out one stalls past its single attempt.
    server.ScriptNext("slow", Answer::Json("{}").Stall());
    for (const std::string path : {"missing", "slow"}) {
        SCOPED_TRACE(path);
        // Cleared in each round so that the warnings collected below belong to this path alone.
        Engine::Log::Clear();
        auto svc = Probe(path);
        svc->AddParam("gmt", "G-LOCAL-1001");
        svc->AddParam("emh", "EMH-LOCAL-1001");
        svc->AddParam("email", "local.player@example.com");
        svc->SetTimeoutSeconds(2);
        // With a single attempt, the first time-out is already the final failure.
        svc->SetMaxAttempts(1);
        Outcome out;
        svc->Call(out.Success(), out.Failure());
        // A stalled call cannot end before time moves on, so the wait also stops once the request
        // has reached the server. The three seconds that follow then carry it past its two-second
        // limit.
        RunUntilNetwork([&] { return out.Ended() || server.CountOn(path) == 1; });
        Advance(3);
        EXPECT_EQ(out.failures, 1);
        // The warnings are what a run shows.
        std::string warnings;
        for (const auto& line : Engine::Log::Lines())
            if (line.level >= Engine::LogLevel::Warning) warnings += line.text + "\n";
        // The space right after the address matters: it proves that the log line ends the URL
        // there, with no query attached.
        EXPECT_NE(warnings.find(" on " + server.URL(path) + " "), std::string::npos) << warnings;
        // The two halves of the email are searched separately, because an encoded @ would hide the
        // whole address from a plain search. The last entry catches a query whose values are
        // masked but whose keys still show.
        for (const char* personal : {"G-LOCAL-1001", "EMH-LOCAL-1001", "local.player", "example.com", "gmt="})
            EXPECT_EQ(warnings.find(personal), std::string::npos) << personal << " in " << warnings;
    }
}

TEST_F(RESTTest, ANetworkFailureFailsAtOnceWithoutAStatus) {
    // The address is taken while the server runs; after Stop nothing answers there. No HTTP answer
    // arrives, so the status stays 0, and the failure is reported once even though the default
    // allows three attempts.
    const std::string url = server.URL("gone");
    server.Stop();
    auto svc = Make<ProbeService>(url);
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    RunUntilNetwork([&] { return out.Ended(); });
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(svc->StatusCode(), 0);
}

// ---- Time-outs ----

class TimeoutTest : public RESTTest, public ::testing::WithParamInterface<int> {};

// Follows each attempt through its time-out and the wait before the next send. With three attempts
// there are three time-outs, two re-sends and one failure, reported after the last time-out.
TEST_P(TimeoutTest, OnlyTimeoutsResendUntilTheAttemptsRunOut) {
    const int maxAttempts = GetParam();
    // Queues one stalled answer per expected send, so that each attempt runs into its time-out.
    for (int i = 0; i < maxAttempts; ++i)
        server.ScriptNext("slow", Answer::Json("{}").Stall());
    auto svc = Probe("slow");
    svc->SetShouldUseCacheBusting(true);
    svc->addRequestId = true;
    svc->SetTimeoutSeconds(2);
    svc->SetMaxAttempts(maxAttempts);
    Outcome out;
    std::string logOnFailure;
    svc->Call(out.Success(), [&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
        ++out.failures;
        logOnFailure = svc->DebugLog();
    });
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        // Time is moved only after this attempt has reached the server, so the two seconds are
        // measured on a request that is really in flight.
        RunUntilNetwork([&] { return server.CountOn("slow") == static_cast<size_t>(attempt); });
        EXPECT_EQ(svc->Attempts(), attempt);
        // Brackets the two-second limit: still calling after 1.9 s, timed out by 2.1 s.
        Advance(1.9);
        EXPECT_TRUE(svc->IsCalling()) << "no time-out before 2 s without progress";
        Advance(0.2);
        EXPECT_FALSE(svc->IsCalling());
        if (attempt < maxAttempts) {
            // Brackets the half-second wait: after 0.4 s no new send has begun, and it has to
            // begin within the next 0.15 s. preSends shows this without waiting for the server, as
            // it rises when the hook runs.
            Advance(0.4);
            EXPECT_EQ(svc->preSends, attempt) << "the re-send waits 0.5 s";
            RunUntil([&] { return svc->preSends == attempt + 1; }, 0.15);
            EXPECT_EQ(out.failures, 0);
        }
    }
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.successes, 0);
    // The address in the middle is cut out of the log itself, with 4 being the length of " on ".
    // The comparison therefore covers the text around it, for example "This was attempt 3 out of
    // 3".
    EXPECT_EQ(logOnFailure,
              "[RESTService RestTests::ProbeService] - TIMEOUT on " + std::string() +
                  logOnFailure.substr(logOnFailure.find(" on ") + 4,
                                      logOnFailure.find(" This") - logOnFailure.find(" on ") - 4) +
                  " This was attempt " + std::to_string(maxAttempts) + " out of " +
                  std::to_string(maxAttempts));
    auto got = server.ReceivedOn("slow");
    ASSERT_EQ(got.size(), static_cast<size_t>(maxAttempts));
    // Relies on the shared counter standing at 0 when the test starts. The first send takes 0 and
    // 1 and carries cb=1 with requestId=100, the second carries cb=3 with 200, the third cb=5 with
    // 300. requestId appears once per query because adding it again replaces the old value.
    for (int i = 0; i < maxAttempts; ++i) {
        // The hook rebuilds the URL, so each send takes two numbers and sends the second.
        EXPECT_EQ(got[i].query, (ReceivedRequest::Pairs{{"cb", std::to_string(2 * i + 1)},
                                                        {"requestId", std::to_string((i + 1) * 100)}}));
    }
    server.ReleaseStalled();
}

// One attempt covers a time-out with no re-send at all; three cover the repeated wait in between.
INSTANTIATE_TEST_SUITE_P(Attempts, TimeoutTest, ::testing::Values(1, 3),
                         [](const auto& info) { return "MaxAttempts" + std::to_string(info.param); });

// The time-out counts from the last progress, not from the start. Eighty bytes in chunks of ten
// make eight waits of 0.9 s, 7.2 s in total, although the limit is one second.
TEST_F(RESTTest, ADownloadThatKeepsProgressingNeverTimesOut) {
    server.ScriptNext("trickle", Answer::Text(std::string(80, 'z')).Trickle(10));
    auto svc = Probe("trickle");
    svc->SetTimeoutSeconds(1);
    Outcome out;
    svc->Call(out.Success(), out.Failure(), out.Progress());
    RunUntilNetwork([&] { return server.CountOn("trickle") == 1; });
    float last = 0;
    for (int chunk = 0; chunk < 8; ++chunk) {
        Advance(0.9);
        ASSERT_FALSE(out.Ended()) << "chunk " << chunk;
        server.ReleaseTrickle();
        // The service must have noticed the chunk before time moves again, or the next 0.9 s would
        // add to the previous wait and exceed the limit. The last chunk may end the call instead.
        RunUntilNetwork([&] { return svc->DownloadProgress() > last || out.Ended(); });
        last = svc->DownloadProgress();
    }
    RunUntilNetwork([&] { return out.Ended(); });
    EXPECT_EQ(out.successes, 1);
    EXPECT_GT(out.progresses, 8);
    EXPECT_EQ(server.CountOn("trickle"), 1u);
}

// ---- Forced responses ----

struct ForcedCase {
    std::string name;
    RESTResponseOverrideBehaviour behaviour;
    bool setError;
    bool valid;
    // The expected outcome depends on the view alone: it succeeds when no error was set and the
    // validator accepts it, whichever behaviour was forced.
    bool succeeds;
};

void PrintTo(const ForcedCase& c, std::ostream* os) {
    *os << c.name;
}

class ForcedTest : public RESTTest, public ::testing::WithParamInterface<ForcedCase> {};

TEST_P(ForcedTest, JudgesTheFilledViewAQuarterSecondLater) {
    const auto& c = GetParam();
    // Set before the probe is built, because a service copies the global behaviour on
    // construction.
    RESTService::GLOBAL_OVERRIDE_BEHAVIOUR = c.behaviour;
    auto svc = Probe("ok");
    EXPECT_EQ(svc->OverrideBehaviour(), c.behaviour);
    int populated = 0;
    // Installed only in the hook that matches the forced behaviour, so a populated count of 1 also
    // proves that the right hook was called.
    auto fill = [&](RESTResponseData& data) {
        ++populated;
        EXPECT_FALSE(data.IsSeeded());
        data.SetText(R"({"canned":true})");
        if (c.setError) data.SetError("forced");
    };
    (c.behaviour == RESTResponseOverrideBehaviour::FORCE_SUCCESS ? svc->populateSuccess
                                                                 : svc->populateFailure) = fill;
    std::optional<std::string> judged;
    svc->validate = [&](RESTResponseData& data) {
        judged = data.text();
        return c.valid;
    };
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    // The view is filled before Call returns, and no web request is created for it.
    EXPECT_EQ(populated, 1);
    EXPECT_EQ(Engine::WebRequest::ActiveCount(), 0u);
    // Brackets the quarter-second delay: nothing has ended after 0.2 s, and the outcome is there
    // at 0.3 s.
    Advance(0.2);
    EXPECT_FALSE(out.Ended());
    Advance(0.1);
    EXPECT_EQ(out.successes, c.succeeds ? 1 : 0);
    EXPECT_EQ(out.failures, c.succeeds ? 0 : 1);
    // An error set on the view decides the outcome by itself, so the validator is not consulted in
    // that case.
    EXPECT_EQ(judged.has_value(), !c.setError);
    EXPECT_TRUE(server.Received().empty());
}

// FailureWithoutError is the surprising case: forcing a failure merely selects the hook that fills
// the view, so a view without an error that passes validation still counts as a success.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForcedTest,
    ::testing::Values(
        ForcedCase{"SuccessValid", RESTResponseOverrideBehaviour::FORCE_SUCCESS, false, true, true},
        ForcedCase{"SuccessWithError", RESTResponseOverrideBehaviour::FORCE_SUCCESS, true, true, false},
        ForcedCase{"SuccessInvalid", RESTResponseOverrideBehaviour::FORCE_SUCCESS, false, false, false},
        ForcedCase{"FailureWithoutError", RESTResponseOverrideBehaviour::FORCE_FAILURE, false, true, true},
        ForcedCase{"FailureWithError", RESTResponseOverrideBehaviour::FORCE_FAILURE, true, true, false}),
    [](const auto& info) { return info.param.name; });

struct StatusLineCase {
    // Empty means that no STATUS header is set at all, which differs from a status line without a
    // code.
    std::optional<std::string> statusLine;
    int32_t expected;
};

// The quotes keep a double space inside the status line visible in failure output.
void PrintTo(const StatusLineCase& c, std::ostream* os) {
    *os << (c.statusLine ? '"' + *c.statusLine + '"' : std::string("no status line"));
}

class StatusLineTest : public RESTTest, public ::testing::WithParamInterface<StatusLineCase> {};

// Uses a forced success so that the headers can be supplied directly, without a server answer.
TEST_P(StatusLineTest, TheStatusCodeIsTheSecondFieldOfTheStatusLine) {
    const auto& c = GetParam();
    auto svc = Probe("ok");
    svc->SetOverrideBehaviour(RESTResponseOverrideBehaviour::FORCE_SUCCESS);
    svc->populateSuccess = [&](RESTResponseData& data) {
        if (c.statusLine) data.SetResponseHeaders({{"STATUS", *c.statusLine}});
    };
    // Starts at -1 so that a handler that did not run cannot be mistaken for the expected result
    // 0.
    int32_t status = -1;
    svc->Call([&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { status = svc->StatusCode(); });
    Advance(0.3);
    EXPECT_EQ(status, c.expected);
}

// Fields are separated by single spaces, so a double space yields an empty second field and status
// 0. A missing or non-numeric second field gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Lines, StatusLineTest,
                         ::testing::Values(StatusLineCase{"HTTP/1.1 201 Created", 201},
                                           StatusLineCase{"HTTP/1.0 200", 200}, StatusLineCase{"HTTP/1.1", 0},
                                           StatusLineCase{"HTTP/1.1 abc OK", 0},
                                           StatusLineCase{"HTTP/1.1  200 OK", 0},
                                           StatusLineCase{std::nullopt, 0}),
                         [](const auto& info) {
                             if (!info.param.statusLine) return std::string("NoStatusLine");
                             std::string name = *info.param.statusLine;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "HTTP/1.0 200" becomes HTTP_1_0_200. The cast is required because
                             // isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// ---- Configuration while calling ----

struct RefusalCase {
    // The part of the expected message that differs between the setters; the test adds the service
    // name and the common ending.
    std::string words;
    std::function<void(ProbeService&)> change;
};

TEST_F(RESTTest, ConfigurationIsRefusedWhileCalling) {
    // The same list runs twice: on the idle service each change must pass, and during the call
    // each must throw.
    const std::vector<RefusalCase> cases = {
        {"Cannot set URL", [](ProbeService& s) { s.SetURL("http://127.0.0.1:1/other"); }},
        {"Cannot set Request Method", [](ProbeService& s) { s.SetRequestMethod(RESTRequestMethod::POST); }},
        {"Cannot set ShouldUseCacheBusting", [](ProbeService& s) { s.SetShouldUseCacheBusting(true); }},
        {"Cannot set Timeout", [](ProbeService& s) { s.SetTimeoutSeconds(1); }},
        {"Cannot set Retry Timeout", [](ProbeService& s) { s.SetRetryTimeoutSeconds(1); }},
        {"Cannot set Max Attempts", [](ProbeService& s) { s.SetMaxAttempts(1); }},
        {"Cannot Add Param", [](ProbeService& s) { s.AddParam("a", 1); }},
        {"Cannot Add Param", [](ProbeService& s) { s.AddPostParam("a", 1); }},
        {"Cannot Add Request Header", [](ProbeService& s) { s.AddRequestHeader("a", "1"); }},
        {"Cannot Add Binary Data", [](ProbeService& s) { s.AddBinaryData("a", {1}, "a.bin", "x/y"); }},
        {"Cannot Set Authentication",
         [](ProbeService& s) { s.SetAuthentication(Tarsil::Net::RESTAuthenticationType::BASIC, "u", "p"); }},
    };
    server.ScriptNext("held", Answer::Json("{}").Stall());
    auto svc = Probe("held");
    for (const auto& c : cases)
        EXPECT_NO_THROW(c.change(*svc)) << c.words;
    // The idle pass has just pointed the service at another address, so the URL is put back. The
    // held route stalls, which keeps the service calling during the second pass.
    svc->SetURL(server.URL("held"));
    svc->SetRequestMethod(RESTRequestMethod::GET);
    svc->Call();
    ASSERT_TRUE(svc->IsCalling());
    for (const auto& c : cases) {
        try {
            c.change(*svc);
            ADD_FAILURE() << c.words << " was allowed";
        } catch (const std::logic_error& e) {
            // std::invalid_argument is a std::logic_error too, so the full message, not the
            // exception type, shows that the check for a running call refused the change.
            EXPECT_EQ(std::string(e.what()), "[RESTService RestTests::ProbeService] - " + c.words +
                                                 " while the Service is calling. Please set beforehand.");
        }
    }
    // The override behaviour is the exception: it may be changed during a call.
    svc->SetOverrideBehaviour(RESTResponseOverrideBehaviour::FORCE_FAILURE);
    EXPECT_EQ(svc->OverrideBehaviour(), RESTResponseOverrideBehaviour::FORCE_FAILURE);
    server.ReleaseStalled();
}

// Later changes to the globals do not reach a service that already exists: the first probe keeps
// 20 s, three attempts and 0.5 s. GLOBAL_MAX_RETRIES becomes MaxAttempts, which counts the first
// send too, so 2 allows one re-send.
TEST_F(RESTTest, ServicesCopyTheGlobalsWhenBuilt) {
    auto before = Probe("ok");
    RESTService::GLOBAL_TIMEOUT_SECONDS = 5;
    RESTService::GLOBAL_MAX_RETRIES = 2;
    RESTService::GLOBAL_RETRY_TIMEOUT_SECONDS = 1;
    auto after = Probe("ok");
    EXPECT_EQ(before->TimeoutSeconds(), 20.0f);
    EXPECT_EQ(before->MaxAttempts(), 3);
    EXPECT_EQ(before->RetryTimeoutSeconds(), 0.5f);
    EXPECT_EQ(after->TimeoutSeconds(), 5.0f);
    EXPECT_EQ(after->MaxAttempts(), 2);
    EXPECT_EQ(after->RetryTimeoutSeconds(), 1.0f);
}

TEST_F(RESTTest, SettingTheSameURLChangesNothing) {
    auto svc = Probe("ok");
    const std::string url = svc->URL();
    svc->SetURL(url);
    EXPECT_EQ(svc->URL(), url);
}

// ---- Disposal ----

TEST_F(RESTTest, ADisposedCallStopsSilently) {
    server.ScriptNext("held", Answer::Json("{}").Stall());
    auto svc = Probe("held");
    int hooks = 0;
    // Counts the call and still accepts the data, since the incremented value is above zero.
    svc->validate = [&](RESTResponseData&) { return ++hooks > 0; };
    svc->onFailureHook = [&](ProbeService&, RESTResponseData&) { ++hooks; };
    Outcome out;
    svc->Call(out.Success(), out.Failure(), out.Progress(), false);
    // Makes sure the request is in flight, so that Dispose has something to abort.
    RunUntilNetwork([&] { return server.CountOn("held") == 1; });
    svc->Dispose();
    EXPECT_EQ(Engine::WebRequest::ActiveCount(), 0u);
    server.ReleaseStalled();
    const int progressSoFar = out.progresses;
    // Outlasts a complete default run of three 20 s attempts with two 0.5 s waits, 61 s in all, so
    // a leftover timer would show itself.
    Advance(70);
    EXPECT_EQ(hooks, 0);
    EXPECT_FALSE(out.Ended());
    EXPECT_EQ(out.progresses, progressSoFar);
}

enum class PendingStep { Resend, ForcedJudging };

void PrintTo(PendingStep step, std::ostream* os) {
    *os << (step == PendingStep::Resend ? "Resend" : "ForcedJudging");
}

class PendingStepDisposalTest : public RESTTest, public ::testing::WithParamInterface<PendingStep> {};

// The re-send and the judging of a forced answer wait on the service's timer; disposing the service
// meanwhile drops them.
TEST_P(PendingStepDisposalTest, ADisposalDuringTheWaitDropsTheScheduledStep) {
    auto svc = Probe("slow");
    int hooks = 0;
    svc->validate = [&](RESTResponseData&) { return ++hooks > 0; };
    svc->onFailureHook = [&](ProbeService&, RESTResponseData&) { ++hooks; };
    Outcome out;
    if (GetParam() == PendingStep::Resend) {
        server.ScriptNext("slow", Answer::Json("{}").Stall());
        svc->SetTimeoutSeconds(1);
        svc->Call(out.Success(), out.Failure());
        RunUntilNetwork([&] { return server.CountOn("slow") == 1; });
        // The time-out falls at 1 s and the re-send half a second later, so at 1.1 s the service
        // is between two attempts, with the re-send still scheduled.
        Advance(1.1);
        ASSERT_FALSE(svc->IsCalling()) << "timed out, waiting to send again";
        EXPECT_EQ(svc->preSends, 1);
    } else {
        svc->SetOverrideBehaviour(RESTResponseOverrideBehaviour::FORCE_SUCCESS);
        svc->Call(out.Success(), out.Failure());
        // Short of the quarter second after which a forced answer is judged, so that step is still
        // pending.
        Advance(0.1);
    }
    svc->Dispose();
    server.ReleaseStalled();
    // Far longer than either wait, so a step that survived the disposal would have run by now.
    Advance(5);
    // Holds for both cases: the hook runs before a forced answer as well, although nothing is sent
    // and the server count stays 0.
    EXPECT_EQ(svc->preSends, 1);
    EXPECT_EQ(hooks, 0);
    EXPECT_FALSE(out.Ended());
    EXPECT_EQ(server.CountOn("slow"), GetParam() == PendingStep::Resend ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, PendingStepDisposalTest,
                         ::testing::Values(PendingStep::Resend, PendingStep::ForcedJudging),
                         [](const auto& info) {
                             return info.param == PendingStep::Resend ? "Resend" : "ForcedJudging";
                         });

// ---- Safety ----

TEST_F(RESTTest, SecretsAreSentButNeverShown) {
    auto svc = Probe("ok");
    svc->AddParam("user", "bob");
    svc->AddParam("password", "hunter2");
    svc->AddParam("authTicket", "TICKET-1");
    svc->AddParam("accessToken", "tok-9");
    // A near miss kept on purpose: the name ends in "tokens", not "token", so its value stays
    // readable in the shown URL.
    svc->AddParam("tokens", "250");
    svc->AddRequestHeader("X-Session-Token", "hdr-secret");
    // The password contains a colon itself. Basic credentials split at the first one, so
    // "bob:pa:ss" is still unambiguous.
    svc->SetAuthentication(Tarsil::Net::RESTAuthenticationType::BASIC, "bob", "pa:ss");
    Outcome out;
    svc->Call(out.Success(), out.Failure());
    const std::string shown = svc->CalledURL();
    EXPECT_EQ(shown, server.URL("ok?user=bob&password=***&authTicket=***&accessToken=***&tokens=250"));
    const std::string log = svc->DebugLog();
    RunUntilNetwork([&] { return out.Ended(); });
    // The Base64 form of the credentials counts as a secret too, because anyone can decode it back
    // to the password.
    const std::vector<std::string> secrets = {
        "hunter2",    "TICKET-1", "tok-9",
        "hdr-secret", "pa:ss",    Tarsil::Util::Base64::Encode(std::string("bob:pa:ss"))};
    for (const auto& secret : secrets) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(Engine::Log::Contains(secret)) << secret;
    }
    // The header's name stays in the log while its value is left blank.
    EXPECT_NE(log.find("Authorization=\n"), std::string::npos);
    auto got = server.ReceivedOn("ok");
    ASSERT_EQ(got.size(), 1u);
    // Masking concerns the displayed text; the request itself must carry the real values.
    EXPECT_EQ(got[0].Query("password"), "hunter2");
    EXPECT_EQ(got[0].Query("authTicket"), "TICKET-1");
    EXPECT_EQ(got[0].Header("X-Session-Token"), "hdr-secret");
    EXPECT_EQ(got[0].Header("Authorization"),
              "Basic " + Tarsil::Util::Base64::Encode(std::string("bob:pa:ss")));
}

// Which names hold secrets: the words anywhere in the name, "token" at its end, two names whole,
// all in any case.
TEST(RESTSecretKeyTest, SecretNamesAreTheWordsInAnyCase) {
    struct Case {
        const char* key;
        bool secret;
    };
    // Most matches stand beside a near miss. "Ticketing" counts because the word may appear
    // anywhere, "tokenId" does not because token must come last, and "authorizations" fails
    // because that name must match as a whole.
    for (Case c : {Case{"password", true},        Case{"confirmPassword", true},
                   Case{"PASSWD", true},          Case{"newPasswdAgain", true},
                   Case{"passw", false},          Case{"pass", false},
                   Case{"authTicket", true},      Case{"Ticketing", true},
                   Case{"ticke", false},          Case{"client_secret_2", true},
                   Case{"ssecret", true},         Case{"secre", false},
                   Case{"token", true},           Case{"accessToken", true},
                   Case{"tokens", false},         Case{"tok", false},
                   Case{"tokenId", false},        Case{"Authorization", true},
                   Case{"authorizations", false}, Case{"fbBusinessId", true},
                   Case{"fbbusinessids", false},  Case{"user", false},
                   Case{"requestId", false},      Case{"", false}}) {
        EXPECT_EQ(RESTService::IsSecretKey(c.key), c.secret) << c.key;
    }
}

// Only the values of secret keys are masked; everything else of the URL stays as it was.
TEST(RESTSecretKeyTest, RedactionMasksOnlyTheValuesOfSecretKeys) {
    struct Case {
        const char *url, *shown;
    };
    // The first equals sign ends the key, so token=a=b is masked completely, and an empty value is
    // masked too. A key without an equals sign has nothing to mask. The key is decoded for the
    // check (%77 is w) but printed as written, and empty pairs and the fragment are left alone.
    for (Case c : {Case{"http://h/p", "http://h/p"}, Case{"http://h/p?", "http://h/p?"},
                   Case{"http://h/p?a=1&b=2", "http://h/p?a=1&b=2"},
                   Case{"http://h/p?password=x", "http://h/p?password=***"},
                   Case{"http://h/p?a=1&password=x&b=2", "http://h/p?a=1&password=***&b=2"},
                   Case{"http://h/p?token=a=b&ticket=&c", "http://h/p?token=***&ticket=***&c"},
                   Case{"http://h/p?password&secret", "http://h/p?password&secret"},
                   Case{"http://h/p?pass%77ord=x&a%20b=y", "http://h/p?pass%77ord=***&a%20b=y"},
                   Case{"http://h/p?a=%41&Secret=s#password=f", "http://h/p?a=%41&Secret=***#password=f"},
                   Case{"http://h/p?&&accessToken=t&", "http://h/p?&&accessToken=***&"}}) {
        EXPECT_EQ(RESTService::RedactURL(c.url), c.shown) << c.url;
    }
}

// The player's ids travel as they are, but no line of the log, at any level, shows them: neither the
// query of a call nor the fields of a form, neither the call's line nor its answer's.
TEST_F(RESTTest, PlayerIdsAreSentButNoLogLineShowsThem) {
    Engine::Log::Clear();
    auto get = Probe("ok");
    get->AddParam("gmt", "G-4711");
    get->AddParam("emh", "EMH-0815");
    get->AddParam("email", "ann@example.com");
    get->AddParam("requestId", "77");
    auto post = Probe("fail");
    post->SetRequestMethod(RESTRequestMethod::POST);
    post->AddParam("gmt", "G-4711");
    post->AddParam("e_cookie", "peACOOKIE42");
    Outcome got, posted;
    get->Call(got.Success(), got.Failure());
    post->Call(posted.Success(), posted.Failure());
    RunUntilNetwork([&] { return got.Ended() && posted.Ended(); });
    ASSERT_EQ(server.ReceivedOn("ok").size(), 1u);
    EXPECT_EQ(server.ReceivedOn("ok")[0].Query("gmt"), "G-4711");
    // Query returns the value as it was sent, still percent-encoded. The log search below looks
    // for "ann", which would match either form.
    EXPECT_EQ(server.ReceivedOn("ok")[0].Query("email"), "ann%40example.com");
    // These flags prove that the log held both a call line and an answer line; otherwise the loop
    // would also pass on an empty log.
    bool calling = false, answered = false;
    for (const auto& line : Engine::Log::Lines()) {
        for (const char* id : {"G-4711", "EMH-0815", "ann", "COOKIE42"})
            EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        calling = calling || line.text.find("CALLING") != std::string::npos;
        answered = answered || line.text.find("RESPONSE RECEIVED") != std::string::npos;
    }
    EXPECT_TRUE(calling && answered);
    // requestId keeps its value, which shows that masking picks out keys and does not blank the
    // whole query.
    EXPECT_TRUE(Engine::Log::Contains("gmt=***&emh=***&email=***&requestId=77"));
}

// DebugLog is less strict than the engine's log: it masks the password but still shows the email,
// in the encoded form used in the body.
TEST_F(RESTTest, PostedSecretsAreMaskedInTheParamsLog) {
    auto svc = Probe("ok");
    svc->SetRequestMethod(RESTRequestMethod::POST);
    svc->AddParam("email", "a@b.c");
    svc->AddParam("confirmPassword", "s3cret");
    svc->Call();
    EXPECT_EQ(svc->DebugLog(), "[RESTService RestTests::ProbeService] - CALLING " + server.URL("ok") +
                                   "\nParams:\nemail=a%40b.c\nconfirmPassword=***\n");
}

// ---- Event arguments ----

class OtherService : public RESTService {};

// Names are demangled once per type and shared: each service still reads as its own type, and its
// handle as the base's until the call names it after the service.
TEST_F(RESTTest, EachServiceIsNamedAfterItsOwnType) {
    // The second round repeats the checks when the names of both types have already been looked
    // up, so a mix-up in the shared names would show there.
    for (int round = 0; round < 2; ++round) {
        auto probe = Probe("ok");
        EXPECT_EQ(probe->Handle()->SceneObject()->name(), "[UH] - Tarsil::Net::RESTService");
        auto other = Make<OtherService>();
        EXPECT_EQ(other->ToString(), "RestTests::(anonymous namespace)::OtherService");
        EXPECT_EQ(probe->ToString(), "RestTests::ProbeService");
        probe->Call();
        EXPECT_EQ(probe->Handle()->SceneObject()->name(), "[UH] - RestTests::ProbeService");
        RunUntilNetwork([&] { return probe->IsDisposed(); });
        // This service is not called, so it does not dispose itself the way the probe does after
        // its answer.
        other->Dispose();
    }
}

// A cast to the wrong service type throws, while arguments without a service give a null pointer
// for the requested type.
TEST_F(RESTTest, EventArgsCastTheirService) {
    auto probe = Probe("ok");
    Tarsil::Net::RESTServiceEventArgs args(probe);
    EXPECT_EQ(args.CastService<ProbeService>(), probe);
    EXPECT_THROW(args.CastService<OtherService>(), std::bad_cast);
    Tarsil::Net::RESTServiceEventArgs none(nullptr);
    EXPECT_EQ(none.CastService<ProbeService>(), nullptr);
}

}  // namespace
}  // namespace RestTests
