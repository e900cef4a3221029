#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/giftpack/GiftPackGameOverInitDataVO.h"
#include "lobby/giftpack/ShowGiftPackIntroModalCommand.h"
#include "lobby/giftpack/ShowGiftPackModalCommand.h"
#include "lobby/giftpack/ViewGiftPackGameOverContent.h"
#include "lobby/giftpack/ViewGiftPackGameOverController.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroContent.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroController.h"
#include "lobby/giftpack/ViewGiftPackModalContent.h"
#include "lobby/giftpack/ViewGiftPackModalController.h"
#include "lobby/giftpack/tests/GiftPackTestSupport.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "server/data/LocalUserVO.h"

namespace {

using namespace GiftPackTesting;
using Vexlo::Lotto::Data::UserSelection;
using Vexlo::Lotto::Data::UserSelectionVO;
using Vexlo::Lotto::GiftPack::GiftPackGameOverInitDataVO;
using Vexlo::Lotto::GiftPack::ShowGiftPackIntroModalCommand;
using Vexlo::Lotto::GiftPack::ShowGiftPackModalCommand;
using Vexlo::Lotto::GiftPack::ViewGiftPackGameOverController;
using Vexlo::Lotto::GiftPack::ViewGiftPackLobbyIntroController;
using Vexlo::Lotto::GiftPack::ViewGiftPackModalController;

bool Shown(const std::shared_ptr<Engine::SceneObject>& o) {
    return o && o->activeInHierarchy();
}
template <typename T>
bool Shown(const std::shared_ptr<T>& c) {
    return c && c->sceneObject()->activeInHierarchy();
}

// --- Gift-pack modal -------------------------------------------------------------------------------

class GiftPackModalTest : public GiftPackScreenTest {
protected:
    std::shared_ptr<ViewGiftPackModalController> Open(const std::string& sub, const std::string& message,
                                                      bool social, bool* completed = nullptr) {
        auto command = Make<ShowGiftPackModalCommand>("HEADER", sub, message, social);
        if (completed) command->OnComplete().Add([completed] { *completed = true; });
        command->Execute();
        auto modal = command->Controller();
        WaitUntil([&] { return modal->IsDisposed() || (modal->Content() && Active("UGUI MODAL") == modal); });
        WaitUntil([&] { return completed == nullptr || *completed; });
        Advance(0.1);
        return modal;
    }
};

TEST_F(GiftPackModalTest, EmptyTextsHideTheirLabelsAndTheWidgetChoosesSharesOrContinue) {
    struct Case {
        const char* sub;
        const char* message;
        bool social;
    };
    const Case cases[] = {
        {"", "When your friends win", true}, {"SHARE THE MAGIC!", "", false}, {"sub", "msg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + "|" + c.message);
        auto modal = Open(c.sub, c.message, c.social);
        ASSERT_TRUE(modal->Content());
        const auto& ui = *modal->Content();
        EXPECT_EQ(ui.m_headerText->text(), "HEADER");
        EXPECT_EQ(Shown(ui.m_subText), std::string(c.sub) != "");
        EXPECT_EQ(Shown(ui.m_messageText), std::string(c.message) != "");
        EXPECT_EQ(Shown(ui.SocialObject), c.social);
        EXPECT_EQ(Shown(ui.ContinueButton->SceneObject()), !c.social);
        Manager()->Clear("UGUI MODAL");
        Advance(1.5);
    }
}

TEST_F(GiftPackModalTest, TheCommandCompletesOnceOpenAndTheSharesUseThePlainLinkAndLeaveItOpen) {
    bool completed = false;
    auto modal = Open("sub", "msg", true, &completed);
    EXPECT_TRUE(completed) << "complete once open, though the modal stays";
    ASSERT_EQ(Active("UGUI MODAL"), modal);
    Tap(modal->Content()->FacebookButton);
    Tap(modal->Content()->TwitterButton);
    Tap(modal->Content()->TwitterButton);
    Frames(2);
    using Call = Platform::Facebook::FacebookSDKStandIn::Call;
    EXPECT_EQ(facebook->CallsOf("ShareLink"),
              (std::vector<Call>{{"ShareLink", {PACK_URL, PACK_TITLE, PACK_MESSAGE, ""}}}));
    ASSERT_EQ(Tweets(), 2u);
    EXPECT_NE(Platform::ExternalURL::Opened()[0].find("gp%3Fx%3D1%0AWin%20with%20me"), std::string::npos)
        << Platform::ExternalURL::Opened()[0];
    EXPECT_EQ(Platform::ExternalURL::Opened()[0].find("sgpt"), std::string::npos);
    EXPECT_EQ(events, (std::vector<std::string>{"SGP_FB_SHARED", "SGP_TW_SHARED", "SGP_TW_SHARED"}));
    EXPECT_EQ(Active("UGUI MODAL"), modal) << "the shares leave it open";
    EXPECT_TRUE(server->Http().ReceivedOn("/api/2.0/user/share-link").empty()) << "no daily share claim";

    Tap(modal->Content()->CloseButton);
    Advance(1.5);
    EXPECT_TRUE(modal->IsDisposed());
}

// --- Gift-pack game over ---------------------------------------------------------------------------

class GiftPackGameOverTest : public GiftPackScreenTest {
protected:
    void SetUp() override {
        GiftPackScreenTest::SetUp();
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        local->SetFullName(std::string("pat <b>smith</b>"));
        AppContent::Instance()->PendingLocalLoadUserData = local;
    }
    std::shared_ptr<ViewGiftPackGameOverController> Open(int64_t tokens, int64_t cash, bool canContinue,
                                                         const std::string& code = "X9") {
        selection = Make<UserSelectionVO>();
        auto init = Make<GiftPackGameOverInitDataVO>();
        init->UserSelection = selection;
        init->TokenBalance = tokens;
        init->CashBalance = cash;
        init->ClaimCode = code;
        init->CanContinue = canContinue;
        auto modal = Make<ViewGiftPackGameOverController>(init);
        modal->OnClose.Add([this] { ++closes; });
        modal->OnPlayOutComplete().Add([this] { ++playedOut; });
        modal->Show();
        WaitLoaded(modal);
        Advance(1.0);
        return modal;
    }
    std::shared_ptr<UserSelectionVO> selection;
    int closes = 0;
    int playedOut = 0;
};

TEST_F(GiftPackGameOverTest, AmountsPanelsAndLooksFollowWhatTheGameWon) {
    struct Case {
        int64_t tokens, cash;
        bool canContinue;
        const char *tokensText, *cashText, *codeText;
        bool tokensPanel, cashPanel, divider;
    };
    const Case cases[] = {
        {0, 0, true, "0", "", "", true, false, false},
        {-1, 0, true, "", "", "", false, false, false},
        {500, 1234, false, "500", "1,234", "Ref #  X9", true, true, true},
        {20000001, 0, true, "20,000,001", "", "", true, false, false},
        {-5, 7, true, "", "7", "Ref #  X9", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + "/" + std::to_string(c.cash));
        auto modal = Open(c.tokens, c.cash, c.canContinue);
        const auto& ui = *modal->Content();
        EXPECT_EQ(Shown(ui.m_TokensPanel), c.tokensPanel);
        EXPECT_EQ(Shown(ui.m_CashPanel), c.cashPanel);
        EXPECT_EQ(Shown(ui.m_ClaimCodeLbl), c.cashPanel);
        EXPECT_EQ(Shown(ui.m_Divider), c.divider);
        EXPECT_EQ(ui.m_TokensAmountLbl->text(), c.tokensText) << "a hidden panel's amount stays unset";
        EXPECT_EQ(ui.m_CashAmountLbl->text(), c.cashText);
        EXPECT_EQ(ui.m_ClaimCodeLbl->text(), c.codeText);
        EXPECT_EQ(Shown(ui.m_ContinueBackground), c.canContinue);
        EXPECT_EQ(Shown(ui.m_ContinueButtonObject), c.canContinue);
        EXPECT_EQ(Shown(ui.m_FooterBackgroundContinue), c.canContinue);
        EXPECT_EQ(Shown(ui.m_FinalBackground), !c.canContinue);
        EXPECT_EQ(Shown(ui.m_PlayMoreButtonObject), !c.canContinue);
        EXPECT_EQ(Shown(ui.m_FooterBackgroundFinal), !c.canContinue);
        if (c.canContinue) {
            // The player's name, escaped so that it opens no markup of its own.
            EXPECT_EQ(ui.m_HeaderLbl->text(), "Enjoy The Holiday Rewards,\n" +
                                                  Vexlo::Lotto::AppLobby::EscapeRichText("PAT <B>SMITH</B>"));
        } else {
            EXPECT_EQ(ui.m_HeaderLbl->text(),
                      "Don't forget to Share Now.\nIf your friends win, you win, too!");
            EXPECT_EQ(ui.m_PlayMoreButtonLbl->text(), "play more lotto cards");
        }
        EXPECT_EQ(ui.m_ContinueButtonLbl->text(), "CONTINUE");
        Manager()->Clear("UGUI MODAL");
        Advance(1.5);
    }
}

TEST_F(GiftPackGameOverTest, EveryExitWritesContinueAndTheSharesLeaveItOpen) {
    for (const char* exit : {"close", "continue", "play more"}) {
        SCOPED_TRACE(exit);
        closes = playedOut = 0;
        auto modal = Open(10, 0, std::string(exit) != "play more");
        const auto& ui = *modal->Content();
        Tap(ui.m_FacebookButton);
        Tap(ui.m_TwitterButton);
        Frames(2);
        EXPECT_EQ(Active("UGUI MODAL"), modal);
        EXPECT_EQ(selection->UserSelection, UserSelection::Unspecified);
        const std::string which = exit;
        Tap(which == "close"      ? ui.m_CloseButton
            : which == "continue" ? ui.m_ContinueButton
                                  : ui.m_PlayMoreButton);
        Advance(1.5);
        EXPECT_EQ(selection->UserSelection, UserSelection::Continue);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(playedOut, 1);
        EXPECT_TRUE(modal->IsDisposed());
    }
    EXPECT_EQ(Shares(), 3u);
    EXPECT_EQ(facebook->CallsOf("ShareLink")[0].Args[0], PACK_URL);
    EXPECT_EQ(Tweets(), 3u);
    EXPECT_TRUE(server->Http().ReceivedOn("/api/2.0/user/share-link").empty());
}

TEST_F(GiftPackGameOverTest, ThePathsGiftPackScreenIsThisModalAndLargeSumsStaySigned) {
    ASSERT_TRUE(Vexlo::Lotto::Path::PathGameScreens::GiftPackGameOverScreen);
    auto screen = Vexlo::Lotto::Path::PathGameScreens::GiftPackGameOverScreen(
        Make<UserSelectionVO>(), uint64_t(1) << 63, 1234, "", "X9", "CG_ScratchCards", true);
    auto modal = std::dynamic_pointer_cast<ViewGiftPackGameOverController>(screen);
    ASSERT_TRUE(modal);
    modal->Show();
    WaitLoaded(modal);
    EXPECT_EQ(modal->Content()->m_TokensAmountLbl->text(), "9,223,372,036,854,775,807");
    EXPECT_TRUE(Shown(modal->Content()->m_TokensPanel)) << "a huge sum is no negative one";
    EXPECT_EQ(modal->Content()->m_CashAmountLbl->text(), "1,234");
}

// --- Intro -----------------------------------------------------------------------------------------

class GiftPackIntroTest : public GiftPackScreenTest {
protected:
    // Runs the command until the intro has played in: the time then is the start of the intro.
    std::shared_ptr<ViewGiftPackLobbyIntroController> Start() {
        command = Make<ShowGiftPackIntroModalCommand>();
        auto intro = command->Controller;
        intro->OnPlayInComplete.Add([this] { playedIn = true; });
        command->OnComplete().Add([this] { done = true; });
        command->Execute();
        WaitUntil([&] { return playedIn || intro->IsDisposed(); });
        return intro;
    }
    // Moves the clock to t seconds after the play-in.
    void At(double t) {
        Advance(t - elapsed);
        elapsed = t;
    }
    std::shared_ptr<ShowGiftPackIntroModalCommand> command;
    bool playedIn = false;
    bool done = false;
    double elapsed = 0;
};

TEST_F(GiftPackIntroTest, TheStepsRunAtTheirTimesAndTheIntroClearsItself) {
    auto intro = Start();
    ASSERT_TRUE(playedIn);
    const auto& ui = *intro->Content();
    const float lidY = ui.GiftBoxLid1->anchoredPosition().y;
    const auto lidRest = ui.GiftBoxLid1->localPosition();
    const auto msg = intro->GiftMessages();
    EXPECT_EQ(msg[0], "SPREAD\n<color=#7e0202>THE JOY!</color>");
    EXPECT_FLOAT_EQ(ui.CanvasGroup->alpha(), 0);
    const int bursts = ui.SparklesBurst->playCount();
    EXPECT_FLOAT_EQ(ui.BillsLeft->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(ui.GiftMessage->localScale().x, 0);
    EXPECT_EQ(ui.GiftMessageTxt->text(), msg[0]) << "message 1 is set before its first pop";

    At(0.2 + 0.1);  // halfway into the fade-in
    EXPECT_GT(ui.CanvasGroup->alpha(), 0.1f);
    EXPECT_LT(ui.CanvasGroup->alpha(), 1.0f);
    At(0.2 + 0.5);  // the lid shakes
    EXPECT_FALSE(ui.GiftBoxLid1->localPosition() == lidRest);
    EXPECT_TRUE(Shown(ui.GiftBoxLid1));
    At(0.2 + 0.9);  // the box opens; the lids swap at 0.95
    EXPECT_TRUE(Shown(ui.GiftBoxLid1));
    EXPECT_LT(ui.BillsLeft->anchoredPosition().x, 0) << "the money slides out";
    At(0.2 + 1.05);
    EXPECT_FALSE(Shown(ui.GiftBoxLid1));
    EXPECT_TRUE(Shown(ui.GiftBoxLid2));
    EXPECT_EQ(ui.SparklesBurst->playCount(), bursts + 1);
    At(0.2 + 1.25);
    EXPECT_FLOAT_EQ(ui.GiftBoxLid1->anchoredPosition().y, lidY + 120);
    EXPECT_FLOAT_EQ(ui.BillsLeft->anchoredPosition().x, -420);
    EXPECT_FLOAT_EQ(ui.BackgroundGlow->localScale().x, 1);
    EXPECT_FLOAT_EQ(ui.GiftMessage->localScale().x, 1) << "message 1 has popped";
    EXPECT_EQ(ui.GiftMessageTxt->text(), msg[0]);
    At(0.2 + 2.3);
    EXPECT_EQ(ui.GiftMessageTxt->text(), msg[0]);
    EXPECT_GT(ui.GiftMessage->localScale().x, 1.0f) << "message 1 blows up";
    // Frame by frame: each later message is set while the label is at scale 0, 2.41 and 3.92 s in.
    std::vector<std::pair<double, float>> changes;
    std::string last = msg[0];
    while (elapsed < 0.2 + 4.2) {
        Frames(1);
        elapsed += 1.0 / 60;
        if (ui.GiftMessageTxt->text() != last) {
            last = ui.GiftMessageTxt->text();
            changes.emplace_back(elapsed - 0.2, ui.GiftMessage->localScale().x);
        }
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(last, msg[2]);
    EXPECT_NEAR(changes[0].first, 2.41, 0.04);
    EXPECT_NEAR(changes[1].first, 3.92, 0.04);
    EXPECT_LT(changes[0].second, 0.05f);
    EXPECT_LT(changes[1].second, 0.05f);
    At(0.2 + 5.45);  // the card opening has begun with a second burst
    EXPECT_EQ(ui.SparklesBurst->playCount(), bursts + 2);
    EXPECT_FLOAT_EQ(ui.CanvasGroup->alpha(), 1);
    At(0.2 + 6.9);  // fading out
    EXPECT_LT(ui.CanvasGroup->alpha(), 1);
    EXPECT_FALSE(intro->IsDisposed());
    At(0.2 + 7.7);
    EXPECT_FALSE(done);
    EXPECT_EQ(Active("UGUI VIEW"), intro) << "not cleared before 7.995 s";
    At(8.1);
    EXPECT_NE(Active("UGUI VIEW"), intro);
    WaitUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(intro->IsDisposed());
}

TEST_F(GiftPackIntroTest, EachSparkleTwinklesAtAPeriodOfItsOwnUntilThePlayOut) {
    auto intro = Start();
    ASSERT_TRUE(playedIn);
    const auto periods = intro->TwinklePeriods();
    ASSERT_EQ(periods.size(), intro->Content()->SparklesImages.size());
    ASSERT_GE(periods.size(), 2u);
    for (float d : periods) {
        EXPECT_GE(d, 0.4f);
        EXPECT_LE(d, 0.68f);
    }
    EXPECT_NE(periods[0], periods[1]);
    EXPECT_EQ(intro->RunningTwinkles(), periods.size());
    At(3.0);
    EXPECT_EQ(intro->RunningTwinkles(), periods.size()) << "they loop on";
    Manager()->Clear("UGUI VIEW");
    Frames(3);
    EXPECT_EQ(intro->RunningTwinkles(), 0u);
}

}  // namespace
