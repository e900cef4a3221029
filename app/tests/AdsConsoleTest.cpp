#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// A run whose configuration places ads (the "ads" case of the configuration call) while no ad
// network is registered: the lotto tile's preload and post-roll go through waterfalls of null
// handles, each missing network is reported once, and the game's exit is not held up by them.
class AdsConsoleTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (!run) return;
        run->Write("quit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
    }
    std::string Next(const std::string& fragment) {
        const size_t from = seen;
        EXPECT_TRUE(run->WaitForOutput(fragment, kBound, from))
            << "\"" << fragment << "\" never came after:\n"
            << run->Output().substr(from);
        const size_t at = run->Output().find(fragment, from);
        if (at == std::string::npos) return {};
        seen = at + fragment.size();
        return run->Output().substr(from, seen - from);
    }
    void Lobby() {
        Next("state lobby\n");
        Next("lobby: ");
        Next("main Daily Scratch");
    }

    std::unique_ptr<RunProcess> run;
    size_t seen = 0;
};

TEST_F(AdsConsoleTest, AnEmailPlayersLottoTileRunsItsAdsThroughNullNetworks) {
    run = std::make_unique<RunProcess>(std::vector<std::string>{
        "--until", "never", "--clock", "fast", "--time-limit", "600", "--case", "api/1.0/app/config=ads"});
    Lobby();
    run->Write("account\n");
    Next("screen [UGUI USER LOGIN] GenericErrorController");
    run->Write("wait 1\ntap Sign In\n");
    Next("screen [UGUI USER LOGIN] EmailEntryPromptController");
    run->Write(
        "wait 1\ntype \"Enter Vexlo Email Address\" local.player@example.com\ntype Password hunter22\n"
        "tap SIGN IN\n");
    Next("tap QuibboApplication/FWContentRootUGUI/[CG] - UGUI USER LOGIN/EmailEntryPrompt/Visuals/SignInBtn");
    Lobby();

    run->Write("wait 1\ntap Lotto Classic\n");
    Next("screen [UGUI VIEW] ViewLottoCardDSController");
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
    run->Write("wait 8\ntap 3\ntap 5\ntap 11\ntap 17\ntap 29\nwait 1\ntap SUBMIT\n");
    Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
    Next("BackBtn [button]");
    run->Write("wait 1\ntap Back to Quibbo Lobby!\n");
    Next("closed [UGUI VIEW] ViewLottoCardsDSGameOverController");
    // The post-roll ad failed in the preload: the loader comes and goes, then the lobby.
    Next("screen [UGUI LOADER] ViewLottoLoaderController");
    const std::string exit = Next("closed [UGUI LOADER] ViewLottoLoaderController");
    EXPECT_EQ(exit.find("screen ["), std::string::npos) << "nothing else opens on the way out:\n" << exit;
    const std::string after = Next("screen [UGUI VIEW] ViewAppLobbyController");
    EXPECT_EQ(after.find("screen ["), after.find("screen [UGUI VIEW] ViewAppLobbyController")) << after;
    Lobby();

    // The post-roll placement lists three networks, none registered: each is reported once,
    // however many handles asked for it.
    const std::string& out = run->Output();
    for (const char* key : {"mopub", "appnexus", "Vungle"})
        EXPECT_EQ(Count(out, std::string("[error] No network found with key: '") + key + "'"), 1u)
            << key << "\n"
            << out;
    EXPECT_EQ(out.find("FATAL ERROR"), std::string::npos) << out;
}

}  // namespace
