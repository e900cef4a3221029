/*
 * Opens the keno HUD and the token HUD on their layouts and reads positions, colours and counts at
 * chosen moments of their animations. The fixture supplies a test clock and a listener that counts
 * the completion messages on the HUD bus. Time moves through Advance and Frames, so the
 * expectations depend on the sum of all steps before them, and changing one step shifts every
 * later reading in that test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/card/tests/KenoCardTestSupport.h"
#include "games/keno/hud/KenoProgressBarBadgeElement.h"
#include "games/keno/hud/KenoProgressBarHUDContent.h"
#include "games/keno/hud/KenoProgressBarHUDController.h"
#include "games/keno/hud/KenoProgressBarHUDInitData.h"
#include "games/keno/hud/KenoProgressBarProgressElement.h"
#include "games/keno/records/KenoContestEntryVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "games/lotto/hud/LottoHUDContent.h"
#include "games/lotto/hud/LottoHUDController.h"
#include "games/lotto/hud/LottoHUDInitData.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace {

using KenoCardTesting::TestKenoClock;
using Vexlo::Keno::KenoProgressBarBadgeElement;
using Vexlo::Keno::KenoProgressBarHUDController;
using Vexlo::Keno::KenoProgressBarHUDInitData;
using Vexlo::Keno::KenoProgressBarProgressElement;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::KenoContestEntryVO;
using Vexlo::Lotto::Data::ProgressBarElementVO;
using Vexlo::Lotto::Data::SubmitKenoCardSRVO;
using Vexlo::Lotto::UI::LottoHUDController;
using Vexlo::Lotto::UI::LottoHUDInitData;

using Elements = std::vector<std::shared_ptr<ProgressBarElementVO>>;

// Flag lists may be shorter than the types; missing flags count as false. Bar({"Card",
// "MiniPath"}, {true}) completes the card and leaves the mini path locked.
Elements Bar(const std::vector<std::string>& types, const std::vector<bool>& completed = {},
             const std::vector<bool>& unlocked = {}) {
    Elements out;
    for (size_t i = 0; i < types.size(); ++i) {
        auto e = Make<ProgressBarElementVO>();
        e->Type = types[i];
        e->IsCompleted = i < completed.size() && completed[i];
        e->IsUnlocked = i < unlocked.size() && unlocked[i];
        out.push_back(e);
    }
    return out;
}

// A name containing "Weekly Award" becomes an extra entry and other names a super prize. The
// stored number is the count the HUD shows before the new entries are added. No names gives an
// empty list, which is a different case from a null record.
std::shared_ptr<SubmitKenoCardSRVO> Entries(const std::vector<std::string>& names, int32_t stored) {
    auto data = Make<SubmitKenoCardSRVO>();
    data->ContestEntries.emplace();
    for (const auto& name : names) {
        auto entry = Make<KenoContestEntryVO>();
        entry->Name = name;
        entry->Count = 1;
        entry->Type = name.find("Weekly Award") != std::string::npos ? KenoContestEntryVO::TYPE_EXTRA_ENTRY
                                                                     : KenoContestEntryVO::TYPE_SUPER_PRIZE;
        data->ContestEntries->push_back(entry);
    }
    auto kept = Make<KenoContestEntryVO>();
    kept->Count = stored;
    data->StoredContestEntries.emplace();
    data->StoredContestEntries->push_back(kept);
    return data;
}

// The two HUDs on their packed layouts and the stepped clock; what the keno HUD says on the HUD
// bus is counted.
class KenoHudTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        AppContent::Instance()->Init();
        SignIn();
        auto& appData = AppContent::Instance()->AppData;
        // A fresh record after sign-in gives each test the same configuration. Weekly entries are
        // on by default, and a test that wants them off changes the flag before it opens the HUD.
        appData = Make<Vexlo::Lotto::Data::AppDataVO>();
        appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        appData->Config->ShouldShowWeeklyEntires = true;
        clock = Make<TestKenoClock>();
        listener = Make<Vexlo::Lotto::Mediator::BaseMediatorClient>();
        // The handlers capture the fixture, so TearDown has to unregister the listener before the
        // fixture goes away.
        listener->AddMessageHandler("KENO_HUD_PROGRESS_UPDATE_COMPLETE", [this](const auto&) {
            ++completions;
            return true;
        });
        listener->AddMessageHandler("SHOW_KENO_HUD_SUBMISSION_BAR_COMPLETE", [this](const auto&) {
            ++submissionBars;
            return true;
        });
        AppContent::Instance()->HUDMediator()->Register(listener);
    }
    void TearDown() override {
        AppContent::Instance()->HUDMediator()->Unregister(listener.get());
        listener->Dispose();
        clock->Dispose();
        ScreenTest::TearDown();
    }
    // The clock is set before Show, so the HUD already has it while it loads. One more frame runs
    // after loading, before a test reads anything.
    std::shared_ptr<KenoProgressBarHUDController> OpenKenoHud(const Elements& initial) {
        auto data = Make<KenoProgressBarHUDInitData>();
        data->InitialProgress = initial;
        auto hud = Make<KenoProgressBarHUDController>(data);
        hud->SetKenoController(clock);
        Manager()->Show(hud);
        WaitLoaded(hud);
        Frames(1);
        return hud;
    }
    std::shared_ptr<LottoHUDController> OpenTokenHud(bool kenoLogo) {
        auto hud = Make<LottoHUDController>(LottoHUDInitData(false, false, false, kenoLogo));
        Manager()->Show(hud);
        WaitLoaded(hud);
        return hud;
    }
    // The bar is hidden at -150 and fully shown at 0.
    static float BarY(const std::shared_ptr<KenoProgressBarHUDController>& hud) {
        return hud->Content()->BarVisuals->anchoredPosition().y;
    }
    static std::string Count(const std::shared_ptr<LottoHUDController>& hud) {
        return hud->Content()->TokenAmountLbl->text();
    }

    std::shared_ptr<TestKenoClock> clock;
    std::shared_ptr<Vexlo::Lotto::Mediator::BaseMediatorClient> listener;
    int completions = 0;
    int submissionBars = 0;
};

// The expected speeds fit a third of the remaining tokens per second with a floor of 300: 900 and
// 3,000 left give 300 and 1,000, while 600 left gives 300 rather than 200.
TEST_F(KenoHudTest, TheTokenHudCountsUpAtItsSpeedAndShowsADropAtOnce) {
    auto user = AppContent::Instance()->UserData();
    user->SetTokens(1000);
    auto hud = OpenTokenHud(true);
    EXPECT_TRUE(hud->Content()->KenoLogo->sceneObject()->activeSelf());
    EXPECT_EQ(Count(hud), "1,000");
    // Slides 100 in over half a second.
    EXPECT_FLOAT_EQ(hud->Content()->Visuals->anchoredPosition().y, 100);
    Advance(0.5);
    EXPECT_NEAR(hud->Content()->Visuals->anchoredPosition().y, 0, 0.01);

    user->SetTokens(1900);
    EXPECT_EQ(hud->RollupSpeed(), 300);
    Advance(1.0);
    EXPECT_NEAR(static_cast<double>(hud->CurrentTokens()), 1300, 10);
    // After 3.1 s at 300 a second the count could have covered 930, so the 900 are done.
    Advance(2.1);
    EXPECT_EQ(Count(hud), "1,900");
    EXPECT_FALSE(hud->IsCounting());

    user->SetTokens(4900);
    EXPECT_EQ(hud->RollupSpeed(), 1000) << "3,000 more take three seconds";
    // At 60 frames a second, 16 tokens a frame make 960 in a second: 1,900 + 960 = 2,860.
    Advance(1.0);
    // Each frame adds the whole tokens of its share: 16 of 16.67.
    EXPECT_NEAR(static_cast<double>(hud->CurrentTokens()), 2860, 20);
    Advance(2.2);
    EXPECT_EQ(Count(hud), "4,900");

    // A change mid-count restarts from the count shown, with the speed of what is left.
    user->SetTokens(10000);
    // 10,000 - 4,900 leaves 5,100, a third of which is 1,700.
    EXPECT_EQ(hud->RollupSpeed(), 1700);
    Advance(1.0);
    // Read while the count is still running, so the next target can be set exactly 600 above what
    // is shown.
    const uint64_t shown = hud->CurrentTokens();
    EXPECT_GT(shown, 6400u);
    user->SetTokens(shown + 600);
    EXPECT_EQ(hud->RollupSpeed(), 300);
    EXPECT_EQ(hud->CurrentTokens(), shown);
    Advance(1.0);
    // 300 a second is exactly 5 a frame, so no fraction is lost and the tolerance can be small.
    EXPECT_NEAR(static_cast<double>(hud->CurrentTokens()), static_cast<double>(shown + 300), 5);
    // A drop shows on the next frame.
    user->SetTokens(3000);
    Frames(1);
    EXPECT_EQ(Count(hud), "3,000");
    user->SetTokensCreditTotal(99);
    Frames(1);
    EXPECT_EQ(Count(hud), "3,000") << "other properties leave the count";

    hud->RemoveHUD();
    // Halfway through the slide out the panel must have moved; by 0.55 s the HUD must be gone.
    Advance(0.25);
    EXPECT_GT(hud->Content()->Visuals->anchoredPosition().y, 10);
    Advance(0.3);
    EXPECT_TRUE(hud->IsDisposed());

    auto plain = OpenTokenHud(false);
    EXPECT_FALSE(plain->Content()->KenoLogo->sceneObject()->activeSelf());
}

// Follows one update from the hidden bar to the completion message, with only the first card
// changing.
TEST_F(KenoHudTest, TheProgressBarNumbersItsItemsAndSlidesThroughAnUpdate) {
    auto hud = OpenKenoHud(Bar({"Card", "MiniPath", "Card", "MiniPath", "Card"}));
    EXPECT_FLOAT_EQ(BarY(hud), -150);
    EXPECT_FLOAT_EQ(hud->Content()->SubmissionVisuals->anchoredPosition().y, 75);
    ASSERT_EQ(hud->AllElements().size(), 5u);
    // A mini path carries the number of the card before it, so the number goes up only at a card.
    const std::vector<int32_t> numbers = {1, 1, 2, 2, 3};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(hud->AllElements()[i]->CardNumberValue(), numbers[i]);
    EXPECT_EQ(hud->AllElements()[2]->CardNumber->text(), "02");
    // The third item is card 2, which is index 1 for the clock.
    EXPECT_EQ(hud->AllElements()[2]->CardColor(), clock->GetKenoColorForCard(1));
    EXPECT_FALSE(hud->Content()->ProgressElement->SceneObject()->activeSelf());

    hud->ShowProgressBar(Bar({"Card", "MiniPath", "Card", "MiniPath", "Card"}, {true}));
    Advance(0.5);
    EXPECT_NEAR(BarY(hud), 0, 0.01);
    EXPECT_TRUE(hud->IsUpdatingProgress());
    // Now at 1.3 s: the slide took 0.5 s and the check mark's pop 0.7 s, so the pause has begun.
    Advance(0.8);
    EXPECT_EQ(hud->AllElements()[0]->CurrentState(),
              KenoProgressBarProgressElement::CardElementState::Complete);
    // Items, then a second's pause, a second's delay and half a second out.
    Advance(2.0);
    // This is 3.3 s in. The parts add up to 0.5 + 0.7 + 1 + 1 + 0.5 = 3.7 s, so the bar is still
    // sliding out here and the message has not been sent; the next reading, at 4.1 s, is past the
    // end.
    EXPECT_EQ(completions, 0);
    Advance(0.8);
    EXPECT_NEAR(BarY(hud), -150, 0.01);
    EXPECT_FALSE(hud->IsUpdatingProgress());
    EXPECT_EQ(completions, 1);
    Advance(2.0);
    EXPECT_EQ(completions, 1) << "once";
}

// Two of the four records have no item to go to. The mismatch is logged, and the update must still
// finish, because whoever waits on the bus needs its message.
TEST_F(KenoHudTest, AListLongerThanTheBarStillEndsHiddenWithTheCompletion) {
    auto hud = OpenKenoHud(Bar({"Card", "MiniPath"}));
    hud->ShowProgressBar(Bar({"Card", "MiniPath", "Card", "MiniPath"}, {true, false, true}));
    Advance(6.0);
    EXPECT_TRUE(Engine::Log::Contains("4 progress elements for 2 items"));
    EXPECT_NEAR(BarY(hud), -150, 0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(KenoHudTest, TheSingleWeeklyEntryFliesToTheCounter) {
    // With the clock at index 1 the counter takes that card's colour, while the badge takes the
    // colour of index 0, the card before.
    clock->cardIndex = 1;
    auto hud = OpenKenoHud(Bar({"Card"}));
    EXPECT_TRUE(hud->Content()->DailyEntriesContainer->sceneObject()->activeSelf());
    // The stored 7 shows first and becomes 8 only when the badge arrives.
    hud->ShowContestEntrySubmissions(Entries({"Weekly Award"}, 7));
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->text(), "07");
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->color(), clock->GetKenoColorForCard(1));
    ASSERT_EQ(hud->ContestEntries().size(), 1u);
    const auto badge = hud->ContestEntries().front();
    EXPECT_EQ(badge->BadgeType(), "Weekly Award");
    EXPECT_EQ(badge->Filler->color(), clock->GetKenoColorForCard(0));
    EXPECT_TRUE(hud->Content()->Background->sceneObject()->activeSelf());
    Advance(0.75);
    EXPECT_NEAR(badge->transform()->localScale().x, 1, 0.01) << "scaled in by 0.75 s";
    EXPECT_NEAR(badge->Filler->fillAmount(), 0, 0.01);
    Advance(0.75);
    EXPECT_NEAR(badge->Filler->fillAmount(), 0.5, 0.01) << "filled by 1.5 s";
    // The next readings fall on both sides of each moment: 2.6 and 2.7 s around the count at 2.65,
    // then 2.8 and 2.9 s around the end of the punch at 2.85.
    Advance(1.1);
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->text(), "07") << "2.6 s";
    Advance(0.1);
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->text(), "08") << "counted at 2.65 s";
    EXPECT_EQ(completions, 0);
    Advance(0.1);
    EXPECT_NEAR(badge->transform()->localScale().x, 0, 0.01) << "gone by 2.75 s";
    EXPECT_EQ(completions, 0) << "the counter's punch runs to 2.85 s";
    Advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(hud->IsUpdatingContestEntries());
}

// The weekly entry gets no badge but keeps its place in the timing, so the contest badge does not
// move up.
TEST_F(KenoHudTest, WithWeeklyEntriesOffOnlyContestBadgesShowInTheirSlots) {
    AppContent::Instance()->AppData->Config->ShouldShowWeeklyEntires = false;
    auto hud = OpenKenoHud(Bar({"Card"}));
    EXPECT_FALSE(hud->Content()->DailyEntriesContainer->sceneObject()->activeSelf());
    hud->ShowContestEntrySubmissions(Entries({"Weekly Award", "Grand Contest"}, 3));
    ASSERT_EQ(hud->ContestEntries().size(), 1u) << "no weekly badge";
    const auto badge = hud->ContestEntries().front();
    EXPECT_EQ(badge->BadgeType(), "Contest");
    Advance(1.4);
    EXPECT_NEAR(badge->transform()->localScale().x, 0, 0.01) << "its intro waits for the weekly entry's slot";
    // At 2.15 s in all, the contest badge must be well into its intro.
    Advance(0.75);
    EXPECT_GT(badge->transform()->localScale().x, 0.5);
    Advance(5);
    EXPECT_EQ(completions, 1);
}

// A null record and an empty list are answered differently: the first during the call, without a
// frame passing, the second only once the running progress update is over.
TEST_F(KenoHudTest, NoDataAnswersAtOnceAndAnEmptyListAfterTheProgressUpdate) {
    auto hud = OpenKenoHud(Bar({"Card"}));
    hud->ShowContestEntrySubmissions(nullptr);
    EXPECT_EQ(completions, 1);
    // The card stays locked, so its part is empty and the update takes 0.5 + 1 + 1 + 0.5 = 3 s,
    // well inside the 4 s waited below.
    hud->ShowProgressBar(Bar({"Card"}));
    hud->ShowContestEntrySubmissions(Entries({}, 0));
    Frames(2);
    EXPECT_EQ(completions, 1) << "waits for the progress update";
    EXPECT_FALSE(hud->Content()->Background->sceneObject()->activeSelf());
    Advance(4);
    // One message answers both the progress update and the empty list, so the count goes from 1 to
    // 2, not 3.
    EXPECT_EQ(completions, 2);
}

// The hide comes before the bar has moved at all, and it must be remembered rather than cut the
// slide-in short.
TEST_F(KenoHudTest, TheSubmissionBarSlidesInAndAHideMeanwhileWaitsForIt) {
    auto hud = OpenKenoHud(Bar({"Card"}));
    hud->ShowSubmissionBar("Submitting...");
    hud->HideSubmissionBar();
    EXPECT_EQ(hud->Content()->SubmissionLbl->text(), "Submitting...");
    Advance(0.5);
    EXPECT_NEAR(hud->Content()->SubmissionVisuals->anchoredPosition().y, 0, 0.01);
    EXPECT_EQ(submissionBars, 1);
    // At 1.5 s the bar still rests at 0. It is back at 75 by 2 s, so the 0.5 s slide out begins
    // about a second after the bar came in.
    Advance(1.0);
    EXPECT_NEAR(hud->Content()->SubmissionVisuals->anchoredPosition().y, 0, 0.01);
    Advance(0.5);
    EXPECT_NEAR(hud->Content()->SubmissionVisuals->anchoredPosition().y, 75, 0.01);
}

TEST_F(KenoHudTest, MiniPathDotsBlinkInTurnAndStopWhenTheBarHides) {
    auto hud = OpenKenoHud(Bar({"Card", "MiniPath"}));
    const auto item = hud->AllElements()[1];
    const auto& dots = item->MiniPathDots;
    ASSERT_EQ(dots.size(), 5u);
    // The whole list is built so that the flags line up with the types; index 1 picks the unlocked
    // mini path.
    auto sequence = item->SetCurrentState(Bar({"Card", "MiniPath"}, {}, {false, true})[1]);
    // The duration ends with the callback that starts the last dot. The blinking itself is not
    // part of the sequence.
    EXPECT_NEAR(sequence->fullDuration(), 1.5, 0.001) << "dots start at 0.5, 0.6, 0.8, 1.1, 1.5 s";
    std::vector<float> starts = {0.5f, 0.6f, 0.8f, 1.1f, 1.5f};
    float at = 0;
    for (size_t i = 0; i < 5; ++i) {
        // Each reading comes 0.05 s after a dot's start, so 0.55, 0.65, 0.85, 1.15 and 1.55 s.
        // That is inside its first 0.25 s fade, when its colour has surely left the disabled one.
        // Earlier dots are not checked again, as a blink passes through the disabled colour every
        // half second.
        Advance(starts[i] - at + 0.05);
        at = starts[i] + 0.05f;
        EXPECT_NE(dots[i]->color(), item->DisabledDotColor) << i << " blinks";
        if (i + 1 < 5) {
            EXPECT_EQ(dots[i + 1]->color(), item->DisabledDotColor) << i + 1 << " waits";
        }
    }
    // The same card state again gives nothing to play.
    const auto card = hud->AllElements()[0];
    // A new card already counts as Locked, so a locked record brings no change and the sequence
    // has no items.
    EXPECT_EQ(card->SetCurrentState(Bar({"Card"})[0])->itemCount(), 0u);
    hud->ShowProgressBar(Bar({"Card", "MiniPath"}, {}, {false, true}));
    // The update needs about 4.5 s: 0.5 in, 1.5 for the dots, 1 pause, 1 delay and 0.5 out.
    Advance(6);
    for (const auto& dot : dots)
        EXPECT_EQ(dot->color(), item->DisabledDotColor) << "stopped as the bar hid";
    // One reading could catch a live blink just as it passes the disabled colour. A second one 0.3
    // s later, which is not a full 0.5 s cycle, would show it.
    Advance(0.3);
    for (const auto& dot : dots)
        EXPECT_EQ(dot->color(), item->DisabledDotColor);
}

// No HUD is opened here: the bus message alone must make the app context create one, load it and
// pass the message on.
TEST_F(KenoHudTest, TheAppContextShowsThisHudForTheHudBus) {
    AppContent::Instance()->HUDMediator()->DistributeMessage("SHOW_KENO_HUD_CONTEST_ENTRIES",
                                                             std::shared_ptr<SubmitKenoCardSRVO>());
    std::shared_ptr<KenoProgressBarHUDController> hud;
    // The HUD appears only after loading, so the test polls until its content exists. The lambda
    // captures the pointer by reference, which leaves the found HUD available for the checks
    // below.
    WaitUntil([&] {
        hud = std::dynamic_pointer_cast<KenoProgressBarHUDController>(Active("UGUI KENO HUD"));
        return hud && hud->Content();
    });
    ASSERT_TRUE(hud) << "the HUD is the app context's default";
    Frames(2);
    EXPECT_EQ(completions, 1) << "the null record is answered at once";
}

}  // namespace
