/*
 * Plays the keno path's maintenance prompt and registration modal through the screen manager,
 * stepping the engine clock by hand and reading labels, positions, log lines and server counts. A
 * dialog is either shown directly with Manager()->Show or raised by a run from KenoPathStarter;
 * the last test drives the modal's animator on bare rects instead. The usual order is show, wait
 * for the layout, let the play-in finish, then tap, because Content() is null before the layout
 * and the buttons ignore taps before the play-in ends. The lobby count, the sign-in events and the
 * AppContent instance are shared beyond one fixture, so counts are compared with a value taken
 * earlier in the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "accounts/prompts/LottoPathRegistrationTransitionManager.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/Subscriber.h"
#include "framework/locale/LocaleManager.h"
#include "games/keno/path/KenoMaintenancePromptContent.h"
#include "games/keno/path/KenoMaintenancePromptController.h"
#include "games/keno/path/KenoPathRegistrationModalContent.h"
#include "games/keno/path/KenoPathRegistrationModalController.h"
#include "games/keno/path/KenoPathRegistrationTransitionManager.h"
#include "games/keno/path/KenoPathStarter.h"
#include "games/keno/path/StartKenoPathCommand.h"
#include "games/keno/path/tests/ManualKenoClock.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Keno::KenoMaintenancePromptController;
using Vexlo::Keno::KenoPathRegistrationModalController;
using Vexlo::Keno::KenoPathStarter;
using Vexlo::Lotto::Login::ZombluUserLoginUtil;

namespace {

// Used both to pick the server's answer and to count requests, so the two refer to the same route.
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";

// The keno path's two dialogs on their packed layouts, shown by the run or on their own.
class KenoPathScreensTest : public ScreenTest {
protected:
    // Runs start on the manual clock made here, whose checks member lets a test see whether a run
    // asked it for anything.
    void SetUp() override {
        ScreenTest::SetUp();
        clock = Make<Vexlo::Keno::Testing::ManualKenoClock>();
        m_LobbyEnable =
            Tarsil::Util::Subscriber::Instance()->Subscribe("AppLobbyEnable", [this] { ++lobbyEnables; });
    }
    void TearDown() override {
        // The subscriber is a singleton and the callback captures this fixture, so the
        // subscription has to end here; a later notice would otherwise write to a destroyed
        // object.
        Tarsil::Util::Subscriber::Instance()->Unsubscribe("AppLobbyEnable", m_LobbyEnable);
        // Dispose is called explicitly because reset() gives up just this fixture's share of the
        // pointer and would not end a clock that something else still holds.
        clock->Dispose();
        clock.reset();
        ScreenTest::TearDown();
    }

    // The screen in the prompt group once its layout has arrived: the network and the engine
    // clock in turns, for the loader's slides on the way.
    template <typename T>
    std::shared_ptr<T> WaitForPrompt() {
        // Declared outside the predicate, which assigns it on each look, so the value returned is
        // the one the last look found.
        std::shared_ptr<T> screen;
        auto arrived = [&] {
            // The cast gives null both for an empty group and for a prompt of another kind, so the
            // wait goes on until a T is there and its layout has come.
            screen = std::dynamic_pointer_cast<T>(Active("UGUI PROMPT"));
            return screen && screen->Content();
        };
        // On the event, not a count of turns: engine time passes only while no call is in flight.
        WaitUntil(arrived);
        // Null if the last look found no T, which is why callers assert on the result before they
        // use it.
        return screen;
    }
    // Keeps the order of the labels given, so a whole dialog can be compared in one expectation.
    // Each pointer is dereferenced as it is, so the labels must be bound.
    static std::vector<std::string> Texts(const std::vector<std::shared_ptr<Engine::UI::Label>>& labels) {
        std::vector<std::string> texts;
        for (const auto& l : labels)
            texts.push_back(l->text());
        return texts;
    }

    std::shared_ptr<Vexlo::Keno::Testing::ManualKenoClock> clock;
    // Subscribe's token, kept because Unsubscribe needs it to find this subscription.
    Engine::ListenerToken m_LobbyEnable = 0;
    // AppLobbyEnable notices since SetUp. Googletest builds a new fixture for each test, so it
    // starts at zero without a reset.
    int lobbyEnables = 0;
};

TEST_F(KenoPathScreensTest, TheMaintenancePromptTellsAndItsButtonClosesIt) {
    auto prompt = Manager()->Show(Make<KenoMaintenancePromptController>());
    WaitLoaded(prompt);
    // Binding a reference needs the wait above, as there is no content before it. It is last used
    // before the prompt is disposed, so nothing has to keep the content alive.
    const auto& ui = *prompt->Content();
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);
    EXPECT_EQ(ui.HeaderLabel->text(), "Be Back Soon!") << "the layout's own header";
    EXPECT_EQ(ui.PlayLottoBtnLbl->text(), "PLAY KENO");
    EXPECT_EQ(ui.MessageLabel->text(),
              "We're preforming a scheduled maintenance!\nEnjoy Quibbo while you wait!")
        << "the placeholder takes the lotto game's name";
    EXPECT_EQ(ui.Visuals->localScale(), Vexlo::Lotto::AspectRatioUtil::GetFullScale());
    EXPECT_FLOAT_EQ(prompt->ScreenHeight, 1080) << "the content's own height";

    // Two taps bracket the play-in: this one comes before the clock has moved and must be ignored,
    // the one half a second later must count.
    Tap(ui.PlayLottoBtn);
    EXPECT_FALSE(prompt->IsClearRequested()) << "the button listens once the prompt is in";
    Advance(0.5);
    Tap(ui.PlayLottoBtn);
    // The request is visible at the tap itself, while disposal comes after the closing animation,
    // hence the separate check half a second on.
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.5);
    EXPECT_TRUE(prompt->IsDisposed());
}

// The game type comes from the copy when the server's copy names it, and from the copy's lotto
// game type otherwise; a message without the placeholder stays as it is.
TEST_F(KenoPathScreensTest, TheMaintenanceMessagesGameTypeComesFromTheCopy) {
    // A null message, gameType or lottoGameType leaves the default copy in place for that key. The
    // shown text also names the row in a failure's trace.
    struct Case {
        const char* message;
        const char* gameType;
        const char* lottoGameType;
        const char* shown;
    };
    // With neither game type given, the default copy yields Quibbo, as the third row shows; that
    // row also holds the placeholder twice, to prove that both places are filled.
    const Case cases[] = {
        {nullptr, "Lucky Lotto", nullptr,
         "We're preforming a scheduled maintenance!\nEnjoy Lucky Lotto while you wait!"},
        {nullptr, nullptr, "Daily Draw",
         "We're preforming a scheduled maintenance!\nEnjoy Daily Draw while you wait!"},
        {"Back at {CP_KENO_MAINTENANCE_GAME_TYPE} o'clock, {CP_KENO_MAINTENANCE_GAME_TYPE}!", nullptr,
         nullptr, "Back at Quibbo o'clock, Quibbo!"},
        {"Back soon.", "Lucky Lotto", nullptr, "Back soon."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        using Vexlo::Lotto::Data::CopyConstants;
        // A new locale for each row keeps copy from leaking into the next: with a shared one, the
        // second row would still find Lucky Lotto from the first and never reach Daily Draw.
        auto locale = Make<Tarsil::Locale::LocaleManager>();
        CopyConstants::InitDefaultCopy(locale);
        // Installed, and filled below, before the prompt is shown, so that the prompt meets the
        // row's copy when it builds its message.
        AppContent::Instance()->LocaleManager = locale;
        if (c.message) locale->SetCopy(CopyConstants::CP_KENO_MAINTENANCE_MESSAGE, c.message);
        if (c.gameType) locale->SetCopy(CopyConstants::CP_KENO_MAINTENANCE_GAME_TYPE, c.gameType);
        if (c.lottoGameType)
            locale->SetCopy(CopyConstants::CP_KENO_MAINTENANCE_LOTTO_GAME_TYPE, c.lottoGameType);
        auto prompt = Manager()->Show(Make<KenoMaintenancePromptController>());
        WaitLoaded(prompt);
        EXPECT_EQ(prompt->Content()->MessageLabel->text(), c.shown);
        // The prompt is closed and played out before the next row, so that two prompts never meet
        // in the same group.
        prompt->ClearSelf();
        Advance(1);
        EXPECT_TRUE(prompt->IsDisposed());
    }
}

TEST_F(KenoPathScreensTest, ClosingTheMaintenancePromptEndsTheRunInTheLobby) {
    // Without this the run would be turned away to the registration modal and never load a node,
    // so the maintenance answer would not be reached.
    AppContent::Instance()->UserData()->SetIsFullRegistered(true);
    server->SetCase(LOAD_PATH, "maintenance");
    // The count is static and carries over from earlier runs, so the test looks at the difference
    // and not at the total.
    const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
    auto run = KenoPathStarter::StartKenoPath(clock);
    auto prompt = WaitForPrompt<KenoMaintenancePromptController>();
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(Engine::Log::Contains("HandleExitPathMaintenance"));
    // Gives the prompt time to play in; its button would ignore the tap below otherwise.
    Advance(0.5);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "no loader over the prompt";
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies) << "the run waits for the prompt";
    Tap(prompt->Content()->PlayLottoBtn);
    // The two steps bracket the closing animation: at 0.4 s the run must still be waiting, at 0.6
    // s the prompt is gone and the lobby has been shown once more.
    Advance(0.4);
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies) << "until it has played out";
    Advance(0.2);
    EXPECT_TRUE(prompt->IsDisposed());
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies + 1);
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Complete!"));
    // The local pointer keeps the command alive past its end, so its final state can still be
    // read.
    EXPECT_EQ(run->State(), Tarsil::Command::CommandStateEnum::DISPOSED);
}

TEST_F(KenoPathScreensTest, APlayerNotFullyRegisteredGetsTheModalInsteadOfARun) {
    AppContent::Instance()->UserData()->SetIsFullRegistered(false);
    const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
    auto run = KenoPathStarter::StartKenoPath(clock);
    // No engine time passes between the start and this check, so the run must have come to its end
    // inside StartKenoPath itself.
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies + 1) << "the run does not wait for the modal";
    EXPECT_EQ(lobbyEnables, 1);
    EXPECT_EQ(clock->checks, 0);
    auto modal = WaitForPrompt<KenoPathRegistrationModalController>();
    ASSERT_TRUE(modal);
    // A few more frames give a stray request the chance to go out, so that the zero below means
    // none was made.
    Frames(10);
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 0u);
}

// A second request in the prompt group while the registration modal's layout is still coming: a
// screen of another kind replaces it (the modal never shows), one of the same kind changes nothing,
// and a close lets the modal go as its layout arrives.
TEST_F(KenoPathScreensTest, TheRegistrationModalAskedToGoBeforeItsLayoutArrivesNeverShows) {
    enum class Then { OtherPrompt, SameModal, Close };
    for (const Then then : {Then::OtherPrompt, Then::SameModal, Then::Close}) {
        SCOPED_TRACE(static_cast<int>(then));
        auto modal = Manager()->Show(Make<KenoPathRegistrationModalController>());
        // Counts completed play-ins rather than noting one, so a modal that played in twice would
        // show up as well.
        int playedIn = 0;
        modal->OnPlayInComplete.Add([&] { ++playedIn; });
        Frames(2);  // loading: its libraries are on their way, its layout is not there
        // These two assertions hold the case in place: the modal is already the group's active
        // screen but has no layout. If the layout were there, the steps below would test an
        // ordinary close or replacement.
        ASSERT_EQ(Active("UGUI PROMPT"), modal);
        ASSERT_FALSE(modal->Content());
        // Typed as the common base because it holds either kind of dialog. It stays null for
        // Close, where no second screen is asked for.
        std::shared_ptr<Tarsil::Content::AbstractContentController> next;
        if (then == Then::OtherPrompt) next = Manager()->Show(Make<KenoMaintenancePromptController>());
        if (then == Then::SameModal) next = Manager()->Show(Make<KenoPathRegistrationModalController>());
        if (then == Then::Close) modal->ClearSelf();
        // SameModal ends when the first modal has its layout. The others end when it is disposed,
        // and OtherPrompt also needs the new prompt to be active; for Close the null next skips
        // that part.
        WaitUntil([&] {
            if (then == Then::SameModal) return modal->Content() != nullptr;
            return modal->IsDisposed() && (!next || Active("UGUI PROMPT") == next);
        });
        // Longer than the modal's play-in, which ends within 1.3 s, so a count of zero means it
        // never played and a count of one means it played just once.
        Advance(2);
        if (then == Then::SameModal) {
            EXPECT_TRUE(next->IsDisposed()) << "a second modal of the same kind is given up";
            EXPECT_EQ(Active("UGUI PROMPT"), modal) << "the first one comes as before";
            EXPECT_EQ(playedIn, 1);
            modal->ClearSelf();
            WaitUntil([&] { return modal->IsDisposed(); });
            EXPECT_TRUE(modal->IsDisposed());
        } else {
            EXPECT_EQ(playedIn, 0) << "the modal never came on screen";
            EXPECT_TRUE(modal->IsDisposed());
        }
        if (then == Then::OtherPrompt) {
            EXPECT_EQ(Active("UGUI PROMPT"), next) << "the other prompt replaced it";
            next->ClearSelf();
            WaitUntil([&] { return next->IsDisposed(); });
        }
        // Every case leaves the group empty, so the next pass starts with a modal that nothing
        // else competes with.
        EXPECT_FALSE(Active("UGUI PROMPT"));
    }
}

TEST_F(KenoPathScreensTest, TheRegistrationModalShowsItsCopyAndPlaysInWithThePathAnimator) {
    auto modal = Manager()->Show(Make<KenoPathRegistrationModalController>());
    WaitLoaded(modal);
    const auto content = modal->Content();  // read after the modal has gone too
    const auto& ui = *content;
    // The list follows the dialog from top to bottom and ends with the button, so a text bound to
    // the wrong label fails here too.
    EXPECT_EQ(Texts({ui.UpperMessageLbl, ui.MessageLbl, ui.LowerMessageLbl, ui.FooterMessageLbl,
                     ui.ContinueBtnLbl}),
              (std::vector<std::string>{
                  "MULTIPLE CHANCES TO", "WIN $1,000,000.00!",
                  "PLUS, UNLOCK THE POWER MATCH GAME FOR A SHOT AT WINNING $10,000.00 INSTANTLY!",
                  "Register for FREE with VEXLO to unlock your cards now!", "REGISTER"}));
    const Engine::Vector3 scale = Vexlo::Lotto::AspectRatioUtil::GetFullScale();
    EXPECT_EQ(ui.Visuals->localScale(), scale);
    EXPECT_EQ(ui.BottomVisuals->localScale(), scale);
    auto close = std::dynamic_pointer_cast<Engine::UI::RectTransform>(ui.CloseBtn->transform());
    // The button hangs at the origin of its container, so moving the container moves the button
    // with it.
    EXPECT_EQ(close->parent(), ui.CloseBtnContainer);
    EXPECT_EQ(close->anchoredPosition(), (Engine::Vector2{0, 0}));

    // The intro: the top panel drops back from 800 above, then the close button grows back.
    const Engine::Vector2 laidOut{0, 180};
    // The laid-out height plus the offset: 180 + 800 = 980. The modal is already at its starting
    // pose before any time has passed.
    EXPECT_EQ(ui.Visuals->anchoredPosition(), (Engine::Vector2{0, 980}));
    EXPECT_EQ(close->localScale(), (Engine::Vector3{0, 0, 0}));
    int playedIn = 0;
    modal->OnPlayInComplete.Add([&] { ++playedIn; });
    Advance(1.0);
    EXPECT_EQ(ui.Visuals->anchoredPosition(), laidOut);
    // At 1.0 s the panel has landed but the close button is still to come, so completion must not
    // be reported yet; it follows by 1.3 s.
    EXPECT_EQ(playedIn, 0);
    Advance(0.3);
    EXPECT_EQ(playedIn, 1);
    EXPECT_EQ(close->localScale(), (Engine::Vector3{1, 1, 1}));

    // Close: the outro, then the modal goes.
    Tap(ui.CloseBtn);
    EXPECT_TRUE(modal->IsClearRequested());
    // The outro lies between the two steps: not over at 0.3 s, over by 0.6 s.
    Advance(0.3);
    EXPECT_FALSE(modal->IsDisposed());
    Advance(0.3);
    EXPECT_TRUE(modal->IsDisposed());
    // Read from the kept content after the modal is disposed: the outro has taken the panel back
    // to the height where the intro began.
    EXPECT_FLOAT_EQ(ui.Visuals->anchoredPosition().y, 980);
}

TEST_F(KenoPathScreensTest, ContinueStartsTheAccountFlowOnceAndASuccessRestartsTheApp) {
    std::vector<std::pair<int32_t, std::string>> flows;
    // Records the call in place of running an account flow, so the test decides when the flow
    // fails or succeeds by dispatching the events itself.
    KenoPathRegistrationModalController::StartAccountFlow = [&](int32_t context, const std::string& path) {
        flows.emplace_back(context, path);
    };
    auto app = AppContent::Instance();
    auto modal = Manager()->Show(Make<KenoPathRegistrationModalController>());
    WaitLoaded(modal);
    auto heard = HearSounds();
    const auto& continueBtn = modal->Content()->ContinueBtn;
    Tap(continueBtn);
    EXPECT_TRUE(flows.empty()) << "the buttons listen once the modal is in";
    Advance(1.3);

    Tap(continueBtn);
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN2.wav"});
    EXPECT_EQ(flows[0], (std::pair<int32_t, std::string>{0, "api/1.0/lotto/"}));
    // One handler on each event. A second one, from a repeated press for example, would make a
    // single success restart the app twice.
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 1u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Count(), 1u);
    // A second press while the flow runs does nothing.
    Tap(continueBtn);
    EXPECT_EQ(flows.size(), 1u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 1u);
    EXPECT_FALSE(modal->IsClearRequested()) << "the modal stays while the flow runs";

    // The flow fails: nothing waits for it any more, and continue may try again.
    Dispatch(ZombluUserLoginUtil::OnLoginFlowFailure, nullptr);
    // Both events must be let go of on failure, or the next press would add to them and leave two
    // handlers waiting.
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 0u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Count(), 0u);
    Tap(continueBtn);
    EXPECT_EQ(flows.size(), 2u);
    EXPECT_EQ(*heard, (std::vector<std::string>{"ZMBTN2.wav", "ZMBTN2.wav"}))
        << "the press during the flow is not heard";

    // It succeeds: the app context's handler restarts the app, once, and lets go of both events.
    const int32_t restarts = app->RestartCount();
    Dispatch(ZombluUserLoginUtil::OnLoginFlowSuccess, nullptr);
    EXPECT_EQ(app->RestartCount(), restarts + 1);
    EXPECT_TRUE(app->NeedsToRestartDueToLogin());
    EXPECT_TRUE(Engine::Log::Contains("[QMB] - HandleOnVexloLoginFlowSuccess"));
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 0u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Count(), 0u);
    // The refresh event can follow a success. Since the handler has left both events by then, the
    // restart count stays where it was.
    Dispatch(ZombluUserLoginUtil::OnLoginFlowMainViewRefresh, nullptr);
    EXPECT_EQ(app->RestartCount(), restarts + 1);
}

// Leaves StartAccountFlow as it is, so the press goes through to the sign-in utility and its log
// line shows the context and path that arrive there.
TEST_F(KenoPathScreensTest, ContinueRunsTheSignInUtilsAccountFlow) {
    auto modal = Manager()->Show(Make<KenoPathRegistrationModalController>());
    WaitLoaded(modal);
    Advance(1.3);
    auto heard = HearSounds();
    Tap(modal->Content()->ContinueBtn);
    EXPECT_TRUE(Engine::Log::Contains("After Login Via Vexlo with context 0 <> api/1.0/lotto/"));
    EXPECT_FALSE(modal->IsClearRequested());
    // Continue being in use does not block the close button, and the two buttons have different
    // sounds.
    Tap(modal->Content()->CloseBtn);
    EXPECT_TRUE(modal->IsClearRequested());
    EXPECT_EQ(*heard, (std::vector<std::string>{"ZMBTN2.wav", "ZMBTN3.wav"}));
    // Lets the outro finish, so the modal is not left half closed when the fixture is torn down.
    Advance(1.5);
}

// The modal's own sign-in answers, hooked as a flow that wants them would hook them.
TEST_F(KenoPathScreensTest, TheModalsOwnSignInAnswers) {
    std::vector<std::string> registrations;
    KenoPathRegistrationModalController::StartRegistration = [&](const std::string& path) {
        registrations.push_back(path);
    };
    auto app = AppContent::Instance();
    // Gives the modal a player who is not fully registered, which the first success below depends
    // on; the flag is set later for the second success.
    app->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>(false));
    auto modal = Manager()->Show(Make<KenoPathRegistrationModalController>());
    WaitLoaded(modal);
    Advance(1.3);
    using K = KenoPathRegistrationModalController;
    // Has to be called again before each answer, because the modal's handlers take themselves off
    // both events when one arrives.
    const auto watch = [&] {
        ZombluUserLoginUtil::OnLoginFlowSuccess.Add(modal.get(), &K::HandleOnVexloLoginFlowSuccess);
        ZombluUserLoginUtil::OnLoginFlowFailure.Add(modal.get(), &K::HandleOnVexloLoginFlowFailure);
    };
    const auto& continueBtn = modal->Content()->ContinueBtn;
    // Taken while the modal is listening. The same number after a failure shows that the buttons
    // were hooked again without a second handler piling up.
    const size_t clicks = continueBtn->OnClick.Count();

    // A failure lets go of both answers and listens to the buttons again, once.
    watch();
    Dispatch(ZombluUserLoginUtil::OnLoginFlowFailure, nullptr);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 0u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowFailure.Count(), 0u);
    EXPECT_EQ(continueBtn->OnClick.Count(), clicks);

    // Signed in but not fully registered: registration goes on under the keno segment, and the app
    // context's handler waits for its end; the modal stays.
    const int32_t restarts = app->RestartCount();
    watch();
    Dispatch(ZombluUserLoginUtil::OnLoginFlowSuccess, nullptr);
    EXPECT_EQ(registrations, std::vector<std::string>{"api/1.0/keno/"});
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowFailure.Count(), 0u);
    // The one handler left is the app context's, not the modal's: had the modal stayed on as well,
    // the count would be 2.
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 1u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Count(), 1u);
    EXPECT_EQ(app->RestartCount(), restarts) << "the app's handler waits for the registration's own end";
    EXPECT_FALSE(modal->IsClearRequested());
    // Removed by hand so that the next success reaches the modal alone; the app's handler would
    // otherwise restart the app and spoil the zero count checked at the end.
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(app, &AppContent::HandleOnVexloLoginFlowSuccess);

    // Fully registered: the modal closes and nothing more starts.
    app->UserData()->SetIsFullRegistered(true);
    watch();
    Dispatch(ZombluUserLoginUtil::OnLoginFlowSuccess, nullptr);
    EXPECT_TRUE(modal->IsClearRequested());
    // Still the one entry from the earlier success, so the second success started no registration.
    EXPECT_EQ(registrations.size(), 1u);
    EXPECT_EQ(ZombluUserLoginUtil::OnLoginFlowSuccess.Count(), 0u);
    Advance(1.5);
    EXPECT_TRUE(modal->IsDisposed());
}

TEST_F(KenoPathScreensTest, TheRegistrationTransitionManagerPlaysItsPartsInAndOut) {
    auto root = Engine::SceneObject::Create("root");
    // Makes a bare rect at a given position, enough for the animator, which needs no packed
    // layout.
    const auto rect = [&](const char* name, Engine::Vector2 pos) {
        auto o = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(name, root->transform());
        auto r = std::dynamic_pointer_cast<Engine::UI::RectTransform>(o->transform());
        r->SetAnchoredPosition(pos);
        return r;
    };
    auto manager = Make<Vexlo::Keno::KenoPathRegistrationTransitionManager>();
    manager->TopVisuals = rect("Top", {0, 200});
    manager->BottomVisuals = rect("Bottom", {0, -300});
    manager->CloseBtn = rect("Close", {500, 400});
    // A scale other than 1 shows that the intro returns the button to its own laid-out scale and
    // not to a fixed one.
    manager->CloseBtn->SetLocalScale({1.5f, 1.5f, 1});
    manager->BG = rect("BG", {0, 0})->sceneObject()->AddComponent<Engine::UI::Image>();
    manager->BG->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    // All parts must be set and placed before this call, which takes their current places as the
    // laid-out ones and moves them off: the top from 200 to 1000, the bottom from -300 to -1100.
    manager->Init();
    const auto y = [](const std::shared_ptr<Engine::UI::RectTransform>& r) {
        return r->anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y(manager->TopVisuals), 1000);
    EXPECT_FLOAT_EQ(y(manager->BottomVisuals), -1100);
    EXPECT_EQ(manager->CloseBtn->localScale(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(manager->BG->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.0f)) << "transparent, its colour kept";

    bool in = false;
    manager->StartIntro()->OnComplete([&] { in = true; });
    // 0.3 s falls between the two starting times, so one panel has to be moving while the other
    // has not left its place.
    Advance(0.3);
    EXPECT_FLOAT_EQ(y(manager->TopVisuals), 1000) << "the top waits for 0.5 s";
    EXPECT_GT(y(manager->BottomVisuals), -1100) << "the bottom rises from 0.25 s on";
    Advance(1.1);
    EXPECT_TRUE(in);
    EXPECT_FLOAT_EQ(y(manager->TopVisuals), 200);
    EXPECT_FLOAT_EQ(y(manager->BottomVisuals), -300);
    EXPECT_EQ(manager->CloseBtn->localScale(), (Engine::Vector3{1.5f, 1.5f, 1}));
    // The intro ends fully opaque, not at the 0.8 the image was given, so a background's own alpha
    // is not restored.
    EXPECT_FLOAT_EQ(manager->BG->color().a, 1.0f);

    bool out = false;
    manager->StartOutro()->OnComplete([&] { out = true; });
    Advance(0.2);
    EXPECT_FLOAT_EQ(manager->BG->color().a, 1.0f) << "the background fades from 0.25 s on";
    EXPECT_LT(manager->TopVisuals->anchoredPosition().y, 1000) << "the panels leave at once";
    // 0.9 s in all, enough for the whole outro, after which the parts are back where Init had put
    // them.
    Advance(0.7);
    EXPECT_EQ(manager->CloseBtn->localScale(), (Engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(out);
    EXPECT_FLOAT_EQ(y(manager->TopVisuals), 1000);
    EXPECT_FLOAT_EQ(y(manager->BottomVisuals), -1100);
    EXPECT_FLOAT_EQ(manager->BG->color().a, 0.0f);
    // The manager goes before the objects it animates, while its pointers still lead to a living
    // scene.
    manager->Dispose();
    root->Destroy();
    Frames(1);
}

}  // namespace
