/*
 * Runs the app through RunProcess and judges it by its exit code, the text it prints and what it
 * leaves on disk. A test builds a command line, feeds the console with Write or CloseInput, waits
 * for the exit and then searches the output, in order where order matters. The codes expected here
 * are 0 for a run that reached its state or was told to quit, 2 for a refused command line and 3
 * for a passed time limit. The last two tests start several runs over one data folder, and each
 * run has to end before its files are changed for the next.
 */
#include <httplib.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

// Bounds of wall time for a run that should end by itself soon.
constexpr double kBound = 60;

// Gives the first capture group of the first match. The result is empty when nothing matches, so a
// caller that needs a value has to check for that. The dot of the default regex grammar stops at a
// line end, which keeps a group like (.*) on one line of the output.
std::string Match(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

// Whether the fragments occur in the text in this order.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& fragments) {
    size_t from = 0;
    for (const auto& f : fragments) {
        // Taking the earliest hit leaves the most text for the fragments that follow, so a miss
        // means that no ordering of the hits would do. Other text may lie between the fragments.
        const size_t at = text.find(f, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << f << "\" missing (in order) from:\n" << text;
        // The search goes on behind the hit, so a fragment listed twice needs two occurrences. For
        // "abab" and the list "ab", "ab" the hits are at 0 and 2, while "ab" alone in the text
        // fails on the second.
        from = at + f.size();
    }
    return ::testing::AssertionSuccess();
}

TEST(RunCommandTest, HelpNamesEveryOptionAndConsoleCommand) {
    RunProcess run({"--help"});
    EXPECT_EQ(run.WaitForExit(kBound), 0);
    // The short command names also occur inside option names, such as "tap" in "--tap-wait".
    // Listing them after "--help" makes the search look for them only behind that option.
    EXPECT_TRUE(InOrder(run.Output(), {"usage: vexlo-app",
                                       "--data-dir",
                                       "--server",
                                       "--until",
                                       "boot-end",
                                       "--time-limit",
                                       "--clock",
                                       "--settings",
                                       "--case",
                                       "--ads",
                                       "--tap-wait",
                                       "--verbose",
                                       "--help",
                                       "tap",
                                       "type",
                                       "back",
                                       "wait",
                                       "print",
                                       "account",
                                       "menu",
                                       "debug-keno",
                                       "page",
                                       "player",
                                       "slots",
                                       "help",
                                       "quit"}));
    EXPECT_EQ(run.Output().find("game server http"), std::string::npos) << "--help must not start a run";
}

TEST(RunCommandTest, ABadCommandLineIsAClearErrorAndStartsNoRun) {
    // One row: the whole command line, and a fragment that the output has to hold.
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Besides plain bad values, the rows cover an option followed by another option, which must
    // not be taken as its value, a --case with either side of the "=" empty, and a --case given
    // along with --server. The last rows are well formed but name no fixture, one of them by
    // climbing out of the folder with "..".
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--until", "nowhere"}, "unknown state \"nowhere\" for --until"},
        {{"--clock", "slow"}, "--clock is realtime or fast, not \"slow\""},
        {{"--time-limit", "soon"}, "--time-limit needs a number of seconds, not \"soon\""},
        {{"--time-limit", "-5"}, "--time-limit needs a number of seconds, not \"-5\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--server", "127.0.0.1:8642"}, "--server needs an http:// or https:// address"},
        {{"--settings", "/nonexistent/vexlo.settings.json"}, "/nonexistent/vexlo.settings.json"},
        {{"--case", "api/2.0/lotto/load-lobby"}, "--case needs PATH=CASE, not \"api/2.0/lotto/load-lobby\""},
        {{"--case", "=partial-wins"}, "--case needs PATH=CASE"},
        {{"--case", "api/2.0/lotto/load-lobby="}, "--case needs PATH=CASE"},
        {{"--server", "http://127.0.0.1:9/", "--case", "api/2.0/lotto/load-lobby=partial-wins"},
         "--case needs the run's own local server"},
        {{"--ads", "sometimes"}, "--ads is success, failure or silence, not \"sometimes\""},
        {{"--tap-wait", "long"}, "--tap-wait needs a number of seconds, not \"long\""},
        {{"--until"}, "--until needs a value"},
        {{"--until", "--clock", "fast"}, "--until needs a value"},
        {{"--case", "api/2.0/lotto/load-lobby=no-such-case"}, "devserver/fixtures"},
        {{"--case", "api/9.9/nowhere=partial-wins"}, "no such fixture case"},
        {{"--case", "api/2.0/lotto/load-lobby=../../local.settings"}, "no such fixture case"},
    };
    for (const auto& c : cases) {
        // Only the first argument goes into the trace. Rows that share an option are told apart by
        // the output printed with a failure.
        SCOPED_TRACE(c.args[0]);
        RunProcess run(c.args);
        EXPECT_EQ(run.WaitForExit(kBound), 2);
        EXPECT_NE(run.Output().find(c.says), std::string::npos) << run.Output();
        EXPECT_EQ(run.Output().find("game server http"), std::string::npos) << run.Output();
    }
}

TEST(RunCommandTest, AStateThatDoesNotComeEndsAtTheTimeLimitWithFailure) {
    // "never" is reached by nothing; the end of the input ends nothing either.
    RunProcess run({"--until", "never", "--clock", "fast", "--time-limit", "3"});
    run.CloseInput();
    EXPECT_EQ(run.WaitForExit(kBound), 3);
    EXPECT_TRUE(InOrder(run.Output(), {"game server http://127.0.0.1:", "(in this process)", "data folder ",
                                       "(temporary)", "time limit: 3 s passed"}));
    // From "data folder /tmp/x (temporary)" this takes "/tmp/x".
    const std::string folder = Match(run.Output(), "data folder (.*) \\(temporary\\)");
    // An empty path does not exist either, so without this stop the next check would pass with no
    // folder looked at.
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the temporary data folder is removed at the end";
}

TEST(RunCommandTest, TheEmbeddedServerAnswersWhileTheRunLivesOnAGivenDataFolder) {
    // Declared before the run, so it is destroyed after it and the folder outlives the process
    // that uses it.
    Engine::Testing::TempDir data;
    // The test does not create this subfolder. It is there at the end because the run made it.
    const std::string folder = (data.path() / "player").string();
    // Neither the state nor a limit of 0 ends this run, so it stays up for the request below until
    // the console says quit.
    RunProcess run({"--until", "never", "--time-limit", "0", "--data-dir", folder});
    // The folder's line follows the server's; the output arrives as the run writes it.
    ASSERT_TRUE(run.WaitForOutput("data folder " + folder + "\n", kBound)) << run.Output();
    // The server picks its own port, so it is read from the output. std::stoi throws on an empty
    // match, hence the wait for the later line first.
    const int port = std::stoi(Match(run.Output(), "game server http://127.0.0.1:([0-9]+)/"));

    httplib::Client client("127.0.0.1", port);
    auto answer = client.Post("/api/1.0/app/config", "", "application/x-www-form-urlencoded");
    // The result is empty when the connection fails, and reading its status would then be invalid,
    // so the test stops here.
    ASSERT_TRUE(answer) << "the server does not answer on port " << port;
    EXPECT_EQ(answer->status, 200);
    EXPECT_FALSE(answer->body.empty());

    run.Write("quit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "a given data folder is kept";
    // A new client has to connect anew. The 2 s limit keeps the test short if the connection
    // attempt gets no reply.
    httplib::Client after("127.0.0.1", port);
    after.set_connection_timeout(2);
    EXPECT_FALSE(after.Post("/api/1.0/app/config", "", "application/x-www-form-urlencoded"))
        << "the server stops with the run";
}

// Commands given before the lobby wait for it; a tap waits for its target as long as --tap-wait says.
TEST(RunCommandTest, ConsoleCommandsRunInOrderBetweenFramesOnceTheLobbyIsUp) {
    RunProcess run({"--until", "never", "--time-limit", "0", "--clock", "fast", "--tap-wait", "2"});
    // Everything is written at once, before the lobby is up. The line of blanks has no entry among
    // the expected answers, and the bad commands must each give a message without ending the run,
    // since the quit behind them has to be reached.
    run.Write(
        "print\ntap Nowhere/Button\ntap NO THANKS\n  \nfrobnicate\ntype\nwait 1\nwait soon\nback\nquit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    EXPECT_TRUE(InOrder(run.Output(),
                        {"state lobby\n", "on screen:", "ViewAppLobby [UGUI VIEW] ViewAppLobbyController",
                         "tap: nothing on screen is named or labelled \"Nowhere/Button\" (waited 2 s)",
                         "tap: nothing on screen is named or labelled \"NO THANKS\" (waited 2 s)",
                         "unknown command \"frobnicate\"", "type: usage: type TARGET TEXT", "wait 1 s",
                         "wait: usage: wait SECONDS", "back", "quit"}));
    EXPECT_EQ(run.Output().find("time limit"), std::string::npos);
}

TEST(RunCommandTest, AFixtureCaseOfTheLocalServerShowsItsFlow) {
    // The lobby's partial-win case: the previous days' prompt over the lobby, then today's.
    RunProcess run({"--until", "never", "--time-limit", "120", "--clock", "fast", "--case",
                    "api/2.0/lotto/load-lobby=partial-wins"});
    // The first tap is meant for this prompt, so the commands go out only once it shows.
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI PROMPT] PartialWinPromptController", kBound)) << run.Output();
    // The buttons answer once the intro is over.
    run.Write("wait 4\ntap X\nwait 6\ntap PLAY NOW!\nwait 3\nquit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    // The prompt's "screen" line is listed twice with "closed" between, so the first prompt must
    // have closed before the second one opens.
    EXPECT_TRUE(InOrder(
        run.Output(),
        {"screen [UGUI PROMPT] PartialWinPromptController", "\"Great Job,\"", "VevazEdede Cards this week!",
         "closed [UGUI PROMPT] PartialWinPromptController", "screen [UGUI PROMPT] PartialWinPromptController",
         "PlayNowBtnLbl \"PLAY NOW!\"", "closed [UGUI PROMPT] PartialWinPromptController"}))
        << run.Output();
}

}  // namespace

// A folder where the player file or a cached bundle belongs (or a link, or a FIFO) is cleared away
// by the next run, which signs in and reaches the lobby; the run after that finds nothing to clear.
TEST(RunCommandTest, AFolderWhereAFileBelongsIsClearedAndTheNextRunIsClean) {
    namespace fs = std::filesystem;
    Engine::Testing::TempDir data;
    const std::string folder = (data.path() / "player").string();
    const std::vector<std::string> args = {"--until",      "lobby", "--clock",    "fast",
                                           "--time-limit", "120",   "--data-dir", folder};
    {
        RunProcess first(args);
        first.CloseInput();
        // The bound is twice 60 s, as long as the run's own limit of 120 s. The rest of the test
        // works on the files this run leaves, so a failure ends it here.
        ASSERT_EQ(first.WaitForExit(kBound * 2), 0) << first.Output();
    }
    std::vector<std::string> players;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find("LocalUserData") != std::string::npos)
            players.push_back(e.path().string());
    // Only players[0] is replaced and checked below, so there has to be exactly one.
    ASSERT_EQ(players.size(), 1u);
    fs::remove(players[0]);
    // The child folder makes it a folder with content, which a plain remove of a single entry
    // cannot delete.
    fs::create_directories(players[0] + "/inside");
    // The paths are gathered before anything is replaced, because changing a folder while
    // iterating over it leaves open which entries the iterator still visits.
    std::vector<std::string> bundles;
    for (const auto& e : fs::directory_iterator(fs::path(folder) / "TarsilCache" / "CG_AssetBundles"))
        bundles.push_back(e.path().string());
    ASSERT_GE(bundles.size(), 8u);
    // The three kinds take turns: with 8 bundles, 0, 3 and 6 become folders, 1, 4 and 7 links, 2
    // and 5 FIFOs. The links lead to the parent of the player's folder, so a clearing that
    // followed one would reach far more than the cache. Opening a FIFO for reading normally blocks
    // until a writer comes, so a run that simply opened it would hang.
    for (size_t i = 0; i < bundles.size(); ++i) {
        fs::remove(bundles[i]);
        if (i % 3 == 0) fs::create_directories(bundles[i] + "/inside");
        if (i % 3 == 1) fs::create_symlink(data.path(), bundles[i]);
        if (i % 3 == 2) {
            ASSERT_EQ(::mkfifo(bundles[i].c_str(), 0600), 0);
        }
    }

    RunProcess second(args);
    second.CloseInput();
    EXPECT_EQ(second.WaitForExit(kBound * 2), 0) << second.Output();
    EXPECT_EQ(second.Output().find("FATAL ERROR"), std::string::npos) << second.Output();
    EXPECT_TRUE(InOrder(second.Output(), {"lobby: ", "reached lobby"}));
    EXPECT_NE(second.Output().find(players[0] + " is a folder"), std::string::npos) << second.Output();
    // Bundle 0 is one of those turned into a folder, so this wording fits it. A link or a FIFO
    // would not be a folder.
    EXPECT_NE(second.Output().find(bundles[0] + " is a folder"), std::string::npos) << second.Output();
    // The run has written a new player file where the folder stood.
    EXPECT_TRUE(fs::is_regular_file(players[0]));

    RunProcess third(args);
    third.CloseInput();
    EXPECT_EQ(third.WaitForExit(kBound * 2), 0) << third.Output();
    EXPECT_TRUE(InOrder(third.Output(), {"lobby: ", "reached lobby"}));
    EXPECT_EQ(third.Output().find("not a file"), std::string::npos) << third.Output();
    EXPECT_EQ(third.Output().find("not a player file"), std::string::npos) << third.Output();
}

// Bundles cached by one run and damaged on the device before the next (a flipped byte each, or one cut
// short) are fetched again by the next run as it opens them, and it reaches the lobby as the first did.
TEST(RunCommandTest, DamagedCachedBundlesAreFetchedAgainByTheNextRun) {
    namespace fs = std::filesystem;
    Engine::Testing::TempDir data;
    const std::string folder = (data.path() / "player").string();
    {
        RunProcess first(
            {"--until", "lobby", "--clock", "fast", "--time-limit", "120", "--data-dir", folder});
        first.CloseInput();
        ASSERT_EQ(first.WaitForExit(kBound * 2), 0) << first.Output();
    }
    const fs::path cache = fs::path(folder) / "TarsilCache" / "CG_AssetBundles";
    // Both maps are keyed by file name and filled in the same pass, so each damaged name has its
    // pristine bytes. The order in which a folder lists its files is not fixed, so nothing may
    // depend on which bundle got which damage.
    std::map<std::string, std::vector<uint8_t>> pristine, damaged;
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(cache)) {
        auto bytes = Engine::FileSystem::ReadAllBytes(e.path().string());
        // Makes sure that there is a middle byte to change and a half to cut away.
        ASSERT_GT(bytes.size(), 100u) << e.path();
        pristine[e.path().filename().string()] = bytes;
        // Files 0, 4, 8 and so on lose their second half, the others get one bit flipped in the
        // middle. A file of 1000 bytes shrinks to 500, or its byte 500 goes from 0x41 to 0x61. The
        // flip keeps the size, so only a look at the content can find it, and XOR with a nonzero
        // value never leaves the byte as it was.
        if (n++ % 4 == 0)
            bytes.resize(bytes.size() / 2);
        else
            bytes[bytes.size() / 2] ^= 0x20;
        Engine::Testing::WriteFile(e.path().string(), bytes);
        damaged[e.path().filename().string()] = bytes;
    }
    ASSERT_GE(damaged.size(), 8u);

    RunProcess second({"--until", "lobby", "--clock", "fast", "--time-limit", "120", "--data-dir", folder});
    second.CloseInput();
    EXPECT_EQ(second.WaitForExit(kBound * 2), 0) << second.Output();
    EXPECT_EQ(second.Output().find("FATAL ERROR"), std::string::npos) << second.Output();
    EXPECT_TRUE(InOrder(second.Output(), {"lobby: ", "reached lobby"}));
    // Each bundle the run healed is the fresh copy again; the others stay as they were.
    size_t healed = 0;
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const auto now = Engine::FileSystem::ReadAllBytes((cache / name).string());
        // A file is either the pristine copy or exactly the damaged one. Anything else, such as a
        // half-written download, fails.
        if (now == pristine[name])
            ++healed;
        else
            EXPECT_EQ(now, bytes);
    }
    // With 8 bundles at least 4 have to be healed, with 9 also 4, as the division rounds down.
    EXPECT_GE(healed, damaged.size() / 2);
    // A bundle opened in the background may still be on its way when the run ends at the lobby; its
    // damaged copy stays for the next start.
    size_t warned = 0;
    for (size_t at = second.Output().find("fetching it again"); at != std::string::npos;
         at = second.Output().find("fetching it again", at + 1))
        ++warned;
    // The count may be higher than healed, since a bundle can be reported and its new copy not yet
    // be stored when the run ends. A lower count would mean a bundle was replaced without a
    // message.
    EXPECT_GE(warned, healed);
}
