/*
 * Checks how the app context turns messages on its HUD bus into calls on the keno HUD. The fixture
 * installs a shower that hands out recording fakes and keeps their played-in callbacks, so a test
 * decides when a new HUD has finished playing in. Shower and fakes write to one shared list, which
 * shows the order of creation and actions as plain strings. Most messages go through the bus with
 * Send; ReceiveMessage is called directly where the context's own answer or exception matters.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "engine/testing/EngineTest.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/hud/IKenoProgressBarHUD.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "shell/context/AppContent.h"

using Vexlo::Keno::IKenoProgressBarHUD;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ProgressBarElementVO;
using Vexlo::Lotto::Data::SubmitKenoCardSRVO;
using Vexlo::Lotto::Mediator::BaseMediatorClient;
using Vexlo::Lotto::Mediator::MessageData;

namespace {

class FakeHud : public Tarsil::Core::TAbstractDisposable, public IKenoProgressBarHUD {
public:
    explicit FakeHud(std::vector<std::string>& calls) : m_Calls(calls) {}
    void ShowContestEntrySubmissions(const std::shared_ptr<SubmitKenoCardSRVO>& response) override {
        m_Calls.push_back(response ? "entries" : "entries of none");
    }
    void ShowSubmissionBar(const std::string& text) override { m_Calls.push_back("bar " + text); }
    void HideSubmissionBar() override { m_Calls.push_back("hide bar"); }
    void ShowProgressBar(const std::vector<std::shared_ptr<ProgressBarElementVO>>& progress) override {
        m_Calls.push_back("progress " + std::to_string(progress.size()));
    }
    void Reset() override { m_Calls.push_back("reset"); }
    // Answers from the disposable base, so calling Dispose on a fake is what makes it a closed HUD
    // for the context.
    bool IsDisposed() const override { return TAbstractDisposable::IsDisposed(); }

private:
    std::vector<std::string>& m_Calls;
};

class AppContentHudBusTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = AppContent::Instance();
        context->Init();
        clock = Make<Vexlo::Keno::KenoController>(nullptr);
        // Two elements give the counts that the recorded strings carry: "created with 2" and
        // "progress 2".
        clock->Progress().push_back(Make<ProgressBarElementVO>());
        clock->Progress().push_back(Make<ProgressBarElementVO>());
        context->SetKenoController(clock);
        // The lambda captures the fixture, so it may run only while this test object is alive.
        AppContent::SetKenoHudShower([this](const std::vector<std::shared_ptr<ProgressBarElementVO>>& initial,
                                            std::function<void()> onPlayedIn) {
            calls.push_back("created with " + std::to_string(initial.size()));
            // The callback is kept and not run, which holds the HUD in its play-in phase until a
            // test calls it.
            playIns.push_back(std::move(onPlayedIn));
            huds.push_back(Make<FakeHud>(calls));
            return huds.back();
        });
    }
    void TearDown() override {
        for (auto& hud : huds)
            hud->Dispose();
        huds.clear();
        playIns.clear();
        clock.reset();
        context.reset();
        EngineTest::TearDown();
    }

    bool Send(const std::string& message, const MessageData& data = {}) {
        return context->HUDMediator()->DistributeMessage(message, data);
    }

    std::shared_ptr<AppContent> context;
    std::shared_ptr<Vexlo::Keno::KenoController> clock;
    // Declared before huds, so it is destroyed after the fixture's own pointers to the fakes that
    // write into it by reference.
    std::vector<std::string> calls;
    std::vector<std::function<void()>> playIns;
    std::vector<std::shared_ptr<FakeHud>> huds;
};

TEST_F(AppContentHudBusTest, TheFirstMessageCreatesTheHudAndActsOncePlayedInLaterOnesActAtOnce) {
    EXPECT_TRUE(Send("SHOW_KENO_HUD_SUBMISSION_BAR", std::string("Entering")));
    // Only the creation is recorded so far; the bar text waits for the play-in callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"created with 2"}));
    // While the new HUD plays in it is already the HUD: a second message acts on it at once.
    EXPECT_TRUE(Send("SHOW_KENO_HUD_PROGRESS_BAR"));
    ASSERT_EQ(playIns.size(), 1u);
    // Releases the waiting action of the first message. The second message has already acted, so
    // "bar Entering" comes after "progress 2" in the list below.
    playIns[0]();
    EXPECT_TRUE(Send("HIDE_KENO_HUD_SUBMISSION_BAR"));
    EXPECT_TRUE(Send("RESET_KENO_HUD_PROGRESS_BAR"));
    EXPECT_TRUE(Send("SHOW_KENO_HUD_CONTEST_ENTRIES", Make<SubmitKenoCardSRVO>()));
    EXPECT_EQ(calls, (std::vector<std::string>{"created with 2", "progress 2", "bar Entering", "hide bar",
                                               "reset", "entries"}));
    EXPECT_EQ(huds.size(), 1u);
}

TEST_F(AppContentHudBusTest, HidingBeforeAnyHudIsHandledAndAClosedHudIsMadeAgain) {
    // Hiding needs no HUD: the message counts as handled and the shower is not called, since a
    // creation would have left "created with 2" in the list.
    EXPECT_TRUE(Send("HIDE_KENO_HUD_SUBMISSION_BAR"));
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(Send("RESET_KENO_HUD_PROGRESS_BAR"));
    playIns.at(0)();
    // A disposed HUD counts as no HUD, so the next hide message records nothing and the reset
    // after it creates a second one.
    huds[0]->Dispose();
    calls.clear();
    EXPECT_TRUE(Send("HIDE_KENO_HUD_SUBMISSION_BAR"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Send("RESET_KENO_HUD_PROGRESS_BAR"));
    ASSERT_EQ(huds.size(), 2u);
    // The second HUD came with a callback of its own, hence index 1; running it releases the reset
    // that caused the creation.
    playIns.at(1)();
    EXPECT_EQ(calls, (std::vector<std::string>{"created with 2", "reset"}));
}

TEST_F(AppContentHudBusTest, OtherMessagesAreLeftToOtherClientsAndWrongDataIsRefused) {
    EXPECT_FALSE(context->ReceiveMessage("SHOW_KENO_PRE_DRAW_VIEW", {}));
    EXPECT_FALSE(context->ReceiveMessage("", {}));
    // A number where text is needed, and below it text where a card response is needed. Both throw
    // before a HUD is created, as the empty list confirms.
    EXPECT_THROW(context->ReceiveMessage("SHOW_KENO_HUD_SUBMISSION_BAR", 7), std::invalid_argument);
    EXPECT_THROW(context->ReceiveMessage("SHOW_KENO_HUD_CONTEST_ENTRIES", std::string("x")),
                 std::invalid_argument);
    EXPECT_TRUE(calls.empty());

    // What the context sends reaches the bus's other clients, not the context itself.
    auto other = Make<BaseMediatorClient>();
    std::vector<std::string> heard;
    other->AddMessageHandler("SHOW_KENO_HUD_PROGRESS_BAR", [&](const MessageData&) {
        heard.push_back("other");
        return true;
    });
    context->HUDMediator()->Register(other);
    // True comes from the other client. The context has a handler for the same name, but as the
    // sender it is passed over, so no HUD is created.
    EXPECT_TRUE(context->SendMessage(*context->HUDMediator(), "SHOW_KENO_HUD_PROGRESS_BAR", {}));
    EXPECT_EQ(heard, std::vector<std::string>{"other"});
    EXPECT_TRUE(calls.empty());
    // Empty message data appears as "null" in the log line.
    EXPECT_TRUE(Engine::Log::Contains("SendMessage: SHOW_KENO_HUD_PROGRESS_BAR, null"));
    context->HUDMediator()->Unregister(other.get());
    other->Dispose();
}

TEST_F(AppContentHudBusTest, AHudThatPlaysInAtOnceStillGetsTheAction) {
    AppContent::SetKenoHudShower(
        [this](const std::vector<std::shared_ptr<ProgressBarElementVO>>&, std::function<void()> onPlayedIn) {
            huds.push_back(Make<FakeHud>(calls));
            // Runs before the shower has returned, when the context cannot have received the new
            // HUD yet. The action therefore has to wait for both the callback and the returned
            // HUD, or "bar Now" would be lost.
            onPlayedIn();
            return huds.back();
        });
    EXPECT_TRUE(Send("SHOW_KENO_HUD_SUBMISSION_BAR", std::string("Now")));
    EXPECT_TRUE(Send("RESET_KENO_HUD_PROGRESS_BAR"));
    EXPECT_EQ(calls, (std::vector<std::string>{"bar Now", "reset"}));
    EXPECT_EQ(huds.size(), 1u);
}

TEST_F(AppContentHudBusTest, WithoutTheHudScreenAMessageIsHandledAndShowsNothing) {
    // With no shower there is nothing to create the HUD with; the message still returns true and
    // leaves a log line.
    AppContent::SetKenoHudShower(nullptr);
    EXPECT_TRUE(Send("SHOW_KENO_HUD_PROGRESS_BAR"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Engine::Log::Contains("the keno HUD screen is not available"));
}

}  // namespace
