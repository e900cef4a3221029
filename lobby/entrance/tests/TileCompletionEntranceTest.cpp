/*
 * Runs the whole lobby entrance with the real module-complete modal, to check that it shows,
 * closes by itself and lets the chain go on. Completed tiles are queued in AppContent before the
 * lobby is shown. The tests then poll the active modal through Settle and keep shared references
 * to it and its content, so both can still be read after the modal has been disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/entrance/EntranceScreens.h"
#include "lobby/screen/tests/LobbyTestSupport.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/load/PrizeDataVO.h"
#include "rewards/modals/ModuleCompleteModalContent.h"
#include "rewards/modals/ModuleCompleteModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"

namespace {

using namespace LobbyTesting;
using Vexlo::Lotto::AppLobby::EntranceScreens;
using Vexlo::Lotto::UI::ModuleCompleteModalController;

// The lobby's own tile completion modal, not a stand-in: the step after it stands in.
class TileCompletionEntranceTest : public LobbyTest {
protected:
    // Queues one completed tile with a single token prize; it has to be called before the lobby
    // show that is to present it.
    static void Complete(const std::string& name, uint64_t tokens, bool doubled) {
        auto bonus = Make<Vexlo::Lotto::Path::PathCompletionBonusVO>(name);
        bonus->AddBonus(
            Make<Vexlo::Lotto::Data::PrizeDataVO>(tokens, Vexlo::Lotto::Data::PrizeType::Tokens, doubled));
        AppContent::Instance()->AddTilePathCompletion(bonus);
    }
};

TEST_F(TileCompletionEntranceTest, ACompletedTileShowsTheModuleCompleteModalFirstAndTheChainGoesOn) {
    auto bonus = Make<Vexlo::Lotto::Path::PathCompletionBonusVO>("Lucky Lines");
    bonus->AddBonus(
        Make<Vexlo::Lotto::Data::PrizeDataVO>(1500, Vexlo::Lotto::Data::PrizeType::Tokens, false));
    AppContent::Instance()->AddTilePathCompletion(bonus);
    auto config = Make<Vexlo::Lotto::Data::AppDataVO>();
    config->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    config->Config->SetIsRewardsEnabled(true);
    AppContent::Instance()->AppData = config;

    std::weak_ptr<ScreenTesting::TestModal> welcome;
    std::vector<std::string> journal;
    // The journal line marks the moment at which the chain moved past the completion modal.
    EntranceScreens::WelcomeTokensView() = [&](uint64_t tokens, const std::string&, float) {
        journal.push_back("welcome " + std::to_string(tokens));
        auto modal = Make<ScreenTesting::TestModal>(Engine::Vector2{0, 0});
        welcome = modal;
        return modal;
    };
    ScriptLobby(
        LobbyAnswer("[" + Tile(1, "Opened", "powerMatch", "directLink") + "]", false,
                    R"(, "welcomeTokens": {"welcome_token": "250", "welcome_token_description": "Hi"})"));
    auto done = std::make_shared<bool>(false);
    auto command = Make<ShowAppLobbyCommand>();
    command->OnComplete().Add([done] { *done = true; });
    SyncServerClock();
    command->Execute();
    command.reset();

    std::shared_ptr<ModuleCompleteModalController> completion;
    // Waits for the content as well, since the checks below read its labels.
    Settle([&] {
        completion = std::dynamic_pointer_cast<ModuleCompleteModalController>(Active("UGUI MODAL"));
        return completion && completion->Content();
    });
    ASSERT_TRUE(completion);
    EXPECT_TRUE(journal.empty()) << "the completion modal comes first";
    auto content = completion->Content();
    // The label carries the tile name in capitals: "Lucky Lines" becomes "LUCKY LINES".
    EXPECT_EQ(content->PromoLabel->text(), "LUCKY LINES");
    // The queue is already empty while the modal is still up.
    EXPECT_TRUE(AppContent::Instance()->DumpTilePathCompletions().empty());
    auto cleared = std::make_shared<bool>(false);
    // Heard by an owner of its own: the modal is gone by the time a later listener would run.
    auto listener = Make<Engine::Object>();
    completion->OnRequestClear.Add(listener, [cleared] { *cleared = true; });

    // It runs by itself; the chain goes on once it has played out.
    Settle([&] { return !welcome.expired(); });
    EXPECT_TRUE(*cleared);
    EXPECT_EQ(content->TokensEarnedLabel->text(), "1500");
    EXPECT_TRUE(completion->IsDisposed());
    EXPECT_EQ(journal, (std::vector<std::string>{"welcome 250"}));
    Settle([&] {
        auto modal = welcome.lock();
        return modal && modal->playInCompletions > 0;
    });
    if (auto modal = welcome.lock()) modal->Dismiss();
    Settle([&] { return *done; });
    EXPECT_TRUE(*done);
}

// Two completed tiles: each modal runs its own chain to its end; the first one's clearing does not
// stop the second.
TEST_F(TileCompletionEntranceTest, TwoCompletedTilesShowTheirModalsOneAfterTheOther) {
    Complete("Lucky Lines", 1500, false);
    Complete("Power Prize", 700, true);
    ScriptLobby(LobbyAnswer("[" + Tile(1, "Opened", "powerMatch", "directLink") + "]"));
    auto done = std::make_shared<bool>(false);
    auto command = Make<ShowAppLobbyCommand>();
    command->OnComplete().Add([done] { *done = true; });
    SyncServerClock();
    command->Execute();
    command.reset();

    struct Seen {
        std::shared_ptr<ModuleCompleteModalController> modal;
        std::shared_ptr<Vexlo::Lotto::UI::ModuleCompleteModalContent> content;
    };
    std::vector<Seen> seen;
    // The condition doubles as a recorder: each poll notes the active modal if it has content and
    // differs from the last one noted. Holding the modals also keeps the second from reusing the
    // first one's address, which would make the two compare equal.
    Settle([&] {
        auto modal = std::dynamic_pointer_cast<ModuleCompleteModalController>(Active("UGUI MODAL"));
        if (modal && modal->Content() && (seen.empty() || seen.back().modal != modal))
            seen.push_back({modal, modal->Content()});
        return *done;
    });
    // Stops the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].content->PromoLabel->text(), "LUCKY LINES");
    EXPECT_EQ(seen[0].content->TokensEarnedLabel->text(), "1500");
    EXPECT_EQ(seen[1].content->PromoLabel->text(), "POWER PRIZE");
    EXPECT_TRUE(seen[1].content->HasDoubleTokens());
    // Doubling is reported by its own flag; the label still reads the 700 passed in, not 1400.
    EXPECT_EQ(seen[1].content->TokensEarnedLabel->text(), "700");
    EXPECT_TRUE(seen[0].modal->IsDisposed());
    EXPECT_TRUE(seen[1].modal->IsDisposed());
}

}  // namespace
