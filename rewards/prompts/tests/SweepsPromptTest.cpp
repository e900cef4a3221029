/*
 * Opens the weekly sweeps prompt against a scripted server and checks what it shows, how it
 * animates and when it can be closed. The answer for the entries request is set before the prompt
 * opens, because loading the prompt sends that request. WaitForContent then runs until the layout
 * is there or the prompt has been disposed. From that point the tests advance time in steps
 * through the slide-in, the pop-in of the elements, the balloons and the slide-out. A tracking
 * recorder lives as long as each test and shows which events were sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/SweepsPromptContent.h"
#include "rewards/prompts/SweepsPromptController.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::UI::SweepsPromptController;

namespace {

// Used both to script answers and to count requests, so it must equal the address the prompt
// calls; otherwise the scripted answers would go unused.
constexpr const char* ENTRIES = "/api/1.0/keno/get-weekly-entries";

class SweepsPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the recorder goes before the base fixture is torn
        // down.
        tracking.reset();
        ScreenTest::TearDown();
    }
    std::shared_ptr<SweepsPromptController> Open() { return Manager()->Show(Make<SweepsPromptController>()); }
    static bool WaitForContent(const std::shared_ptr<SweepsPromptController>& prompt) {
        // Disposal ends the wait too, so a prompt that gives up on loading yields false without
        // waiting for a layout that cannot come.
        WaitUntil([&] { return prompt->Content() || prompt->IsDisposed(); });
        return prompt->Content() != nullptr;
    }
    static bool Shown(const std::shared_ptr<Engine::UI::Label>& label) {
        // Counts a label as shown only if its parents are active as well, so hiding a whole
        // container is noticed.
        return label->sceneObject()->activeInHierarchy();
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST_F(SweepsPromptTest, TheEntriesTheNextDrawingAndTheLastWinnerShowWithoutTheLoader) {
    // Entries in the thousands, the drawing of 15 June 2020.
    server->Http().ScriptNext(ENTRIES, Answer::Json(R"({"errorCode": 0, "errorDescription": "OK",
            "contestEntries": [{"name": "Weekly Sweeps", "count": 1234}],
            "winningName": "J.", "winningLocation": "TX", "drawingDate": 1592222400000})"));
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the entries load without the loader";
    ASSERT_EQ(server->Http().CountOn(ENTRIES), 1u);
    const auto& ui = *prompt->Content();
    EXPECT_EQ(ui.ContestNameLbl->text(), "Weekly Sweeps");
    EXPECT_EQ(ui.EntriesAmountLbl->text(), "1234") << "no separators";
    // The drawing date is in milliseconds since 1970 and falls on noon UTC of 15 June, so American
    // time zones give the same calendar day.
    EXPECT_EQ(ui.DrawDateLbl->text(), "06/15/20");
    EXPECT_EQ(ui.NextDrawLbl->text(), "NEXT DRAWING");
    EXPECT_EQ(ui.TotalEntriesLbl->text(), "TOTAL DAILY\n ENTRY");
    EXPECT_EQ(ui.NameLbl->text(), "J.");
    EXPECT_EQ(ui.StateLbl->text(), "TX");
    EXPECT_TRUE(Shown(ui.NameLbl));
    EXPECT_TRUE(Shown(ui.StateLbl));
    EXPECT_FALSE(Shown(ui.NoWinnerLbl));
    // Compares the whole list, so a second copy of the event or a stray one would fail as well.
    EXPECT_EQ(tracking->Events(), (std::vector<std::string>{"KENO_WEEKLY_ENTRIES"}));
    // The background particles render into a target of the screen's size that the raw image shows.
    const auto& target = prompt->BackgroundRenderTexture();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->width(), Engine::Screen::width());
    EXPECT_EQ(target->height(), Engine::Screen::height());
    EXPECT_EQ(target->depth(), 24);
    // The camera and the raw image must hold the very same target: one draws into it and the other
    // displays it. An equal-sized but separate texture would leave the picture blank.
    EXPECT_EQ(ui.BackgroundParticleCamera->targetTexture(), target);
    EXPECT_EQ(ui.BackgroundParticlesRawImage->texture(), target);
    EXPECT_EQ(ui.ParticlesContainer->parent(), ui.ParticleMaskContainer);
    for (const auto& element : ui.Elements)
        EXPECT_EQ(element->localScale(), (Engine::Vector3{0, 0, 0})) << "the elements pop in later";
    // The panel, the close button and the particles scale with the screen's aspect; the header and
    // the footer keep their distance from the middle.
    using Vexlo::Lotto::AspectRatioUtil;
    // Expected values come from the same helper for the current screen, so the checks do not
    // depend on one fixed resolution.
    EXPECT_EQ(ui.Visuals->localScale(), AspectRatioUtil::GetFullScale());
    EXPECT_EQ(ui.Close->localScale(), AspectRatioUtil::GetFullScale());
    // Header and footer use 88 and -88, mirrored about the middle, and share the same horizontal
    // position.
    EXPECT_FLOAT_EQ(ui.HeaderText->anchoredPosition().y, AspectRatioUtil::GetScaledScreenHeight(88, 0));
    EXPECT_FLOAT_EQ(ui.FooterText->anchoredPosition().y, AspectRatioUtil::GetScaledScreenHeight(-88, 0));
    EXPECT_FLOAT_EQ(ui.FooterText->anchoredPosition().x, ui.HeaderText->anchoredPosition().x);
}

TEST_F(SweepsPromptTest, WithoutAWinnerOnlyTheNoWinnerLabelShows) {
    // Selects a prepared answer by name, where the other tests write out the next answer in full.
    server->Http().SetCase(ENTRIES, "no-winner");
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    EXPECT_FALSE(Shown(ui.NameLbl));
    EXPECT_FALSE(Shown(ui.StateLbl));
    EXPECT_TRUE(Shown(ui.NoWinnerLbl));
}

TEST_F(SweepsPromptTest, TheServersTextsOpenNoMarkup) {
    server->Http().ScriptNext(
        ENTRIES, Answer::Json(R"({"errorCode": 0, "contestEntries": [{"name": "<b>Big</b>", "count": 7}],
            "winningName": "<color=#F00>Al", "winningLocation": "<i>NV", "drawingDate": 1592222400000})"));
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    // Reads the text as left after markup parsing and removes a three-byte sequence wherever it
    // occurs, searching again until none remains. Had "<b>Big</b>" been taken as markup, the tags
    // would be gone and "Big" would not match.
    auto shown = [](const std::shared_ptr<Engine::UI::Label>& label) {
        std::string text = label->parsedText();
        for (size_t at; (at = text.find("\xE2\x80\x8B")) != std::string::npos;)
            text.erase(at, 3);
        return text;
    };
    EXPECT_EQ(shown(ui.ContestNameLbl), "<b>Big</b>");
    EXPECT_EQ(shown(ui.NameLbl), "<color=#F00>Al");
    EXPECT_EQ(shown(ui.StateLbl), "<i>NV");
}

TEST_F(SweepsPromptTest, TheCloseButtonAnswersOnlyOnceTheBalloonsRiseAndThePromptSlidesOut) {
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    Advance(0.3);
    Tap(ui.CloseButton);
    // Taps made too early are dropped and not remembered: the request is still unset after the
    // second early tap, further down.
    EXPECT_FALSE(prompt->IsClearRequested()) << "sliding in";
    Advance(0.3);
    EXPECT_TRUE(ui.Balloons().empty()) << "the elements pop in first";
    Tap(ui.CloseButton);
    EXPECT_FALSE(prompt->IsClearRequested()) << "popping in";
    // Four elements, 0.05 s apart, half a second each.
    Advance(0.7);
    // The last of the four elements starts 0.15 s after the first and ends at 0.65 s, within the
    // 0.7 s advanced. The balloons exist only after that.
    ASSERT_EQ(ui.Balloons().size(), 20u) << "14 line balloons and 6 end balloons";
    for (const auto& element : ui.Elements)
        EXPECT_FLOAT_EQ(element->localScale().x, 1);
    EXPECT_TRUE(prompt->IsCloseLive());
    Tap(ui.CloseButton);
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.4);
    // The slide-out is under way at 0.4 s and over by 0.6 s, when the prompt must have disposed
    // itself.
    EXPECT_LT(ui.Visuals->anchoredPosition().y, 0) << "sliding out";
    EXPECT_LT(ui.Background->anchoredPosition().y, 0) << "with the background";
    Advance(0.2);
    EXPECT_TRUE(prompt->IsDisposed());
}

TEST_F(SweepsPromptTest, BalloonPicturesRepeatInOrderAndStartBelowTheScreen) {
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    const auto& ui = *prompt->Content();
    ASSERT_EQ(ui.m_BalloonListNoStrings.size(), 5u) << "fewer pictures than balloons in the line";
    ASSERT_EQ(ui.m_BalloonsListStrings.size(), 3u);
    // Covers the slide-in and the pop-in, after which the balloons have been created.
    Advance(1.4);
    const auto& balloons = ui.Balloons();
    ASSERT_EQ(balloons.size(), 20u);
    const float W = static_cast<float>(Engine::Screen::width());
    for (size_t i = 0; i < 14; ++i) {
        // Pictures wrap around by index: with five of them, balloon 5 takes picture 0 again and
        // balloon 13 takes picture 3.
        EXPECT_EQ(balloons[i]->sprite(), ui.m_BalloonListNoStrings[i % 5]) << i;
        EXPECT_EQ(balloons[i]->transform()->localScale(), (Engine::Vector3{2, 2, 1}));
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(balloons[i]->transform());
        // Steps of a seventh of the screen width. For a width of 700, balloon 0 is at -500,
        // balloon 5 at 0 and balloon 13 at 800.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, (static_cast<float>(i) + 2) * W / 7 - W);
    }
    // The end balloons are placed by the container's width, not the screen's.
    const float w = ui.m_BalloonContainer->rect().width;
    for (size_t j = 0; j < 6; ++j) {
        // End balloons follow the line in the same list, at 14 to 19. Three pictures serve six of
        // them, so each is used twice.
        EXPECT_EQ(balloons[14 + j]->sprite(), ui.m_BalloonsListStrings[j % 3]) << j;
        auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(balloons[14 + j]->transform());
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, ui.m_BalloonEndPositions[j].x);
    }
    // Both outer positions are shifted 20 to the left of half the width: for a width of 1000 they
    // are -520 and 480.
    EXPECT_FLOAT_EQ(ui.m_BalloonEndPositions[0].x, -20 - w / 2);
    EXPECT_FLOAT_EQ(ui.m_BalloonEndPositions[5].x, w / 2 - 20);
}

TEST_F(SweepsPromptTest, AFailedRequestShowsTheFatalErrorAndThePromptNeverShows) {
    server->Http().ScriptNext(ENTRIES, Answer::Json(R"({"errorCode": 999, "errorDescription": "no"})"));
    auto prompt = Open();
    EXPECT_FALSE(WaitForContent(prompt));
    const auto& requests = AppContent::Instance()->DialogRequests();
    ASSERT_FALSE(requests.empty());
    // Looks at the latest dialog request, so earlier ones do not disturb the check.
    EXPECT_EQ(requests.back().kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(requests.back().errorContext, "HandleLoadWeeklyEntriesServiceFailure");
    // The view event belongs to a successful load and must not be sent when the request fails.
    for (const auto& event : tracking->Events())
        EXPECT_NE(event, "KENO_WEEKLY_ENTRIES");
}

}  // namespace
