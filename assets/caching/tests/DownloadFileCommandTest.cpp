/*
 * Tests the download command against a loopback server whose routes answer with bytes, an empty
 * body, a 404 or a stalled reply. Most tests create a command for one route, drive it until it
 * completes or its request arrives, and then check both the command's state and the requests the
 * server recorded. Simulated time is moved by hand, so timeouts need no real waiting. Commands
 * kept alive past completion are disposed by the test itself.
 */
#include <gtest/gtest.h>

#include "assets/caching/DownloadFileCommand.h"
#include "devserver/Server.h"
#include "devserver/testing/LoopbackServerTest.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/net/RESTService.h"

using Tarsil::AssetManagement::DownloadFileCommand;
using Tarsil::AssetManagement::DownloadFileRESTService;
using Vexlo::DevServer::Answer;

namespace {

class DownloadFileCommandTest : public Vexlo::DevServer::Testing::LoopbackServerTest {
protected:
    void SetUp() override {
        LoopbackServerTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        // The body starts with a zero byte and ends above the ASCII range, so handling it as text
        // would show up as a mismatch.
        server.Route("file.bin", [](const Vexlo::DevServer::ReceivedRequest&) {
            return Answer::Bytes({0, 1, 2, 3, 250}, "application/octet-stream");
        });
        server.Route("empty", [](const Vexlo::DevServer::ReceivedRequest&) {
            return Answer::Bytes({}, "application/octet-stream");
        });
        server.Route("missing",
                     [](const Vexlo::DevServer::ReceivedRequest&) { return Answer::Status(404, "gone"); });
        server.Route("stall",
                     [](const Vexlo::DevServer::ReceivedRequest&) { return Answer::Text("late").Stall(); });
    }

    // Runs the command to its end; returns how often it completed.
    int Run(const std::shared_ptr<DownloadFileCommand>& cmd) {
        int completed = 0;
        // Keeps the result readable after completion, which leaves the caller to dispose the
        // command.
        cmd->SetWillDisposeOnComplete(false);
        // Subscribed before Execute so that even an immediate completion is counted.
        cmd->OnComplete().Add([&] { ++completed; });
        cmd->Execute();
        RunUntilNetwork([&] { return completed > 0; });
        return completed;
    }

    Engine::Testing::TempDir dir;
};

}  // namespace

TEST_F(DownloadFileCommandTest, KeepsTheBytesItGotWithoutCacheBusting) {
    auto cmd = Make<DownloadFileCommand>(server.URL("file.bin"));
    EXPECT_EQ(cmd->Progress(), 0.0f);
    EXPECT_EQ(cmd->DownloadedBytes(), nullptr);
    EXPECT_EQ(Run(cmd), 1);
    EXPECT_TRUE(cmd->WasDownloadedSuccessfully());
    EXPECT_EQ(cmd->ErrorReason(), "");
    ASSERT_TRUE(cmd->DownloadedBytes());
    EXPECT_EQ(*cmd->DownloadedBytes(), (Engine::Bytes{0, 1, 2, 3, 250}));
    // This second reference shows that the bytes outlive the command: all five are still there
    // after Dispose.
    auto kept = cmd->DownloadedBytes();
    cmd->Dispose();
    EXPECT_EQ(kept->size(), 5u);
    const auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    // An empty query string proves that nothing was appended to the URL to defeat caches.
    EXPECT_EQ(got[0].queryString, "");
}

TEST_F(DownloadFileCommandTest, AnEmptyBodyIsAcceptedAndAnErrorStatusFails) {
    auto empty = Make<DownloadFileCommand>(server.URL("empty"));
    Run(empty);
    EXPECT_TRUE(empty->WasDownloadedSuccessfully());
    // An empty body gives a non-null, zero-length buffer, unlike the null pointer seen before a
    // download runs.
    ASSERT_TRUE(empty->DownloadedBytes());
    EXPECT_TRUE(empty->DownloadedBytes()->empty());
    empty->Dispose();

    auto missing = Make<DownloadFileCommand>(server.URL("missing"));
    EXPECT_EQ(Run(missing), 1);
    EXPECT_FALSE(missing->WasDownloadedSuccessfully());
    EXPECT_NE(missing->ErrorReason().find("ERROR"), std::string::npos) << missing->ErrorReason();
    // The route's body says "gone", so "missing" has to come from the requested URL and not from
    // the server's text.
    EXPECT_NE(missing->ErrorReason().find("missing"), std::string::npos) << missing->ErrorReason();
    missing->Dispose();
}

TEST_F(DownloadFileCommandTest, BypassesTheQueueOfGameServerCalls) {
    auto queued = Make<Tarsil::Net::RESTService>();
    queued->SetURL(server.URL("stall"));
    queued->Call();  // holds the queue until released
    // Waits until the server holds the stalled call. Otherwise the download might simply go first
    // and prove nothing about the queue.
    RunUntilNetwork([&] { return server.Received().size() == 1; });
    auto cmd = Make<DownloadFileCommand>(server.URL("file.bin"));
    EXPECT_EQ(Run(cmd), 1);
    EXPECT_TRUE(cmd->WasDownloadedSuccessfully());
    cmd->Dispose();
    queued->Dispose();
}

TEST_F(DownloadFileCommandTest, GivesUpAfterTenSecondsWithoutProgressPerAttempt) {
    EXPECT_EQ(DownloadFileRESTService::GLOBAL_TIMEOUT_SECONDS, 10.0f);
    auto cmd = Make<DownloadFileCommand>(server.URL("stall"));
    cmd->SetWillDisposeOnComplete(false);
    cmd->Execute();
    // The request must have arrived before time is advanced, so that the steps below measure the
    // wait for a reply.
    RunUntilNetwork([&] { return server.Received().size() == 1; });
    Advance(9.5);
    // At 9.5 s the limit of 10 s has not been reached, so there must be no second request yet. The
    // next step brings the total to 10.6 s, just past the retry due at 10.5 s.
    EXPECT_EQ(server.Received().size(), 1u);
    Advance(1.1);  // timed out at 10 s, sent again 0.5 s later
    RunUntilNetwork([&] { return server.Received().size() == 2; });
    // Ends the command while its second attempt is still stalled, so no further retries follow.
    cmd->Dispose();
}

TEST_F(DownloadFileCommandTest, DisposedWhileRunningNeverCompletes) {
    int completed = 0;
    auto cmd = Make<DownloadFileCommand>(server.URL("stall"));
    cmd->OnComplete().Add([&] { ++completed; });
    cmd->Execute();
    RunUntilNetwork([&] { return server.Received().size() == 1; });
    // Disposed before the stalled reply is released, so the answer arrives for a command that is
    // already gone.
    cmd->Dispose();
    server.ReleaseStalled();
    // Thirty seconds goes well beyond the 10 s timeout and the retry delay, so neither a late
    // reply nor a timeout can raise completion unnoticed.
    Advance(30);
    EXPECT_EQ(completed, 0);
}
