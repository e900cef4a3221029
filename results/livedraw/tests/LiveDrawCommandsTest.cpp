/*
 * Tests the two commands that open a drawing, the countdown screen and the prompt that lists
 * earlier drawings, against a local game server with canned answers. A test gives SteppedKenoClock
 * the seconds left, runs a command or shows a screen, lets engine time pass with WaitUntil or
 * Advance, and then reads what came of it: requests the server received, the active screen,
 * tracking events and dialogs asked for. The server's clock and answers and the keno clock have to
 * be in place before a command runs, because times, labels and card counts are asserted as exact
 * values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/LottoImageSwapUGUIToggle.h"
#include "games/keno/path/ShowKenoLiveDrawCommand.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoPreviousDrawingVO.h"
#include "results/livedraw/PreviousLiveDrawingsElement.h"
#include "results/livedraw/PreviousLiveDrawingsPromptContent.h"
#include "results/livedraw/PreviousLiveDrawingsPromptController.h"
#include "results/livedraw/ShowKenoPreviousLiveDrawCommand.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingContent.h"
#include "results/livedraw/ViewPreLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingInitData.h"
#include "results/livedraw/tests/LiveDrawTestSupport.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using namespace LiveDrawTesting;
using Vexlo::Keno::ShowKenoLiveDrawCommand;
using Vexlo::Lotto::Command::ShowKenoPreviousLiveDrawCommand;
using Vexlo::Lotto::Data::KenoLiveDrawVO;
using Vexlo::Lotto::UI::PreviousLiveDrawingsPromptController;
using Vexlo::Lotto::UI::ViewLiveDrawingController;
using Vexlo::Lotto::UI::ViewPreLiveDrawingController;
using Vexlo::Lotto::UI::ViewPreLiveDrawingInitData;

namespace {

constexpr const char* LOAD_DRAWING = "/api/1.0/keno/load-drawing";
constexpr const char* PREVIOUS = "/api/1.0/keno/load-previous-drawings";

// A client of the keno path bus that keeps the names of the messages it was sent.
class BusListener : public Engine::Object, public Vexlo::Lotto::Mediator::IMediatorClient {
public:
    Vexlo::Lotto::Mediator::MediatorPriority Priority() const override {
        return Vexlo::Lotto::Mediator::MediatorPriority::Default;
    }
    bool SendMessage(Vexlo::Lotto::Mediator::IMediator&, const std::string&,
                     const Vexlo::Lotto::Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message, const Vexlo::Lotto::Mediator::MessageData&) override {
        // Names are kept in order of arrival and the payload is dropped, so a test can compare the
        // whole list and thereby also prove that nothing else was sent. The list grows until the
        // test clears it.
        messages.push_back(message);
        return false;
    }
    std::vector<std::string> messages;
};

// Holds what a command under test touches from outside: the clock it asks for the time, the
// recorder of its tracking events and the flag its completion sets. Each test gets a fresh
// fixture, so completed starts false, but a test that runs several commands must reset it by hand.
class LiveDrawCommandsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // 15 June 2020, 3:25 PM ET: the local server's earlier drawings were at 3:20 and 3:00.
        server->SetClock([] { return int64_t{1592249100000}; });
        // Known drawings and cards, not the local server's own record of this player.
        for (const char* path : {LOAD_DRAWING, PREVIOUS, "/api/1.0/keno/load-did-i-win",
                                 "/api/1.0/keno/load-previous-did-i-wins"})
            server->Http().SetCase(path, "sample");
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        SetPayLists();
        clock = Make<SteppedKenoClock>();
        // The countdown's line about 3 completed Keno cards takes its number from here.
        clock->cardIndex = 3;
    }
    void TearDown() override {
        // Disposing the clock drops the handlers still attached to its events, so a screen or
        // command left over from the test can't be called through it while the base class takes
        // the rest down.
        clock->Dispose();
        clock.reset();
        tracking.reset();
        ScreenTest::TearDown();
    }
    // The seconds are set before Execute because the command chooses by them: 5 and 10 load the
    // drawing at once, 20 shows the countdown first. The flag completed isn't cleared here.
    std::shared_ptr<ShowKenoLiveDrawCommand> Run(float seconds) {
        clock->seconds = seconds;
        auto command = Make<ShowKenoLiveDrawCommand>(clock);
        command->OnComplete().Add(command, [this] { completed = true; });
        command->Execute();
        return command;
    }
    // Null stands both for an empty group and for another kind of screen, since the dynamic cast
    // gives null for either. A wait can therefore poll it while one screen gives way to the next,
    // but a test has to check the pointer before reading through it.
    template <typename T>
    static std::shared_ptr<T> Shown(const std::string& group = "UGUI VIEW") {
        return std::dynamic_pointer_cast<T>(Active(group));
    }
    // Counts requests whatever their answer, so a failed load counts as well. A test with several
    // loads compares against a count taken earlier.
    size_t Loads() const { return server->Http().ReceivedOn(LOAD_DRAWING).size(); }
    bool Tracked(const std::string& event) const {
        for (const auto& e : tracking->Events())
            if (e == event) return true;
        return false;
    }
    // Shows the countdown without the command, so that a test can choose the player's name. The
    // user is made pending before the screen is built because the greeting comes from it. An empty
    // optional leaves the full name unset, which is a different case from setting some text.
    std::shared_ptr<ViewPreLiveDrawingController> OpenCountdown(const std::optional<std::string>& fullName) {
        auto user = Make<Vexlo::Lotto::Data::LocalUserVO>();
        if (fullName) user->SetFullName(*fullName);
        AppContent::Instance()->PendingLocalLoadUserData = user;
        // 247.4 seconds are 4 minutes and 7.4 seconds; the label is expected to drop the fraction
        // and show 04:07.
        clock->seconds = 247.4f;
        auto screen = Make<ViewPreLiveDrawingController>(std::make_shared<ViewPreLiveDrawingInitData>(
            Make<KenoLiveDrawVO>(At(19, 20), true, false), clock));
        Manager()->Show(screen);
        WaitLoaded(screen);
        return screen;
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
    std::shared_ptr<SteppedKenoClock> clock;
    bool completed = false;
};

TEST_F(LiveDrawCommandsTest, CloseToTheDrawTheDrawingLoadsAtOnceAndTheCommandEndsWithItsPlayOut) {
    auto command = Run(10);
    // The screen can be active before its content has loaded, so the wait asks for both.
    WaitUntil(
        [] { return Shown<ViewLiveDrawingController>() && Shown<ViewLiveDrawingController>()->Content(); });
    EXPECT_TRUE(Tracked("KENO_LIVEDRAW_START"));
    const auto calls = server->Http().ReceivedOn(LOAD_DRAWING);
    ASSERT_EQ(calls.size(), 1u);
    std::string date;
    for (const auto& [key, value] : calls[0].query)
        if (key == "drawingDate") date = value;
    // The date goes out in Eastern time and percent-encoded: the clock's next draw, 19:20 UTC,
    // becomes 06/15/2020 15:20:00, with %2F for the slash, %20 for the space and %3A for the
    // colon.
    EXPECT_EQ(date, "06%2F15%2F2020%2015%3A20%3A00");
    auto screen = Shown<ViewLiveDrawingController>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->DrawingVO()->IsLiveDraw);
    EXPECT_EQ(screen->Content()->BannerLbl->text(), "LIVE TOKEN DRAWING NOW!");
    ASSERT_EQ(screen->DrawingCards().size(), 3u);
    // Showing the drawing doesn't end the command. It completes once the screen has played out,
    // which ClearSelf starts and the two seconds leave time for.
    EXPECT_FALSE(completed);
    screen->ClearSelf();
    Advance(2);
    EXPECT_TRUE(completed);
}

TEST_F(LiveDrawCommandsTest, FarFromTheDrawTheCountdownShowsUntilTheDrawEvent) {
    auto command = Run(20);
    WaitUntil([] {
        return Shown<ViewPreLiveDrawingController>() && !AppContent::Instance()->IsViewLottoLoaderShown();
    });
    ASSERT_TRUE(Shown<ViewPreLiveDrawingController>());
    Advance(1);
    // A second passes without a request, which shows that the countdown waits for the draw event
    // and not just for its own loading to end.
    EXPECT_EQ(Loads(), 0u);
    EXPECT_EQ(clock->DrawListeners(), 1u);
    clock->seconds = 0;
    clock->RaiseDraw();
    // Checked before another frame runs: the subscription has to be gone as soon as the event has
    // been handled, or a second event could load the drawing again.
    EXPECT_EQ(clock->DrawListeners(), 0u);
    WaitUntil([] { return Shown<ViewLiveDrawingController>() != nullptr; });
    EXPECT_EQ(Loads(), 1u);
    EXPECT_TRUE(Tracked("KENO_LIVEDRAW_START"));
}

TEST_F(LiveDrawCommandsTest, ACountdownLoadedAfterTheDrawTimeLoadsTheDrawingAtOnce) {
    auto command = Run(20);
    // At 20 seconds the command picks the countdown, and the clock then passes the draw while that
    // screen is still loading. RaiseDraw isn't called in this test, so the load has to come from
    // the remaining time alone; a countdown that relied on the event would wait forever.
    clock->seconds = -1;
    WaitUntil([this] { return Loads() > 0; });
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(clock->DrawListeners(), 0u);
}

TEST_F(LiveDrawCommandsTest, AFailedOrMaintenanceLoadCompletesWithoutADrawing) {
    for (const char* kase : {"server-error", "maintenance"}) {
        // Both rounds share the fixture, so a flag left over from the first would end the second
        // wait at once.
        completed = false;
        server->Http().SetCase(LOAD_DRAWING, kase);
        auto command = Run(5);
        WaitUntil([this] { return completed; });
        EXPECT_TRUE(completed) << kase;
        EXPECT_FALSE(Shown<ViewLiveDrawingController>()) << kase;
    }
}

TEST_F(LiveDrawCommandsTest, TheCountdownGreetsCountsDownAndShowsTheDrawingsKind) {
    auto screen = OpenCountdown(std::string("Mary Ann Smith"));
    const auto& c = *screen->Content();
    EXPECT_EQ(c.HeaderLbl->text(), "Good Going, Mary!");
    EXPECT_EQ(c.SubHeaderLbl->text(), "You completed 3 Keno Cards for the 3:20 PM ET Drawing!");
    // The following drawing is twenty minutes after the one counted down to: 3:20 plus 20.
    EXPECT_EQ(c.KeepPlayingHeaderTimeLbl->text(), "(For the 3:40 PM ET Drawing)");
    EXPECT_EQ(c.DrawingTimeLbl->text(), "3:20 PM ET");
    EXPECT_EQ(c.TimerLbl->text(), "04:07");
    EXPECT_TRUE(c.TokenBarLayout->activeSelf());
    EXPECT_FALSE(c.CashBarLayout->activeSelf());
    // Past the draw the remaining time is negative, and the label has to stop at zero. One frame
    // is enough for the timer to take up the new value.
    clock->seconds = -3;
    Frames(1);
    EXPECT_EQ(c.TimerLbl->text(), "00:00");
    EXPECT_TRUE(
        screen->ReceiveMessage("NOTIFY_KENO_LIVE_DRAW_READY", Vexlo::Lotto::Mediator::MessageData(3)));
    EXPECT_FALSE(screen->ReceiveMessage("SOMETHING_ELSE", Vexlo::Lotto::Mediator::MessageData()));
    // 3665 seconds are 61 minutes and 5 seconds; the full hour is dropped, so 61 becomes 01.
    EXPECT_EQ(ViewPreLiveDrawingController::TimerText(61 * 60 + 5), "01:05") << "only the minutes part";
}

TEST_F(LiveDrawCommandsTest, AGuestIsGreetedWithoutANameAndPlayKenoActsOnce) {
    // Two ways to be a guest: no full name at all, and the literal name guest. Neither may appear
    // in the greeting.
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>("guest")}) {
        auto screen = OpenCountdown(name);
        EXPECT_EQ(screen->Content()->HeaderLbl->text(), "Good Going!");
        screen->ClearSelf();
        Advance(2);
    }
    int starts = 0;
    // The starter is held statically and its lambda refers to the local counter, so it has to be
    // taken out again before the test returns; a later call would write to a variable that no
    // longer exists.
    AppContent::SetKenoPathStarter([&starts] { ++starts; });
    auto screen = OpenCountdown(std::string("Mary Ann Smith"));
    Advance(3);
    Tap(screen->Content()->PlayKenoBtn);
    Tap(screen->Content()->PlayKenoBtn);
    Advance(2);
    EXPECT_EQ(starts, 1);
    AppContent::SetKenoPathStarter(nullptr);
}

TEST_F(LiveDrawCommandsTest, TheReplayCommandShowsTheDrawingOrTheFatalErrorOrNothing) {
    // A replay record: not live, cash, stored at 19:19 UTC. The banner turns that into 3:20 PM,
    // while the request has to carry the stored minute, 15:19.
    auto record = Make<KenoLiveDrawVO>(At(19, 19), false, true);
    Make<ShowKenoPreviousLiveDrawCommand>(record)->Execute();
    WaitUntil(
        [] { return Shown<ViewLiveDrawingController>() && Shown<ViewLiveDrawingController>()->Content(); });
    auto first = Shown<ViewLiveDrawingController>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Content()->BannerLbl->text(), "3:20 PM ET CASH DRAWING!");
    std::string date;
    const auto calls = server->Http().ReceivedOn(LOAD_DRAWING);
    ASSERT_FALSE(calls.empty());
    for (const auto& [key, value] : calls[0].query)
        if (key == "drawingDate") date = value;
    EXPECT_EQ(date, "06%2F15%2F2020%2015%3A19%3A00");
    // A second replay replaces the drawing already up.
    Make<ShowKenoPreviousLiveDrawCommand>(record)->Execute();
    // The test still holds the first controller, so it can be asked about its disposal after the
    // second has taken its place.
    WaitUntil([&first] { return first->IsDisposed() && Shown<ViewLiveDrawingController>(); });
    EXPECT_TRUE(first->IsDisposed());

    // The checks below are about growth from these counts, because the two replays above have
    // already made their own loads.
    const size_t dialogs = AppContent::Instance()->DialogRequests().size();
    server->Http().SetCase(LOAD_DRAWING, "maintenance");
    const size_t loads = Loads();
    bool done = false;
    auto maintenance = Make<ShowKenoPreviousLiveDrawCommand>(record);
    maintenance->OnComplete().Add(maintenance, [&done] { done = true; });
    maintenance->Execute();
    WaitUntil([&done] { return done; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs) << "104 shows nothing";

    server->Http().SetCase(LOAD_DRAWING, "server-error");
    Make<ShowKenoPreviousLiveDrawCommand>(record)->Execute();
    // The dialog itself is the sign that the failure was handled, so no completion is awaited. The
    // count in dialogs is still the right base, as the maintenance answer added none.
    WaitUntil([dialogs] { return AppContent::Instance()->DialogRequests().size() > dialogs; });
    ASSERT_GT(AppContent::Instance()->DialogRequests().size(), dialogs);
    const auto& fatal = AppContent::Instance()->DialogRequests().back();
    EXPECT_EQ(fatal.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(fatal.errorContext, "HandleLoadKenoDrawingFailure");
    EXPECT_EQ(fatal.vo->HeaderKey, "ERROR");
    EXPECT_EQ(fatal.vo->MessageKey, "Could not sync to server.");
}

TEST_F(LiveDrawCommandsTest, ThePreviousDrawingsPromptListsFiltersAndPicksADrawing) {
    AppContent::Instance()->Init();  // the context's buses
    SignIn();
    SetPayLists();
    auto prompt = Manager()->Show(Make<PreviousLiveDrawingsPromptController>());
    // Behind the loader, whose slides take engine time.
    WaitUntil([&prompt] { return prompt->Content() || prompt->IsDisposed(); });
    ASSERT_TRUE(prompt->Content());
    EXPECT_EQ(server->Http().ReceivedOn(PREVIOUS).size(), 1u);
    EXPECT_TRUE(Tracked("KENO_PREVIOUS_LIVE_DRAWINGS"));
    const auto& c = *prompt->Content();
    EXPECT_EQ(c.HeaderLbl->text(), "Numbers Drawn");
    EXPECT_EQ(c.SubHeaderLbl->text(), "(last 24 hours)");
    EXPECT_EQ(c.SelectLbl->text(), "Select a drawing time below");
    const auto& rows = prompt->Rows();
    ASSERT_EQ(rows.size(), 2u);
    // A row shows the stored minute, 3:19, without the rounding that the drawing screen's banner
    // applies.
    EXPECT_EQ(rows[0]->TimeLbl->text(), "3:19 PM");
    EXPECT_TRUE(rows[0]->ActiveCell->sceneObject()->activeSelf());
    EXPECT_TRUE(rows[0]->CashIcon->sceneObject()->activeSelf());
    EXPECT_TRUE(rows[1]->InactiveCell->sceneObject()->activeSelf());
    EXPECT_FALSE(rows[1]->CashIcon->sceneObject()->activeSelf());
    EXPECT_TRUE(prompt->IsPlayedToggled() && prompt->IsNotPlayedToggled() && prompt->IsCashToggled() &&
                prompt->IsTokenToggled());
    Advance(1.5);

    // Only the played filter on: pressing it does nothing; not played turns back on.
    Tap(c.NotPlayedBtn);
    Advance(1);
    EXPECT_FALSE(prompt->IsNotPlayedToggled());
    EXPECT_FALSE(rows[1]->sceneObject()->activeSelf()) << "the drawing not played is filtered out";
    EXPECT_TRUE(rows[0]->sceneObject()->activeSelf());
    Tap(c.PlayedBtn);
    Advance(1);
    EXPECT_TRUE(prompt->IsPlayedToggled());
    Tap(c.NotPlayedBtn);
    Advance(1);
    EXPECT_TRUE(prompt->IsNotPlayedToggled());
    EXPECT_TRUE(rows[1]->sceneObject()->activeSelf());

    // A notice with cards played is passed on to the keno path bus; without, nothing.
    auto bus = Make<BusListener>();
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    ASSERT_TRUE(mediator);
    mediator->Register(bus);
    // True with zero cards as well as with two: the prompt accepts the notice either way, and only
    // the forwarding depends on the count.
    EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", Vexlo::Lotto::Mediator::MessageData(0)));
    EXPECT_TRUE(bus->messages.empty());
    EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", Vexlo::Lotto::Mediator::MessageData(2)));
    EXPECT_EQ(bus->messages, (std::vector<std::string>{"SHOW_KENO_PRE_DRAW_NOTIFICATION"}));
    // Cleared so that the list compared after the tap holds just what choosing the row sent.
    bus->messages.clear();

    Engine::Testing::UIDriver::Tap(*rows[0]->sceneObject());
    WaitUntil(
        [] { return Shown<ViewLiveDrawingController>() && Shown<ViewLiveDrawingController>()->Content(); });
    auto replay = Shown<ViewLiveDrawingController>();
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->DrawingVO()->IsLiveDraw);
    EXPECT_TRUE(replay->DrawingVO()->IsCash);
    EXPECT_TRUE(Tracked("KENO_LIVEDRAW_POPUP_SELECT"));
    EXPECT_EQ(bus->messages, (std::vector<std::string>{"SHOW_KENO_LIVE_DRAW_VIEW"}));
    mediator->Unregister(bus.get());
    // How far the prompt has got depends on how long the replay took to load, so a close under way
    // counts as much as a finished one.
    EXPECT_TRUE(prompt->IsDisposed() || prompt->IsClearRequested());
}

}  // namespace
