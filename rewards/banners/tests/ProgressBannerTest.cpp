/*
 * Plays the unlock-progress banner for several previous, current and maximum values and checks its
 * texts, its dividers and the timing of its two strips. Watch steps a banner frame by frame and
 * records when each strip was active, how high it stood and when the banner closed; the first test
 * compares that record with its table. The second test follows the progress strip alone through
 * slide-in, slider, pause and slide-out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lobby/records/UnlockProgressVO.h"
#include "rewards/banners/ViewLottoProgressContent.h"
#include "rewards/banners/ViewLottoProgressController.h"
#include "rewards/banners/ViewLottoProgressInitData.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::Data::UnlockProgressVO;
using Vexlo::Lotto::Notification::ViewLottoProgressController;
using Vexlo::Lotto::Notification::ViewLottoProgressInitData;

constexpr char GROUP[] = "UGUI UPPER PROMPT";
// Where the layout puts both strips.
constexpr float REST_Y = -10.0f;
// Watch turns its frame count into seconds with this, so it has to match the step that Frames(1)
// makes.
constexpr float FRAME = 1.0f / 60;

// What one run of the banner showed, sampled every frame.
struct Seen {
    // -1 stands for never active. 0 would not do, as a strip can be active from the first sample
    // at 0 s.
    float progressFrom = -1, progressUntil = -1;  // seconds the progress strip was active
    float completeFrom = -1, completeUntil = -1;
    // Starts far below the strips' positions, so the first active sample replaces it.
    float progressTopY = -1e9f, completeTopY = -1e9f;
    // Stays -1 when the banner has not played out within Watch's limit, which then fails the
    // closing-time check.
    float closedAt = -1;
};

class ProgressBannerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
    }
    // The slider starts at previous and moves to value, so (2, 3, 5) goes from 2 to 3 on a scale
    // of 5.
    static std::shared_ptr<UnlockProgressVO> Progress(int32_t previous, int32_t value, int32_t max) {
        auto progress = Make<UnlockProgressVO>("PowerNumber", value, max);
        progress->SetPreviousValue(previous);
        return progress;
    }
    // The banner is told to show itself instead of being handed to the manager by the test; it is
    // still found and cleared under GROUP.
    std::shared_ptr<ViewLottoProgressController> Show(const std::shared_ptr<UnlockProgressVO>& progress) {
        auto banner = Make<ViewLottoProgressController>(Make<ViewLottoProgressInitData>(progress));
        banner->Show();
        WaitLoaded(banner);
        return banner;
    }
    // Frames until the banner has played out (at most 10 s).
    static Seen Watch(const std::shared_ptr<ViewLottoProgressController>& banner) {
        Seen seen;
        bool out = false;
        banner->OnPlayOutComplete().Add([&] { out = true; });
        const auto ui = banner->Content();
        const auto note = [](const std::shared_ptr<Engine::UI::RectTransform>& strip, float t, float& from,
                             float& until, float& top) {
            // An inactive strip leaves the record alone, so from and until hold its first and last
            // active samples.
            if (!strip->sceneObject()->activeSelf()) return;
            if (from < 0) from = t;
            until = t;
            top = std::max(top, strip->anchoredPosition().y);
        };
        for (int i = 0; i < 600 && !out; ++i) {
            const float t = static_cast<float>(i) * FRAME;
            // Sampled before the step, so t is the time of the state noted; a close that happens
            // during the step is dated one frame later.
            note(ui->m_ProgressContainer, t, seen.progressFrom, seen.progressUntil, seen.progressTopY);
            note(ui->m_CompleteContainer, t, seen.completeFrom, seen.completeUntil, seen.completeTopY);
            Frames(1);
            if (out) seen.closedAt = t + FRAME;
        }
        return seen;
    }
};

TEST_F(ProgressBannerTest, TheStripsPlayInTurnAndTheBannerClosesByItself) {
    struct Case {
        const char* name;
        int32_t previous, value, max;
        const char* label;
        size_t dividers;
        bool progressStrip, completeStrip;
        float closesAt;  // the strips' time plus the 1 s of the final hide
    };
    // The label counts max - value: 5 - 3 = 2, and 1010 - 10 gives 1,000 with its separator.
    // Dividers number max - 1, so 4 for a maximum of 5, and none for 1 or 0. The progress strip is
    // left out when previous has already reached max (5 of 5, 0 of 0), the complete strip while
    // value is below max. Each strip takes 3 s and the final hide 1 s: one strip closes at 4 s,
    // both at 7 s.
    const Case cases[] = {
        {"two more games", 2, 3, 5, "PLAY <#2fc94b>2</color> MORE GAMES TO UNLOCK THE $10,000 BONUS GAME!", 4,
         true, false, 4.0f},
        {"the last game", 4, 5, 5, "PLAY <#2fc94b>0</color> MORE GAMES TO UNLOCK THE $10,000 BONUS GAME!", 4,
         true, true, 7.0f},
        {"unlocked before", 5, 5, 5, nullptr, 4, false, true, 4.0f},
        {"a single game", 0, 0, 1, "PLAY <#2fc94b>1</color> MORE GAMES TO UNLOCK THE $10,000 BONUS GAME!", 0,
         true, false, 4.0f},
        {"no games", 0, 0, 0, nullptr, 0, false, true, 4.0f},
        {"thousands", 0, 10, 1010, "PLAY <#2fc94b>1,000</color> MORE GAMES TO UNLOCK THE $10,000 BONUS GAME!",
         1009, true, false, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto banner = Show(Progress(c.previous, c.value, c.max));
        auto ui = banner->Content();
        ASSERT_TRUE(ui);
        // A null label marks the cases without a progress strip, whose text is not checked.
        if (c.label) {
            EXPECT_EQ(ui->m_ProgressLbl->text(), c.label);
        }
        EXPECT_EQ(ui->m_CompleteLbl->text(),
                  "YOU'VE UNLOCKED THE $10,000 POWER NUMBER <#2fc94b>BONUS GAME!</color>");
        EXPECT_EQ(ui->m_Divider->parent()->childCount(), c.dividers + 1) << "the template and its copies";
        EXPECT_FLOAT_EQ(ui->m_ProgressSlider->maxValue(), static_cast<float>(c.max));
        // Before the play the slider still stands at the previous value; the new one is checked
        // after Watch.
        EXPECT_FLOAT_EQ(ui->m_ProgressSlider->value(), static_cast<float>(c.previous));
        if (c.dividers > 100) {
            // A thousand segments are for the label's sake; the play is the same as above.
            Manager()->Clear(GROUP);
            Advance(2);
            EXPECT_TRUE(banner->IsDisposed());
            continue;
        }

        const Seen seen = Watch(banner);
        EXPECT_EQ(seen.progressFrom >= 0, c.progressStrip);
        EXPECT_EQ(seen.completeFrom >= 0, c.completeStrip);
        if (c.progressStrip) {
            // Slide-in 0.5 s, slider 0.5 s, pause 1.5 s and slide-out 0.5 s add up to 3 s.
            EXPECT_NEAR(seen.progressUntil - seen.progressFrom, 3.0f, 2 * FRAME) << "in, slider, 1.5 s, out";
            EXPECT_FLOAT_EQ(seen.progressTopY, 120) << "it comes from above";
            EXPECT_FLOAT_EQ(ui->m_ProgressSlider->value(), static_cast<float>(c.value));
        }
        if (c.completeStrip) {
            // With no slider to move, this strip rests for 2 s between two slides of 0.5 s, which
            // is 3 s again.
            EXPECT_NEAR(seen.completeUntil - seen.completeFrom, 3.0f, 2 * FRAME) << "in, 2 s, out";
            EXPECT_FLOAT_EQ(seen.completeTopY, 120);
            if (c.progressStrip) {
                EXPECT_GE(seen.completeFrom, seen.progressUntil) << "after the progress strip";
            }
        }
        EXPECT_NEAR(seen.closedAt, c.closesAt, 3 * FRAME);
        Frames(2);
        EXPECT_TRUE(banner->IsDisposed());
        EXPECT_EQ(Active(GROUP), nullptr);
    }
}

TEST_F(ProgressBannerTest, TheStripRestsInItsLaidOutPlaceBetweenItsSlides) {
    auto banner = Show(Progress(2, 3, 5));
    auto ui = banner->Content();
    // A frame of its own starts the play, so the steps below count from the beginning of the
    // slide.
    Frames(1, 0);
    Advance(0.5);
    EXPECT_FLOAT_EQ(ui->m_ProgressContainer->anchoredPosition().y, REST_Y);
    // Half of the slider's 0.5 s, so its value lies between 2 and 3.
    Advance(0.25);
    EXPECT_GT(ui->m_ProgressSlider->value(), 2.0f);
    EXPECT_LT(ui->m_ProgressSlider->value(), 3.0f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(ui->m_ProgressSlider->value(), 3.0f);
    // 1.4 s into the 1.5 s pause the strip has not moved; the 0.3 s after that put it 0.2 s into
    // its way back up.
    Advance(1.4);
    EXPECT_FLOAT_EQ(ui->m_ProgressContainer->anchoredPosition().y, REST_Y) << "the 1.5 s pause";
    Advance(0.3);
    EXPECT_GT(ui->m_ProgressContainer->anchoredPosition().y, REST_Y);
    // Reaches 4.7 s, past the 4 s at which a banner with one strip closes.
    Advance(2);
    EXPECT_TRUE(banner->IsDisposed());
}

}  // namespace
