/*
 * Runs the lobby tile overlays on the engine's clock and checks the texts, visibility and
 * lifetimes that result. The base fixture starts the time at a fixed moment and installs the
 * default copy, and its helpers build bare objects whose component references are filled in by
 * hand before the component is started. Most tests then move time on with Advance or Frames and
 * read the labels, angles or alpha. Labels begin with a known filler text, so one that was never
 * written can be told from one that was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/core/Subscriber.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/DateTime.h"
#include "framework/system/TimeSpan.h"
#include "games/lotto/widgets/JackpotCounterComponent.h"
#include "games/lotto/widgets/PowerNumberComponent.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/tiles/CountdownTimerComponent.h"
#include "lobby/tiles/SidebarProgressBarComponent.h"
#include "lobby/tiles/TileTextComponent.h"
#include "lobby/tiles/TileTimerText.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace {

using Engine::SceneObject;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Tarsil::System::TimeSpan;
using Vexlo::Lotto::AppLobby::SidebarProgressBarComponent;
using Vexlo::Lotto::AppLobby::Components::CountdownTimerComponent;
using Vexlo::Lotto::AppLobby::Components::FormatTimeLeft;
using Vexlo::Lotto::AppLobby::Components::TileTextComponent;
using Vexlo::Lotto::Cards::JackpotCounterComponent;
using Vexlo::Lotto::Cards::PowerNumberComponent;
using Vexlo::Lotto::Data::AppLobbyTileDataVO;
using Vexlo::Lotto::Data::UnlockProgressVO;

// Parts may be negative: HMS(0, 0, -5) is a span of minus five seconds, and HMS(-1, 0, 0) puts a
// window's start an hour ahead.
TimeSpan HMS(int h, int m, int s) {
    return TimeSpan::FromSeconds(h * 3600.0 + m * 60.0 + s);
}
// Half a second more, so the whole seconds shown do not hang on the frame the clock stands at.
TimeSpan HMSAndAHalf(int h, int m, int s) {
    // With 02:03:05.5 left, one second later about 02:03:04.5 remains, which reads 02:03:04 even
    // if the clock is a few frames off.
    return TimeSpan::FromSeconds(h * 3600.0 + m * 60.0 + s + 0.5);
}

TEST(TileTimerText, ShowsHoursMinutesAndSecondsWithHoursInFull) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // Hours run past 24 instead of turning into days, a negative span reads as zero, and fractions
    // are cut, not rounded: 59.9 s gives 59.
    const Case cases[] = {
        {HMS(2, 3, 4), "02:03:04"},  {HMS(26, 5, 9), "26:05:09"},   {HMS(0, 0, 0), "00:00:00"},
        {HMS(0, 0, -5), "00:00:00"}, {HMS(100, 0, 0), "100:00:00"}, {TimeSpan::FromSeconds(59.9), "00:00:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTimeLeft(c.left), c.text) << c.text;
}

class TileOverlaysTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // UtcNow() now starts at START and moves with the engine's time, so Advance() also
        // shortens the time a window has left.
        DateTime::FollowEngineClockFrom(START);
        auto app = Vexlo::Lotto::AppContent::Instance();
        // The manager has to be in place first, because the next line fills it with the copy that
        // the components' texts are built from.
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
    }
    // Without a parent the object is created with a null parent transform.
    static std::shared_ptr<SceneObject> Object(const std::string& name,
                                               const std::shared_ptr<SceneObject>& parent = nullptr) {
        return SceneObject::CreateWithTransform<RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    static std::shared_ptr<Label> LabelUnder(const std::shared_ptr<SceneObject>& parent,
                                             const std::string& name) {
        auto label = Object(name, parent)->AddComponent<Label>();
        // A marker that no component writes: reading it back later proves that the label was left
        // alone.
        label->SetText("layout text");
        return label;
    }
    // Both times are taken from the current simulated time, so build the window right before use.
    // A negative sinceStart gives a window that has not opened yet.
    static std::shared_ptr<AppLobbyTileDataVO> Window(TimeSpan sinceStart, TimeSpan untilEnd) {
        auto tile = Make<AppLobbyTileDataVO>();
        tile->StartTime = DateTime::UtcNow() - sinceStart;
        tile->EndTime = DateTime::UtcNow() + untilEnd;
        return tile;
    }
    struct Countdown {
        std::shared_ptr<CountdownTimerComponent> component;
        std::shared_ptr<Label> small, large;
    };
    // Wires both overlays, each with its own label, before Init, then runs one frame so that the
    // countdown has started when the caller gets it.
    Countdown MakeCountdown(const std::shared_ptr<AppLobbyTileDataVO>& data, bool large) {
        auto root = Object("CountdownTimerComponent");
        Countdown c;
        c.component = root->AddComponent<CountdownTimerComponent>();
        c.component->m_SmallTimerOverlay = Object("Small", root);
        c.component->m_LargeTimerOverlay = Object("Large", root);
        c.small = c.component->m_SmallTimerLabel = LabelUnder(c.component->m_SmallTimerOverlay, "Label");
        c.large = c.component->m_LargeTimerLabel = LabelUnder(c.component->m_LargeTimerOverlay, "Label");
        c.component->Init(data, large);
        Frames(1);
        return c;
    }

    // Noon UTC on a winter day. As a member it is set before SetUp() runs, which needs it.
    const DateTime START{2026, 1, 15, 12, 0, 0, DateTimeKind::Utc};
};

TEST_F(TileOverlaysTest, TheCountdownTicksDownOnTheOverlayItWasGiven) {
    // Both sizes run through the same steps; only the overlay expected to be active and written
    // changes.
    for (const bool large : {false, true}) {
        auto c = MakeCountdown(Window(HMS(1, 0, 0), HMSAndAHalf(2, 3, 5)), large);
        EXPECT_EQ(c.component->m_LargeTimerOverlay->activeSelf(), large);
        EXPECT_EQ(c.component->m_SmallTimerOverlay->activeSelf(), !large);
        const auto& shown = large ? c.large : c.small;
        const auto& hidden = large ? c.small : c.large;
        Advance(1.0);
        EXPECT_EQ(shown->text(), "02:03:04");
        Advance(1.0);
        EXPECT_EQ(shown->text(), "02:03:03");
        // The countdown writes to the chosen label only, not to both with one of them hidden.
        EXPECT_EQ(hidden->text(), "layout text");
        // Ends this countdown before the next pass builds its own.
        c.component->Dispose();
    }
}

TEST_F(TileOverlaysTest, ACountdownOfMoreThanADayShowsTotalHours) {
    // 26:05:10.5 less one second leaves 26:05:09.5, shown as 26 hours and not as a day and two
    // hours.
    auto c = MakeCountdown(Window(HMS(1, 0, 0), HMSAndAHalf(26, 5, 10)), true);
    Advance(1.0);
    EXPECT_EQ(c.large->text(), "26:05:09");
}

TEST_F(TileOverlaysTest, TheCountdownStopsOutsideItsWindow) {
    struct Case {
        const char* name;
        TimeSpan sinceStart, untilEnd;
        const char* last;
    };
    // The first window closes 1.5 s in, during the two-second wait; the second opens only in an
    // hour.
    const Case cases[] = {
        {"ended", HMS(1, 0, 0), TimeSpan::FromSeconds(1.5), "00:00:00"},
        // Its first update writes the label and stops: a second one would read 01:59:59.
        {"not started", HMS(-1, 0, 0), HMSAndAHalf(2, 0, 1), "02:00:00"},
    };
    for (const auto& c : cases) {
        auto countdown = MakeCountdown(Window(c.sinceStart, c.untilEnd), false);
        Advance(2.0);
        EXPECT_EQ(countdown.small->text(), c.last) << c.name;
        // Overwriting the label exposes any later update: a countdown still running would replace
        // this text within the next three seconds.
        countdown.small->SetText("stopped");
        Advance(3.0);
        EXPECT_EQ(countdown.small->text(), "stopped") << c.name;
        countdown.component->Dispose();
    }
}

TEST_F(TileOverlaysTest, TheHoursTextReadsInEasternTime) {
    struct Case {
        DateTime start, end;
        const char* text;
    };
    // Eastern time is UTC-5 in January and UTC-4 in July, so 18:00 UTC reads 1 PM in the first
    // case and 2 PM in the second. The third covers midnight and noon, which must read 12 AM and
    // 12 PM, not 0.
    const Case cases[] = {
        {{2026, 1, 15, 18, 0, 0, DateTimeKind::Utc},
         {2026, 1, 15, 21, 0, 0, DateTimeKind::Utc},
         "HURRY! Play From 1 PM - 4 PM, ET!"},
        {{2026, 7, 15, 18, 0, 0, DateTimeKind::Utc},
         {2026, 7, 15, 21, 0, 0, DateTimeKind::Utc},
         "HURRY! Play From 2 PM - 5 PM, ET!"},
        {{2026, 1, 15, 5, 0, 0, DateTimeKind::Utc},
         {2026, 1, 15, 17, 0, 0, DateTimeKind::Utc},
         "HURRY! Play From 12 AM - 12 PM, ET!"},
    };
    for (const auto& c : cases) {
        auto text = Object("TileTextComponent")->AddComponent<TileTextComponent>();
        text->m_TextLabel = LabelUnder(text->sceneObject(), "Label");
        text->Init(c.start, c.end);
        EXPECT_EQ(text->m_TextLabel->text(), c.text);
        text->SetPosition({0, -57});
        EXPECT_EQ(text->UIRectangle()->anchoredPosition(), (Engine::Vector2{0, -57}));
    }
}

TEST_F(TileOverlaysTest, TheJackpotCountsUpAfterTwoSecondsAndLandsOnTheExactAmount) {
    struct Case {
        int32_t jackpot;
        const char* halfway;
        const char* end;
    };
    // Halfway amounts are rounded to whole dollars: three quarters of 16,777,217 is 12,582,912.75
    // and shows as 12,582,913, while 1,610,612,735.25 shows as 1,610,612,735. 16,777,217 is 2^24 +
    // 1, the first whole number a float cannot hold.
    const Case cases[] = {
        {1250000, "$937,500.00", "$1,250,000.00"},
        // Past 2^24 a float would already read 2,147,483,648.
        {2147483647, "$1,610,612,735.00", "$2,147,483,647.00"},
        {16777217, "$12,582,913.00", "$16,777,217.00"},
        {0, "$0.00", "$0.00"},
    };
    for (const auto& c : cases) {
        auto counter = Object("JackpotCounterComponent")->AddComponent<JackpotCounterComponent>();
        counter->m_JackpotCounter = LabelUnder(counter->sceneObject(), "Label");
        counter->UpdateCounter(c.jackpot);
        // Just short of the two-second delay, so the label must still be untouched, for a jackpot
        // of 0 as well.
        Advance(1.9);
        EXPECT_EQ(counter->m_JackpotCounter->text(), "layout text") << c.jackpot;
        // Out-quad: half the time covers three quarters of the way.
        Advance(1.1);
        // At 3.0 s the count is one second into its two: 1 - (1 - 0.5)^2 = 0.75 of the amount.
        EXPECT_EQ(counter->m_JackpotCounter->text(), c.halfway) << c.jackpot;
        Advance(1.0);
        EXPECT_EQ(counter->m_JackpotCounter->text(), c.end) << c.jackpot;
        EXPECT_EQ(counter->StartingCurrentAmount(), c.jackpot);
        counter->Dispose();
    }
}

TEST_F(TileOverlaysTest, AReleasedJackpotCounterStopsCounting) {
    auto counter = Object("JackpotCounterComponent")->AddComponent<JackpotCounterComponent>();
    counter->m_JackpotCounter = LabelUnder(counter->sceneObject(), "Label");
    // Size and position set on the counter must arrive at the label's own rectangle, which is read
    // back below.
    counter->ResizeJackpotCounter({290, 40});
    counter->SetJackpotCounterPosition({5, -40});
    auto rect = std::dynamic_pointer_cast<RectTransform>(counter->m_JackpotCounter->transform());
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{290, 40}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{5, -40}));
    counter->UpdateCounter(5000);
    Advance(3.0);
    // A copy, taken midway through the count, so it can be compared with the label's text after
    // the release.
    const std::string shown = counter->m_JackpotCounter->text();
    EXPECT_NE(shown, "layout text");
    // Held here so that the label can still be read after Dispose(), whatever becomes of the
    // counter's own reference.
    auto label = counter->m_JackpotCounter;
    counter->Dispose();
    // Reaches 5 s, past the end of the count at 4 s; a count still running would have changed the
    // text by now.
    Advance(2.0);
    EXPECT_EQ(label->text(), shown);
}

TEST_F(TileOverlaysTest, ThePowerNumberShowsPlainDigits) {
    auto badge = Object("PowerNumberComponent")->AddComponent<PowerNumberComponent>();
    badge->m_PowerNumberLbl = LabelUnder(badge->sceneObject(), "Label");
    badge->m_PowerNumberOverlay = Object("Overlay", badge->sceneObject())->AddComponent<Engine::UI::Image>();
    badge->SetPowerNumber(12345);
    // No thousands separators, unlike the jackpot's amounts.
    EXPECT_EQ(badge->m_PowerNumberLbl->text(), "12345");
    badge->HidePowerNumber();
    EXPECT_FALSE(badge->m_PowerNumberOverlay->enabled());
    badge->ShowPowerNumber();
    EXPECT_TRUE(badge->m_PowerNumberOverlay->enabled());
}

class ProgressBarTest : public TileOverlaysTest {
protected:
    // The canvas group sits on the bar's own object, while the slider and the lock's top are
    // children of it.
    std::shared_ptr<SidebarProgressBarComponent> MakeBar() {
        auto bar = Object("SidebarProgressBarComponent")->AddComponent<SidebarProgressBarComponent>();
        bar->m_ProgressSlider = Object("Slider", bar->sceneObject())->AddComponent<Engine::UI::Slider>();
        bar->m_LockTop =
            std::dynamic_pointer_cast<RectTransform>(Object("LockTop", bar->sceneObject())->transform());
        bar->m_CanvasGroup = bar->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
        return bar;
    }
    // The message is the shared prefix followed by the tile's name, so a bar answers only to the
    // name in its own progress record.
    static void Issue(const std::string& name) {
        Tarsil::Util::Subscriber::Instance()->Issue(SidebarProgressBarComponent::UNLOCK_MESSAGE_PREFIX +
                                                    name);
    }
};

TEST_F(ProgressBarTest, AnUnlockAlreadyCelebratedTakesTheBarAwayAtOnce) {
    auto entry = Make<UnlockProgressVO>("Power Match", 5, 5);
    // Marks the unlock as already shown, which must happen before the bar gets the record; a full
    // 5 of 5 alone does not remove the bar.
    entry->MarkShowUnlockClean();
    auto bar = MakeBar();
    auto object = bar->sceneObject();
    bar->UpdateProgressBar(entry);
    Frames(1);
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(ProgressBarTest, TheBarShowsProgressAndOpensTheLockOnTheUnlockMessage) {
    struct Case {
        const char* name;
        int32_t value, max;
    };
    // The message opens the lock in both cases, even with the progress at 3 of 5.
    const Case cases[] = {{"locked", 3, 5}, {"unlocked, not celebrated yet", 5, 5}};
    for (const auto& c : cases) {
        auto bar = MakeBar();
        auto object = bar->sceneObject();
        bar->UpdateProgressBar(Make<UnlockProgressVO>("Power Match", c.value, c.max));
        EXPECT_FLOAT_EQ(bar->m_ProgressSlider->maxValue(), static_cast<float>(c.max)) << c.name;
        EXPECT_FLOAT_EQ(bar->m_ProgressSlider->value(), static_cast<float>(c.value)) << c.name;
        Advance(1.0);
        // ASSERT, not EXPECT: the steps below use the bar and make no sense once its object is
        // gone.
        ASSERT_FALSE(object->IsDestroyed()) << c.name;
        // Another tile's unlock must leave this bar in place.
        Issue("Other Tile");
        Advance(2.0);
        ASSERT_FALSE(object->IsDestroyed()) << c.name;

        // Time counts from here: the lock is still shut at 0.45 s, open at 1.1 s, the bar half
        // faded at 1.3 s and destroyed by 1.55 s.
        Issue("Power Match");
        Advance(0.45);
        EXPECT_NEAR(bar->m_LockTop->localEulerAngles().z, 0, 0.01) << c.name;
        Advance(0.65);  // 1.1 s: the shackle has turned open
        // A turn of -45 degrees, read back in the range 0 to 360.
        EXPECT_NEAR(bar->m_LockTop->localEulerAngles().z, 315, 0.01) << c.name;
        EXPECT_NEAR(bar->m_CanvasGroup->alpha(), 1, 0.01) << c.name;
        Advance(0.2);  // 1.3 s: fading
        EXPECT_GT(bar->m_CanvasGroup->alpha(), 0.2f) << c.name;
        EXPECT_LT(bar->m_CanvasGroup->alpha(), 0.8f) << c.name;
        Advance(0.25);  // 1.55 s: gone
        EXPECT_TRUE(object->IsDestroyed()) << c.name;
    }
}

}  // namespace
