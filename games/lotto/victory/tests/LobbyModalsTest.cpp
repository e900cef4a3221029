/*
 * Exercises the lobby's victory modal and interrupter message through their real controllers. The
 * fixture replaces the tile and keno path starters with recorders, so a tap can be checked without
 * starting a game. Victory tests go through ShowVictory, which turns name and tile pairs into a
 * completion record and returns the modal after waiting for its play-in. The interrupter test
 * drives a command instead and follows it until it reports completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "games/lotto/victory/LottoDSVictoryModalContent.h"
#include "games/lotto/victory/LottoDSVictoryModalController.h"
#include "games/lotto/victory/LottoDSVictoryModalInitData.h"
#include "lobby/modals/ShowInterrupterMessageCommand.h"
#include "lobby/modals/ViewInterrupterMessageContent.h"
#include "lobby/modals/ViewInterrupterMessageController.h"
#include "lobby/records/LobbyCompleteActionVO.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "path/engine/PathDataVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Cards::LottoDSVictoryModalController;
using Vexlo::Lotto::Data::LobbyCompleteActionVO;
using Vexlo::Lotto::Data::LobbyCompletionVO;

class LobbyModalsTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::SetTilePathStarter(
            [this](const std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>& path) { paths.push_back(path); });
        AppContent::SetKenoPathStarter([this] { ++kenoStarts; });
    }
    // The wait for the play-in matters because the controller connects its buttons only in
    // PlayInComplete; an earlier tap would do nothing. The wait is limited to three seconds and
    // its outcome is not asserted here, so a modal that never finished would show up in the
    // caller's checks.
    std::shared_ptr<LottoDSVictoryModalController> ShowVictory(
        const std::vector<std::pair<std::string, int32_t>>& actions) {
        auto completion = Make<LobbyCompletionVO>();
        for (const auto& [name, id] : actions) {
            auto action = Make<LobbyCompleteActionVO>();
            action->Name = name;
            action->TileID = id;
            completion->Actions.push_back(action);
        }
        auto modal = Make<LottoDSVictoryModalController>(
            Make<Vexlo::Lotto::Cards::LottoDSVictoryModalInitData>(completion));
        Manager()->Show(modal, false);
        WaitLoaded(modal);
        // The flag is shared with the handler, which stays attached to the modal after this
        // function returns; a captured local would dangle.
        auto played = std::make_shared<bool>(false);
        modal->OnPlayInComplete.Add([played] { *played = true; });
        RunUntil([played] { return *played; }, 3.0);
        return modal;
    }
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>> paths;
    int kenoStarts = 0;
};

// The last case differs from the real names only by a capital letter and a trailing space, and
// must show neither container.
TEST_F(LobbyModalsTest, TheVictoryModalShowsTheFollowUpsTheRecordListsMatchedExactly) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> actions;
        bool powerMatch;
        bool keno;
    };
    const Case cases[] = {
        {"none", {}, false, false},
        {"both", {{"powerMatch", 41}, {"keno", 0}}, true, true},
        {"names match exactly", {{"PowerMatch", 41}, {"keno ", 0}}, false, false},
    };
    for (const auto& c : cases) {
        auto modal = ShowVictory(c.actions);
        ASSERT_TRUE(modal->Content()) << c.name;
        EXPECT_EQ(modal->Content()->PowerMatchContainer->activeSelf(), c.powerMatch) << c.name;
        EXPECT_EQ(modal->Content()->KenoContainer->activeSelf(), c.keno) << c.name;
        // Each modal is closed and given time to be disposed before the next case opens its own.
        modal->Close();
        RunUntil([&] { return modal->IsDisposed(); }, 3.0);
    }
}

TEST_F(LobbyModalsTest, TheVictoryButtonsStartTheirPathsAndClose) {
    AppContent::Instance()->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    // Two entries share a name on purpose: the first, tile 41, must win both in GetAction and in
    // the path the button starts.
    auto modal = ShowVictory({{"powerMatch", 41}, {"powerMatch", 42}, {"keno", 0}});
    EXPECT_EQ(modal->GetAction("powerMatch")->TileID, 41);
    Tap(modal->Content()->PowerNumberPlayBtn);
    RunUntil([&] { return modal->IsDisposed(); }, 3.0);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0]->PathId, 41);
    EXPECT_EQ(paths[0]->PathName, std::optional<std::string>("powerMatch"));
    EXPECT_EQ(paths[0]->Orientation, std::optional<std::string>("portrait"));
    EXPECT_FALSE(paths[0]->IsGiftPack);

    auto keno = ShowVictory({{"keno", 0}});
    Tap(keno->Content()->KenoPlayBtn);
    RunUntil([&] { return keno->IsDisposed(); }, 3.0);
    // A total of one also proves that the power match tap on the earlier modal did not start keno.
    EXPECT_EQ(kenoStarts, 1);
}

TEST_F(LobbyModalsTest, APlayersNameCannotOpenMarkupInTheVictoryHeader) {
    auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
    local->SetFullName(std::string("<b>Eve</b> Stone"));
    // The user has to be in place before the modal is shown, because InitView reads the name once
    // while filling the labels.
    AppContent::Instance()->PendingLocalLoadUserData = local;
    auto modal = ShowVictory({});
    // Only the first name appears, so "Stone" is dropped, and the tag characters survive as
    // visible text. The three escaped bytes are a zero-width space in UTF-8. The literal is split
    // after them because the letter b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(modal->Content()->SubHeaderLbl->parsedText(),
              "YOU PLAYED IT ALL, <\xE2\x80\x8B"
              "b>Eve<\xE2\x80\x8B/b>!");
}

TEST_F(LobbyModalsTest, BothInterrupterButtonsCloseItAndTheCommandEndsThen) {
    for (const char* button : {"keep playing", "close"}) {
        auto done = std::make_shared<bool>(false);
        auto command = Make<Vexlo::Lotto::UI::ShowInterrupterMessageCommand>();
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // The test gives up its reference while the command is still running, so completion must
        // not depend on the caller keeping the command alive.
        command.reset();
        RunUntilNetwork([] { return Active("UGUI VIEW") != nullptr; });
        auto screen = std::dynamic_pointer_cast<Vexlo::Lotto::UI::ViewInterrupterMessageController>(
            Active("UGUI VIEW"));
        ASSERT_TRUE(screen) << button;
        WaitLoaded(screen);
        // The expected text comes from the locale manager, so rewording the copy does not break
        // the test.
        EXPECT_EQ(screen->Content()->m_MessageLabel->text(),
                  AppContent::Instance()->LocaleManager->GetCopy(
                      "CP_LOTTO_INTERRUPTER_MESSAGE_CHECK_WINNERS_PAGE"));
        Frames(1);
        // Wrapping the name in a std::string compares its characters; comparing the raw pointers
        // would not.
        Tap(std::string(button) == "close" ? screen->Content()->m_CloseBtn
                                           : screen->Content()->m_KeepPlayingBtn);
        RunUntil([&] { return *done; }, 3.0);
        EXPECT_TRUE(*done) << button;
    }
}

}  // namespace
