/*
 * Runs the Keno and lotto commands against a scripted test server and checks the requests they
 * send, the results they keep and how they fail. A table of cases puts the single-call commands
 * through one shared test, while the two chained commands have tests of their own. Run drives a
 * command until it completes, is disposed or leaves no call in flight, and its result says whether
 * the command completed. That difference matters because a failed fetch command never completes,
 * whereas a failed lotto check does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "assets/services/DateTimeUtil.h"
#include "devserver/GameServer.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "framework/command/AbstractCommand.h"
#include "framework/system/DateTime.h"
#include "games/keno/commands/CheckLottoResultsCommand.h"
#include "games/keno/commands/GetKenoDidIWinCommand.h"
#include "games/keno/commands/GetKenoDidIWinDataCommand.h"
#include "games/keno/commands/GetKenoLeaderboardCommand.h"
#include "games/keno/commands/GetKenoRecentWinnersCommand.h"
#include "games/keno/commands/GetKenoWeeklyEntriesCommand.h"
#include "games/keno/commands/GetPreviousDrawingsCommand.h"
#include "games/keno/commands/GetPreviousKenoDidIWinsCommand.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Tarsil::Command::AbstractCommand;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
namespace Cmd = Vexlo::Keno::Command;

class KenoFetchCommandsTest : public Vexlo::Testing::GameServerFixture {
protected:
    // Runs the command until it completed or every call it made has ended.
    bool Run(const std::shared_ptr<AbstractCommand>& command) {
        // Shared with the listener, which is never removed and can outlive this call; a reference
        // to a local flag could dangle.
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // A failed fetch neither completes nor disposes itself, so the idle check is what ends the
        // wait for it.
        RunUntilNetwork([&] { return *done || command->IsDisposed() || RESTIdle(); });
        return *done;
    }
    // No call in flight: only the command itself is still held.
    static bool RESTIdle() { return Engine::KeepAlive::Count() <= 1; }

    size_t CallsTo(const std::string& path) const { return server->Http().CountOn("/" + path); }
    // Scripts an error answer for the next call on this path, which the commands tested with it
    // handle as a failure.
    void FailNext(const std::string& path) {
        server->Http().ScriptNext("/" + path, Answer::Json(R"({"errorCode":999,"errorDescription":"no"})"));
    }
    // The latest dialog the app was asked to show, or null when there was none.
    const AppContent::DialogRequest* LastDialog() const {
        const auto& requests = AppContent::Instance()->DialogRequests();
        return requests.empty() ? nullptr : &requests.back();
    }
};

// One row of the shared test: how to build a command, where it calls, and what its success and
// failure must look like.
struct FetchCase {
    const char* name;
    const char* path;
    // A factory rather than an instance, because the table is built before any test runs and each
    // test needs two fresh commands, one to succeed and one to fail.
    std::function<std::shared_ptr<AbstractCommand>()> make;
    std::function<bool(const AbstractCommand&)> hasResult;
    const char* context;
    const char* logLine;
    // True for the commands that hand PlayerGMT() to their service.
    bool sendsGmt;
};

// Found by GoogleTest when it prints a parameter, so messages show the case name instead of raw
// bytes.
void PrintTo(const FetchCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename T>
std::function<bool(const AbstractCommand&)> HasResponse() {
    // The cast is unchecked, so T must be the type that the same row's factory makes.
    return [](const AbstractCommand& c) { return static_cast<const T&>(c).ResponseVO != nullptr; };
}

const FetchCase CASES[] = {
    {"DidIWin", "api/1.0/keno/load-did-i-win",
     [] {
         // This command needs a drawing to take its date from; a fixed one keeps the request the
         // same on every run.
         auto drawing = Make<Vexlo::Lotto::Data::KenoPreviousDidIWinsVO>();
         drawing->DrawDate =
             Tarsil::System::DateTime(2026, 12, 26, 23, 0, 0, Tarsil::System::DateTimeKind::Utc);
         return Make<Cmd::GetKenoDidIWinCommand>(drawing);
     },
     HasResponse<Cmd::GetKenoDidIWinCommand>(), "HandleLoadKenoDidIWinServiceFailure",
     "Load Keno Did I Win - FAILURE", true},
    {"PreviousDidIWins", "api/1.0/keno/load-previous-did-i-wins",
     [] { return Make<Cmd::GetPreviousKenoDidIWinsCommand>(); },
     HasResponse<Cmd::GetPreviousKenoDidIWinsCommand>(), "HandleLoadPreviousKenoDidIWinsServiceFailure",
     "Load Previous Keno Did I Wins - FAILURE", true},
    {"Leaderboard", "api/1.0/keno/get-daily-leaderboad",
     [] { return Make<Cmd::GetKenoLeaderboardCommand>(); }, HasResponse<Cmd::GetKenoLeaderboardCommand>(),
     "HandleLoadKenoLeaderboardServiceFailure", "Load Keno Leaderboard - FAILURE", true},
    {"RecentWinners", "api/1.0/keno/get-winners", [] { return Make<Cmd::GetKenoRecentWinnersCommand>(); },
     [](const AbstractCommand& c) {
         // This command keeps an optional list instead of a ResponseVO, so an empty list still
         // counts as a result.
         return static_cast<const Cmd::GetKenoRecentWinnersCommand&>(c).Winners.has_value();
     },
     "HandleLoadKenoRecentWinnersServiceFailure", "Load Keno Recent Winners - FAILURE", false},
    {"WeeklyEntries", "api/1.0/keno/get-weekly-entries",
     [] { return Make<Cmd::GetKenoWeeklyEntriesCommand>(); }, HasResponse<Cmd::GetKenoWeeklyEntriesCommand>(),
     "HandleLoadWeeklyEntriesServiceFailure", "Load Keno Weekly Entries - FAILURE", true},
    {"PreviousDrawings", "api/1.0/keno/load-previous-drawings",
     [] { return Make<Cmd::GetPreviousDrawingsCommand>(); }, HasResponse<Cmd::GetPreviousDrawingsCommand>(),
     "HandlePreviousKenoDrawingsOnFailure", "Load Previous Keno Drawings - FAILURE", true},
};

class KenoFetchCommandTest : public KenoFetchCommandsTest, public ::testing::WithParamInterface<FetchCase> {};

// Goes through both outcomes for each row: first a successful call, then a scripted failure on a
// new command.
TEST_P(KenoFetchCommandTest, AnAnswerIsKeptAndAFailureShowsTheFatalErrorWithoutCompleting) {
    const auto& c = GetParam();
    auto command = c.make();
    // Otherwise the command would dispose itself on completion, before its result is checked
    // below.
    command->SetWillDisposeOnComplete(false);
    ASSERT_TRUE(Run(command));
    EXPECT_TRUE(c.hasResult(*command));
    // With no request on the path, at() throws and the test fails here instead of reading past the
    // end.
    const auto request = server->Http().ReceivedOn(std::string("/") + c.path).at(0);
    bool sentGmt = false;
    for (const auto& [key, value] : request.query)
        sentGmt = sentGmt || key == "gmt";
    EXPECT_EQ(sentGmt, c.sendsGmt);
    command->Dispose();

    FailNext(c.path);
    auto failing = c.make();
    // False means the wait ended without completion, which is the expected outcome of a failed
    // fetch.
    EXPECT_FALSE(Run(failing));
    EXPECT_FALSE(failing->IsDisposed()) << "stays running under the fatal screen";
    EXPECT_TRUE(Engine::Log::Contains(c.logLine));
    const auto* dialog = LastDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(dialog->errorContext, c.context);
    // The request is expected to carry display texts, although the command passes the keys
    // CP_FE_HEADER and CP_FE_OUT_OF_SYNC.
    EXPECT_EQ(dialog->vo->HeaderKey, "ERROR");
    EXPECT_EQ(dialog->vo->MessageKey, "Out of sync with server");
    // The command is still running at this point and will not finish on its own, so the test has
    // to dispose it.
    failing->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Commands, KenoFetchCommandTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<FetchCase>& info) {
                             // GoogleTest appends this to the test's name, so the names in the
                             // table must be unique and free of spaces or punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(KenoFetchCommandsTest, DidIWinDataFetchesTheNewestDrawingOnlyWhenThereIsOne) {
    // No past drawings, and a maintenance answer that carries no list: no second call.
    for (const char* answer : {R"({"errorCode":0,"drawings":[]})", R"({"errorCode":104})"}) {
        SCOPED_TRACE(answer);
        // Starts each pass with an empty request log, so the count below covers this answer alone.
        server->Http().ClearReceived();
        server->Http().ScriptNext("/api/1.0/keno/load-previous-did-i-wins", Answer::Json(answer));
        auto command = Make<Cmd::GetKenoDidIWinDataCommand>();
        command->SetWillDisposeOnComplete(false);
        ASSERT_TRUE(Run(command));
        EXPECT_FALSE(command->HasData);
        EXPECT_FALSE(command->DidIWinResponse);
        // The response is kept even without drawings; HasData is what tells the caller there is
        // nothing to show.
        EXPECT_TRUE(command->PreviousDidIWinsResponse);
        EXPECT_EQ(CallsTo("api/1.0/keno/load-did-i-win"), 0u);
        command->Dispose();
    }

    // Two drawings, newest first: the newest is fetched.
    server->Http().ScriptNext(
        "/api/1.0/keno/load-previous-did-i-wins",
        Answer::Json(R"({"errorCode":0,"drawings":[{"gameId":2,"drawDate":1798412400000,"played":true},)"
                     R"({"gameId":1,"drawDate":1798411200000,"played":true}]})"));
    // The scripted drawings are 20 minutes apart: 1798412400000 is 23:00 UTC on 27 December 2026
    // and 1798411200000 is 22:40, so the first entry is the newer one.
    auto command = Make<Cmd::GetKenoDidIWinDataCommand>();
    command->SetWillDisposeOnComplete(false);
    ASSERT_TRUE(Run(command));
    EXPECT_TRUE(command->HasData);
    EXPECT_TRUE(command->DidIWinResponse);
    const auto calls = server->Http().ReceivedOn("/api/1.0/keno/load-did-i-win");
    ASSERT_EQ(calls.size(), 1u);
    // Built with the server date helper and then escaped, so the check is about which drawing was
    // asked for, not about the date format itself.
    const std::string newest = Engine::Uri::EscapeDataString(Vexlo::Lotto::DateTimeUtil::GetDateESTForServer(
        Tarsil::System::DateTime::FromUnixTimeMilliseconds(1798412400000)));
    EXPECT_NE(calls[0].queryString.find("drawingDate=" + newest), std::string::npos) << calls[0].queryString;
    command->Dispose();
}

// Uses two different days, so a mix-up of the constructor's dates would show in the requests.
TEST_F(KenoFetchCommandsTest, LottoResultsAreFetchedOneAfterTheOtherForTheirOwnDays) {
    using Tarsil::System::DateTime;
    auto command =
        Make<Vexlo::Lotto::Command::CheckLottoResultsCommand>(DateTime(2026, 12, 5), DateTime(2026, 11, 30));
    // No call to SetWillDisposeOnComplete is needed, as the command's constructor already turns
    // disposal on completion off.
    ASSERT_TRUE(Run(command));
    EXPECT_TRUE(command->NonVevazEdedeCardsDataVO);
    EXPECT_TRUE(command->VevazEdedeCardsDataVO);
    // Takes the requests on all paths in order of arrival, which proves both the sequence and that
    // nothing else was called.
    const auto all = server->Http().Received();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, "/api/1.1/lotto/show-non-power-prize-lotto-results");
    // The slashes arrive escaped as %2F and the day is not padded, so 5 December 2026 reads
    // 12%2F5%2F2026.
    EXPECT_NE(all[0].queryString.find("resultDate=12%2F5%2F2026"), std::string::npos) << all[0].queryString;
    EXPECT_EQ(all[1].path, "/api/1.1/lotto/show-power-prize-lotto-results");
    EXPECT_NE(all[1].queryString.find("resultDate=11%2F30%2F2026"), std::string::npos) << all[1].queryString;
    command->Dispose();

    // A failed first call completes with both lists empty and no second call.
    server->Http().ClearReceived();
    FailNext("api/1.1/lotto/show-non-power-prize-lotto-results");
    auto failing =
        Make<Vexlo::Lotto::Command::CheckLottoResultsCommand>(DateTime(2026, 12, 5), DateTime(2026, 11, 30));
    // Completion is expected here despite the failure, in contrast to the single-call fetch
    // commands above.
    ASSERT_TRUE(Run(failing));
    EXPECT_FALSE(failing->NonVevazEdedeCardsDataVO);
    EXPECT_FALSE(failing->VevazEdedeCardsDataVO);
    // The one request is the failed one; the second call starts only from the first call's success
    // handler.
    EXPECT_EQ(server->Http().Received().size(), 1u);
    ASSERT_TRUE(LastDialog());
    EXPECT_EQ(LastDialog()->errorContext, "HandleNonVevazEdedeFailure");
    failing->Dispose();
}

}  // namespace
