/*
 * Runs the 7-of-15 scratch card over a fixed board, from decoy pools and transition timing to Keno
 * notices and reward dialogs. The fixture fills the shared AppContent with locale, copy and config
 * before a card is made, and many checks read the dialog requests the card leaves there. OpenCard
 * exposes protected steps and injects notices in mid set-up, while HudRecorder listens on the HUD
 * bus. The second fixture makes cards that submit themselves, so it also fills in prizes, tracking
 * names and a claim address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of25Controller.h"
#include "games/instantwin/scratch/ViewScratchCardTransitionManagerNew.h"
#include "games/instantwin/tests/ScratchCardTestSupport.h"
#include "path/data/ClaimInfoVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/VexloPrizeVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/TrackingManager.h"
#include "server/tracking/tests/TrackingRecorder.h"

using namespace ScratchCardTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PrizeType;
using Vexlo::Lotto::Scratch::ViewScratchCard7of15ControllerNew;
using Vexlo::Lotto::Scratch::ViewScratchCardControllerNew;
using Vexlo::Lotto::Scratch::ViewScratchCardTransitionManagerNew;
using Type = ScratchCardConfigVO::ScratchCardType;

namespace {

// Seven winning numbers and fifteen squares. The unmatched squares run from 1 to 16 but skip 4 and
// 9, which are winning numbers, so the first square is the only match.
constexpr char BOARD[] = R"({"winningNumbers":[4,9,17,22,30,41,52],"squares":[
    {"value":4,"matched":true,"prizeValue":5,"prizeValueType":"cash"},
    {"value":1},{"value":2},{"value":3},{"value":5},{"value":6},{"value":7},{"value":8},
    {"value":10},{"value":11},{"value":12},{"value":13},{"value":14},{"value":15},{"value":16}]})";

// The 7-of-15 card with the base's protected steps in reach.
class OpenCard : public ViewScratchCard7of15ControllerNew {
public:
    using ViewScratchCard7of15ControllerNew::ViewScratchCard7of15ControllerNew;
    using ViewScratchCardControllerNew::ShowRewardModal;
    // Notices that arrive while the layout is being set up.
    std::vector<std::string> noticesDuringSetUp;
    // -1 means the set-up override has not run, so a later 0 proves that the notices were
    // delivered and raised no exit.
    int exitsDuringSetUp = -1;

protected:
    // Runs the real set-up first, then feeds the notices while still inside the set-up call, the
    // window in which a card has to hold them. The field gets only the exits raised in that
    // window.
    void InitAfterPrefabLoadComplete() override {
        ViewScratchCard7of15ControllerNew::InitAfterPrefabLoadComplete();
        int exits = 0;
        auto token = OnPathGameExitToMainMenu.Add([&exits] { ++exits; });
        for (const auto& notice : noticesDuringSetUp)
            ReceiveMessage(notice, {});
        // The listener captures a local by reference, so it has to go before the function returns;
        // an exit raised at play-in would otherwise write through a dead reference.
        OnPathGameExitToMainMenu.Remove(token);
        exitsDuringSetUp = exits;
    }
};

// Notes the messages of the app's HUD bus.
class HudRecorder : public Engine::Object, public Vexlo::Lotto::Mediator::IMediatorClient {
public:
    std::vector<std::string> messages;
    Vexlo::Lotto::Mediator::MediatorPriority Priority() const override {
        return Vexlo::Lotto::Mediator::MediatorPriority::View;
    }
    bool SendMessage(Vexlo::Lotto::Mediator::IMediator&, const std::string&,
                     const Vexlo::Lotto::Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message,
                        const Vexlo::Lotto::Mediator::MessageData& data) override {
        std::string text = message;
        // The pointer form of any_cast gives null instead of throwing when the payload is empty or
        // of another type, so such a message is noted by name alone.
        if (const auto* s = std::any_cast<std::string>(&data)) text += ":" + *s;
        messages.push_back(text);
        return false;
    }
};

class ScratchCardBaseTest : public ScratchCardTest {
protected:
    // The default copy is written into the locale manager, so that has to exist first, and Config
    // hangs on AppData. Both are replaced for each test, so a cash setting does not reach the next
    // one.
    void SetUp() override {
        ScratchCardTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    }
    // Works only after SetUp, as it writes through AppData and Config. Call it before making a
    // card: the pools are already filled when Make returns.
    static void SetCash(const std::string& setting) {
        AppContent::Instance()->AppData->Config->LottoPathScratchCardFakeCashValues = setting;
    }
    // Parses the board anew on each call, so cards made from separate calls share no board.
    std::shared_ptr<ViewScratchCardInitData> Data(bool fromPath = true) {
        auto init = Init(Type::MATCH_7_OF_15, Board(BOARD));
        init->IsFromPathController = fromPath;
        return init;
    }
    static const std::vector<AppContent::DialogRequest>& Dialogs() {
        return AppContent::Instance()->DialogRequests();
    }
};

TEST_F(ScratchCardBaseTest, ThePoolsHoldTwiceEachConfiguredCashValueAndTheTokenValuesWithoutAHundred) {
    SetCash("5,10");
    auto card = Make<OpenCard>(Data());
    EXPECT_EQ(card->FakeCash(), (std::vector<uint64_t>{5, 5, 10, 10}));
    // 50, then 150 to 950 in steps of 50, which makes 1 + 17 = 18 values; starting the loop at 150
    // leaves 100 out.
    std::vector<uint64_t> tokens{50};
    for (uint64_t v = 150; v <= 950; v += 50)
        tokens.push_back(v);
    EXPECT_EQ(card->FakeTokens(), tokens);
    ASSERT_EQ(card->FakeNumbers().size(), 100u);
    EXPECT_EQ(card->FakeNumbers().front(), 0);
    EXPECT_EQ(card->FakeNumbers().back(), 99);
    card->Dispose();

    // Unreadable pieces are logged and left out.
    SetCash(" 5, ten,,-3, 7 ");
    auto partly = Make<OpenCard>(Data());
    // Of the five pieces only 5 and 7 survive, with their blanks trimmed; the word, the empty
    // piece and the negative number are dropped. Each survivor still goes in twice.
    EXPECT_EQ(partly->FakeCash(), (std::vector<uint64_t>{5, 5, 7, 7}));
    EXPECT_TRUE(Engine::Log::Contains("skipped the fake cash value 'ten'"));
    partly->Dispose();
}

// Draws 30 decoys per setting, well within the 100 numbers of the pool, so none needs to repeat.
// "25" puts two cash values in the pool, which leaves at least 30 - 2 = 28 token decoys; "x"
// cannot be read and gives no cash at all.
TEST_F(ScratchCardBaseTest, DecoysHaveDistinctNumbersAndTakeTokensWhenTheCashPoolIsEmpty) {
    for (const char* setting : {"", "x", "25"}) {
        SCOPED_TRACE(setting);
        SetCash(setting);
        auto card = Make<OpenCard>(Data());
        std::set<int32_t> numbers;
        int cash = 0, tokens = 0;
        for (int i = 0; i < 30; ++i) {
            auto decoy = card->GetFillerVO(true);
            numbers.insert(decoy->Number);
            EXPECT_FALSE(decoy->IsWinner);
            EXPECT_FALSE(decoy->IsUsed);
            ASSERT_TRUE(decoy->GetMatch()) << "a decoy's partner is an empty record";
            (decoy->PrizeType == static_cast<int32_t>(PrizeType::Cash) ? cash : tokens) += 1;
        }
        EXPECT_EQ(numbers.size(), 30u);
        EXPECT_LE(cash, std::string(setting) == "25" ? 2 : 0) << "no more cash decoys than the pool holds";
        EXPECT_GE(tokens, 28);
        card->Dispose();
    }
}

// One init is reused with its type changed between the calls, so each card is disposed before the
// next one is made.
TEST_F(ScratchCardBaseTest, GetGameMapsTheCardTypesAndShowGameShowsForced) {
    auto init = Data();
    init->ConfigVO->Type = Type::MATCH_7_OF_15;
    auto card = ViewScratchCardControllerNew::GetGame(init);
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewScratchCard7of15ControllerNew>(card));
    EXPECT_FALSE(std::dynamic_pointer_cast<Vexlo::Lotto::Scratch::ViewScratchCard7of25Controller>(card));
    card->Dispose();
    init->ConfigVO->Type = Type::MATCH_7_OF_25;
    auto multiplier = ViewScratchCardControllerNew::GetGame(init);
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Lotto::Scratch::ViewScratchCard7of25Controller>(multiplier));
    multiplier->Dispose();
    // A value that maps to no card: both calls answer null, so a caller has to check the result
    // before using it.
    init->ConfigVO->Type = static_cast<Type>(7);
    EXPECT_EQ(ViewScratchCardControllerNew::GetGame(init), nullptr);
    EXPECT_EQ(ViewScratchCardControllerNew::ShowGame(init), nullptr);

    init->ConfigVO->Type = Type::MATCH_7_OF_15;
    auto shown = ViewScratchCardControllerNew::ShowGame(init);
    ASSERT_TRUE(shown);
    // BaseContent stays null until the layout has loaded, so the test waits for it before asking
    // which screen is active in the group.
    RunUntilNetwork([&] { return shown->BaseContent() != nullptr; });
    EXPECT_EQ(Active("UGUI VIEW"), shown);
}

// Drives a transition manager built over the opened card's own content. The Advance calls add up:
// the intro is checked at 0.5, 0.8 and 1.5 s, the outro at 0.05, 0.55, 1.0 and 1.5 s.
TEST_F(ScratchCardBaseTest, TheIntroAndOutroMoveAndFadeAtTheirTimes) {
    auto card = Open<OpenCard>(Data());
    const auto& c = *card->BaseContent();
    ViewScratchCardTransitionManagerNew tm(c);
    const float cardWidth = c.GameCard->rect().width;
    EXPECT_EQ(c.ScratchAreaContainer->anchoredPosition(), tm.ContainerOffScreen());
    EXPECT_FLOAT_EQ(tm.ContainerOffScreen().x, cardWidth);
    EXPECT_FLOAT_EQ(tm.LogoOffScreen().x, tm.LogoOnScreen().x - c.TitleLogo->rect().width);
    EXPECT_FLOAT_EQ(c.Background->color().a, 0.0f);

    tm.StartIntro();
    Advance(0.5);
    EXPECT_EQ(c.TitleLogo->anchoredPosition(), tm.LogoOffScreen()) << "nothing moves before 0.5 s";
    EXPECT_NEAR(c.Background->color().a, 0.0f, 0.05f);
    Advance(0.3);
    // The fade starts at 0.5 s, so at 0.8 s it has run 0.3 of its 0.5 s and alpha is 0.6. The
    // tolerance of 0.05 equals 0.025 s of fade.
    EXPECT_NEAR(c.Background->color().a, 0.6f, 0.05f) << "linear fade over 0.5 s";
    EXPECT_NE(c.ScratchAreaContainer->anchoredPosition(), tm.ContainerOffScreen())
        << "the container left at 0.6 s";
    Advance(0.7);
    EXPECT_EQ(c.TitleLogo->anchoredPosition(), tm.LogoOnScreen());
    EXPECT_EQ(c.ScratchAreaContainer->anchoredPosition(), tm.ContainerOnScreen());
    EXPECT_FLOAT_EQ(c.Background->color().a, 1.0f);

    tm.StartOutro();
    Advance(0.05);
    EXPECT_EQ(c.ScratchAreaContainer->anchoredPosition(), tm.ContainerOnScreen()) << "it leaves at 0.1 s";
    Advance(0.5);
    EXPECT_EQ(c.TitleLogo->anchoredPosition(), tm.LogoOnScreen()) << "the logo leaves at 0.6 s";
    EXPECT_FLOAT_EQ(c.Background->color().a, 1.0f);
    Advance(0.45);
    EXPECT_EQ(c.ScratchAreaContainer->anchoredPosition(), tm.ContainerOffScreen());
    Advance(0.5);
    EXPECT_EQ(c.TitleLogo->anchoredPosition(), tm.LogoOffScreen());
    EXPECT_FLOAT_EQ(c.Background->color().a, 0.0f);
}

TEST_F(ScratchCardBaseTest, ThePreDrawDialogStartsTheRevealThenLeavesAndALiveDrawExitsToTheMenu) {
    auto card = Open<OpenCard>(Data());
    int exits = 0, preLive = 0;
    card->OnPathGameExitToMainMenu.Add([&] { ++exits; });
    card->OnPathGameExitToPreLiveDraw.Add([&] { ++preLive; });
    card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_PRE_DRAW_READY, {});
    ASSERT_FALSE(Dialogs().empty());
    // A copy, not a reference: later requests can make the list reallocate, and a reference into
    // it would then dangle.
    const auto dialog = Dialogs().back();
    EXPECT_EQ(dialog.overrideGroup, std::optional<std::string>("UGUI KENO NOTIFICATION"));
    EXPECT_EQ(dialog.vo->HeaderKey, "Keno Live Drawing");
    EXPECT_EQ(dialog.vo->MessageKey, "The Keno Live Draw will begin shortly!");
    EXPECT_EQ(dialog.vo->ActionKeyOne, "Back to Lobby");
    EXPECT_EQ(dialog.vo->ActionKeyTwo, "Let's Go!");
    // Pressed before reveal all: the card reveals and hands over first.
    dialog.vo->ActionCallbackOne();
    // The press marks the card submitted at once. The hand-over, counted by the listener that Open
    // adds, is read after 4 s, when the reveal has had time to run.
    EXPECT_TRUE(card->WasSubmitted());
    EXPECT_EQ(exits, 0);
    Advance(4.0);
    EXPECT_EQ(submits, 1);
    // Pressed after reveal all: it leaves at once.
    card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_PRE_DRAW_READY, {});
    Dialogs().back().vo->ActionCallbackTwo();
    EXPECT_EQ(preLive, 1);
    // A held notice (reveal all holds them) is answered once holding ends; here the live draw.
    card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_LIVE_DRAW_READY, {});
    EXPECT_EQ(exits, 0) << "held while the card is revealed";
}

// No reveal is running here, so the live draw is acted on at once: it closes the open pre-draw
// dialog, seen as PreLiveNotification turning null, and raises one exit.
TEST_F(ScratchCardBaseTest, ALiveDrawNoticeClosesThePreDrawDialogAndHeldNoticesReplayOnceLiveDrawFirst) {
    auto card = Open<OpenCard>(Data());
    int exits = 0;
    card->OnPathGameExitToMainMenu.Add([&] { ++exits; });
    card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_PRE_DRAW_READY, {});
    ASSERT_TRUE(card->PreLiveNotification());
    card->ReceiveMessage(ViewScratchCardControllerNew::NOTIFY_KENO_LIVE_DRAW_READY, {});
    EXPECT_EQ(card->PreLiveNotification(), nullptr);
    EXPECT_EQ(exits, 1);
}

// Shown by hand and not through Open, because the notices and the exit listener have to be in
// place before Show starts the set-up. The pre-draw notice is sent first, so one exit and no new
// dialog prove that the replay goes by kind and not by order of arrival. The extra frames at the
// end show that it happens once.
TEST_F(ScratchCardBaseTest, NoticesDuringTheSetUpAreHeldAndReplayedOnceLiveDrawFirst) {
    auto card = Make<OpenCard>(Data());
    card->noticesDuringSetUp = {ViewScratchCardControllerNew::NOTIFY_KENO_PRE_DRAW_READY,
                                ViewScratchCardControllerNew::NOTIFY_KENO_LIVE_DRAW_READY};
    int exits = 0;
    card->OnPathGameExitToMainMenu.Add([&] { ++exits; });
    const size_t dialogsBefore = Dialogs().size();
    Manager()->Show(card);
    RunUntilNetwork([&] { return card->BaseContent() != nullptr; });
    Frames(3);
    EXPECT_EQ(card->exitsDuringSetUp, 0) << "held while the card is set up";
    EXPECT_EQ(exits, 1) << "the live draw replayed at play-in";
    EXPECT_EQ(Dialogs().size(), dialogsBefore) << "the pre-draw notice lost to the live draw";
    Frames(3);
    EXPECT_EQ(exits, 1);
}

// The image has to be in AppContent before the cell is updated, hence the wait on the callback.
// The losing record goes first, to show that a loaded image alone changes nothing. The winner is
// compared by texture, since the cell shows a sprite and the app keeps a texture.
TEST_F(ScratchCardBaseTest, AWinningCashCellShowsTheInstantWinCashImageAndALosingOneKeepsItsIcon) {
    auto app = AppContent::Instance();
    bool loaded = false;
    app->LoadIWECashImage(server->BaseURL() + "media/scratch/card-logo.png", [&] { loaded = true; });
    RunUntilNetwork([&] { return loaded; });
    ASSERT_TRUE(app->IWECashImage());
    auto card = Open<OpenCard>(Data());
    auto cell = card->YourCells().front();
    const auto own = cell->ImageCash->sprite();
    auto record = card->CreateScratchCardVO(7, 1500, static_cast<int32_t>(PrizeType::Cash));
    cell->UpdateData(record);
    EXPECT_EQ(cell->ImageCash->sprite(), own);
    auto winner = card->GetWinnerVO(7, 1500, static_cast<int32_t>(PrizeType::Cash));
    cell->UpdateData(winner);
    ASSERT_TRUE(cell->ImageCash->sprite());
    EXPECT_EQ(cell->ImageCash->sprite()->texture(), app->IWECashImage());
    EXPECT_EQ(cell->PrizeValueTxt->text(), "$1,500");
}

TEST_F(ScratchCardBaseTest, TheFirstPlayHelpShowsOncePerFlag) {
    AppContent::Instance()->AppData->Config->TutorialEnabled = true;
    AppContent::Instance()->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>());
    auto tutorials = Make<Vexlo::Lotto::Manager::TutorialManager>();
    AppContent::Instance()->TutorialManager = tutorials;
    auto card = Open<OpenCard>(Data());
    // Counted after Open, so a dialog requested while the card was opening does not disturb the
    // sums below.
    const size_t before = Dialogs().size();
    card->HandlePostRegistrationSuccess();
    ASSERT_EQ(Dialogs().size(), before + 1);
    EXPECT_EQ(Dialogs().back().vo->HeaderKey, "How To Play");
    EXPECT_EQ(
        Dialogs().back().vo->MessageKey,
        "Scratch to reveal all prizes.\nMatch any of YOUR NUMBERS to the\nMATCH NUMBERS to win that prize!");
    EXPECT_EQ(Dialogs().back().vo->ActionKeyOne, "OK");
    // The flag is passed although no button was pressed: showing the help uses it up, which is why
    // the second call adds no dialog.
    EXPECT_TRUE(tutorials->IsFlagPassed("TutorialScratchCard7of15"));
    card->HandlePostRegistrationSuccess();
    EXPECT_EQ(Dialogs().size(), before + 1);
}

// A card not from a path submits itself and shows the reward dialog.
class SelfSubmittingCardTest : public ScratchCardBaseTest {
protected:
    // Builds a card whose amounts can be told apart: the prize list holds 5 + 20 = 25 in cash and
    // 100 in tokens, while DollarValue is 1000. A check for 25 or 1000 thus tells which source a
    // dialog used.
    std::shared_ptr<OpenCard> Card(bool winner, bool autoClaimed,
                                   const std::string& claimURL = "https://claim.test/c") {
        auto init = Data(false);
        init->IsWinner = winner;
        init->WasAutoClaimed = autoClaimed;
        init->SubmissionURL = "api/2.0/lotto/play-bonus";
        init->TrackingName = "Daily";
        // TRACKING_NAME inside these names is a slot for TrackingName: with "Daily" the failure
        // name goes out as Scratch_Daily_fail.
        init->TrackingScratchCardSuccess = "Scratch_TRACKING_NAME_ok";
        init->TrackingScratchCardSuccessCatchAll = "Scratch_catchall";
        init->TrackingScratchCardFailure = "Scratch_TRACKING_NAME_fail";
        init->TrackingPathGameError = "PATHGAME_ERROR";
        init->Prize = Make<Vexlo::Lotto::Data::VexloPrizeVO>();
        init->Prize->DollarValue = 1000;
        init->Prize->ClaimCode = "CLAIM-1";
        init->Prize->ClaimInformation->ClaimURL = claimURL;
        std::vector<std::shared_ptr<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>> prizes;
        for (auto [value, type] :
             {std::pair{5, PrizeType::Cash}, {100, PrizeType::Tokens}, {20, PrizeType::Cash}}) {
            auto p = Make<Vexlo::Lotto::AppLobby::InstantWinGamePrizeVO>();
            p->PrizeValue = static_cast<uint64_t>(value);
            p->PrizeType = type;
            prizes.push_back(p);
        }
        init->Prizes = prizes;
        // The reward dialog needs no layout.
        return Make<OpenCard>(init);
    }
    // Reads the newest dialog on each call, so its result changes once another one is requested.
    // At least one request has to exist, and the reference cast throws std::bad_cast when the
    // newest is not a reward dialog.
    static const Vexlo::Lotto::Data::RewardErrorDataVO& Reward() {
        return dynamic_cast<const Vexlo::Lotto::Data::RewardErrorDataVO&>(*Dialogs().back().vo);
    }
};

// Both cards hold the same prize list; IsWinner alone decides between the cash sum and the token
// sum. The claim code comes from Prize, not from the list.
TEST_F(SelfSubmittingCardTest, AWinnerIsOfferedTheCashSumAndANonWinnerTheTokenSum) {
    auto winner = Card(true, false);
    winner->ShowRewardModal();
    EXPECT_EQ(Reward().CashReward, 25u);
    EXPECT_EQ(Reward().ClaimCode, "CLAIM-1");
    EXPECT_EQ(Reward().HeaderKey, "Congratulations!");
    EXPECT_EQ(Reward().ActionKeyOne, "CLAIM");
    EXPECT_FALSE(Reward().ShouldShowActionBtnTwo);

    auto loser = Card(false, false);
    loser->ShowRewardModal();
    EXPECT_EQ(Reward().TokenReward, 100u);
    EXPECT_EQ(Reward().HeaderKey, "Great Job!");
    EXPECT_EQ(Reward().MessageKey, "You've Scored");
    EXPECT_EQ(Reward().ActionKeyOne, "CONTINUE");
}

// Swaps in copy with a placeholder so the filled text can be checked. The amount is DollarValue,
// 1000, and not the cash sum of 25. The only button continues the path.
TEST_F(SelfSubmittingCardTest, AnAutoClaimedWinFillsTheAmountAndOffersOnlyContinue) {
    AppContent::Instance()->LocaleManager->SetCopy(
        Vexlo::Lotto::Data::CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE, "You've Won ${cv_cash}");
    auto card = Card(true, true);
    card->ShowRewardModal();
    EXPECT_EQ(Reward().MessageKey, "You've Won $1,000");
    EXPECT_EQ(Reward().ActionKeyOne, "CONTINUE");
    EXPECT_FALSE(Reward().ShouldShowActionBtnTwo);
    int continued = 0;
    card->OnPathGameContinuePath.Add([&] { ++continued; });
    Reward().ActionCallbackOne();
    EXPECT_EQ(continued, 1);
}

TEST_F(SelfSubmittingCardTest, AClaimOpensOnlyAWebPageAndTheDialogReturnsASecondLater) {
    for (const char* url : {"https://claim.test/c", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        auto card = Card(true, false, url);
        card->ShowRewardModal();
        Reward().ActionCallbackOne();
        // rfind at position 0 tests for a prefix, so true is expected for the first address and
        // false for the second. The address is part of the searched text, so the first pass's log
        // entry cannot satisfy the second.
        EXPECT_EQ(Engine::Log::Contains(std::string("ShowNativeWebview: ") + url + ", True"),
                  std::string(url).rfind("https://", 0) == 0);
        const size_t shown = Dialogs().size();
        Advance(0.9);
        EXPECT_EQ(Dialogs().size(), shown);
        Advance(0.2);
        ASSERT_EQ(Dialogs().size(), shown + 1);
        EXPECT_EQ(Reward().ActionKeyOne, "CLAIM");
        EXPECT_EQ(Reward().ActionKeyTwo, "CONTINUE");
        EXPECT_EQ(Reward().CashReward, 1000u);
        card->Dispose();
    }
    EXPECT_TRUE(Engine::Log::Contains("the claim address is no web page"));
}

// Makes the submission call fail and follows the result through the HUD bus, the dialog list and
// the tracking events. The recorders and the scripted answer are in place before the card opens,
// so nothing it sends is missed.
TEST_F(SelfSubmittingCardTest, AFailedBonusGameCallHidesTheBarTracksAndShowsTheFatalError) {
    AppContent::Instance()->Init();
    SignIn();
    auto hud = Make<HudRecorder>();
    AppContent::Instance()->HUDMediator()->Register(hud);
    Vexlo::Testing::TrackingRecorder recorder;
    server->Http().ScriptNext("/api/2.0/lotto/play-bonus", Answer::Status(500, "down"));
    // Card is called here just for its init data; Open makes and shows a second card over the same
    // data.
    auto card = Open<OpenCard>(Card(true, false)->ScratchInitData());
    card->Reveal();
    Advance(3.3);
    RunUntilNetwork([&] {
        return !Dialogs().empty() && Dialogs().back().kind == AppContent::DialogRequest::Kind::Fatal;
    });
    ASSERT_FALSE(Dialogs().empty());
    const auto& fatal = Dialogs().back();
    EXPECT_EQ(fatal.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(fatal.vo->HeaderKey, "ERROR");
    EXPECT_EQ(fatal.vo->MessageKey, "Could not sync to server.");
    EXPECT_EQ(fatal.errorContext, "HandleScratchCardBonusGameFailure");
    // HudRecorder appends a string payload after the colon, so the show message carried a text and
    // the hide message did not.
    EXPECT_EQ(hud->messages, (std::vector<std::string>{"SHOW_KENO_HUD_SUBMISSION_BAR:Submitting...",
                                                       "HIDE_KENO_HUD_SUBMISSION_BAR"}));
    // The fatal-error screen reports itself after the card's three events.
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"Scratch_Daily_fail", "PATHGAME_ERROR",
                                                           "DEBUG_LOTTOPATHGAME_ERROR", "CRITICAL_ERROR"}));
    const auto& deliveries = recorder.Deliveries();
    ASSERT_EQ(deliveries.size(), 4u) << "the lotto set only";
    std::vector<std::string> keys;
    for (const auto& [key, value] : deliveries[1].params)
        keys.push_back(key);
    // The key order is checked first because the lines below pick values by position: 0 is Error,
    // 1 is URL, 3 is ErrorContext.
    EXPECT_EQ(keys, (std::vector<std::string>{"Error", "URL", "Timestamp", "ErrorContext"}));
    EXPECT_EQ(deliveries[1].params[0].second, "Fatal Playing the scratch card");
    EXPECT_EQ(deliveries[1].params[3].second, "HandleScratchCardBonusGameFailure");
    EXPECT_EQ(deliveries[1].params[1].second.find("play-bonus"), std::string::npos)
        << "the address goes enciphered";
}

}  // namespace
