/*
 * Tests the prompt that lists recent keno winners, from its request to the local game server
 * through to its disposal. A test uses the server's stock answer, picks a named case or scripts
 * the next reply, and the last two have to happen before the prompt is shown, since showing it
 * starts the fetch. From there tests wait for the layout, let engine time pass for the play-in,
 * and read labels, icons, colours and the scroll chevron straight from the content and its rows.
 * Tracking events and dialog requests show what else was reported, and a bus listener catches the
 * pre-draw notice.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/KenoRecentWinnerVO.h"
#include "results/keno/KenoWinnersElement.h"
#include "results/keno/KenoWinnersPromptContent.h"
#include "results/keno/KenoWinnersPromptController.h"
#include "results/keno/KenoWinnersPromptInitData.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::KenoWinnersElement;
using Vexlo::Lotto::UI::KenoWinnersPromptController;
using Vexlo::Lotto::UI::KenoWinnersPromptInitData;

namespace {

constexpr const char* WINNERS = "/api/1.0/keno/get-winners";

// A client of the keno path bus that keeps what it was sent.
class BusListener : public Engine::Object, public Vexlo::Lotto::Mediator::IMediatorClient {
public:
    Vexlo::Lotto::Mediator::MediatorPriority Priority() const override {
        return Vexlo::Lotto::Mediator::MediatorPriority::Default;
    }
    bool SendMessage(Vexlo::Lotto::Mediator::IMediator&, const std::string&,
                     const Vexlo::Lotto::Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message,
                        const Vexlo::Lotto::Mediator::MessageData& data) override {
        messages.push_back(message);
        // Only a payload holding exactly this shared_ptr type is kept as a notice; for anything
        // else the pointer form of any_cast gives null, and the message name alone is recorded.
        if (auto* n = std::any_cast<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawNotificationVO>>(&data))
            notices.push_back(*n);
        return false;
    }
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawNotificationVO>> notices;
};

class KenoWinnersPromptTest : public ScreenTest {
protected:
    // The recorder lives inside the screen fixture's span: created after the base set-up and
    // released before the base tear-down.
    void SetUp() override {
        ScreenTest::SetUp();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
    }
    void TearDown() override {
        tracking.reset();
        ScreenTest::TearDown();
    }

    std::shared_ptr<KenoWinnersPromptController> Open() {
        return Manager()->Show(
            Make<KenoWinnersPromptController>(std::make_shared<KenoWinnersPromptInitData>()));
    }
    // The network and the engine clock in turns, for the loader's slides on the way, until the
    // prompt's layout has arrived (or the turns run out).
    static bool WaitForContent(const std::shared_ptr<KenoWinnersPromptController>& prompt) {
        // Disposal ends the wait as well, so a prompt disposed before its layout arrives gives
        // false without using up the turns.
        WaitUntil([&] { return prompt->Content() || prompt->IsDisposed(); });
        return prompt->Content() != nullptr;
    }
    // Shown, in and listening.
    std::shared_ptr<KenoWinnersPromptController> OpenAndPlayIn() {
        auto prompt = Open();
        EXPECT_TRUE(WaitForContent(prompt));
        Advance(0.6);
        return prompt;
    }
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeInHierarchy(); }
    // A winners answer with this many rows, newest first.
    static std::string ManyWinners(int count) {
        std::string rows;
        // Times step back one minute per row: row 0 is won at 1766000000000, row 1 at
        // 1765999940000. The LL suffixes keep the arithmetic in 64 bits, which these millisecond
        // values need.
        for (int i = 0; i < count; ++i) {
            if (i) rows += ",";
            rows += R"({"source": "Keno", "name": "Player )" + std::to_string(i) +
                    R"(", "location": "Reno, NV", "prizeDescription": "1,000 Tokens", "prizeValue": 1000,
                        "prizeType": "Tokens", "winningPlatform": "mobile", "timeWon": )" +
                    std::to_string(1766000000000LL - i * 60000LL) + "}";
        }
        return R"({"errorCode": 0, "errorDescription": "OK", "winners": [)" + rows + "]}";
    }

    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST_F(KenoWinnersPromptTest, TheServersWinnersAreListedNewestFirstBehindTheLoader) {
    auto prompt = Open();
    Frames(3);
    Engine::WebRequest::WaitForNetwork(0.05);
    Frames(3);
    // Sampled before the wait for content, because the loader is gone again by the end of the
    // play-in.
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader covers the fetch";
    ASSERT_TRUE(WaitForContent(prompt));
    const auto calls = server->Http().ReceivedOn(WINNERS);
    ASSERT_EQ(calls.size(), 1u);
    for (const auto& [key, value] : calls[0].query)
        EXPECT_NE(key, "gmt") << "the winners are asked for without the player";

    const auto& ui = *prompt->Content();
    EXPECT_EQ(ui.WinnersHeaderLbl->text(), "Skelmo Winners!");
    EXPECT_EQ(ui.WinnersSubheaderLbl->text(),
              "There are so many ways\nto win! Check out the\nlatest prize winners:");
    EXPECT_EQ(ui.WinnersDisclaimerLbl->text(),
              "*Represents a shared prize that may be split among multiple winners.");
    EXPECT_EQ(ui.Visuals->localScale(), Vexlo::Lotto::AspectRatioUtil::GetFullScale());
    EXPECT_FLOAT_EQ(prompt->ScreenHeight, 1080);
    // The expected height comes from the helper rather than a fixed number, and the viewport and
    // the scroll rect must both match it.
    const float h = Vexlo::Lotto::AspectRatioUtil::GetScaledScreenHeight(842, 490);
    EXPECT_FLOAT_EQ(ui.ScrollViewPort->sizeDelta().y, h);
    EXPECT_FLOAT_EQ(
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(ui.ScrollRect->transform())->sizeDelta().y, h);
    EXPECT_FALSE(ui.KenoWinnersElementCopy->sceneObject()->activeSelf()) << "the template is hidden";

    // Gathering the rows into vectors lets one comparison check count, order and text together;
    // five winners must give exactly five rows.
    const auto& rows = prompt->Rows();
    std::vector<std::string> names, amounts;
    std::vector<bool> backgrounds;
    for (const auto& row : rows) {
        EXPECT_EQ(row->transform()->parent(), ui.KenoWinnersContainer);
        names.push_back(row->NameLbl->text());
        amounts.push_back(row->AmountLbl->text());
        backgrounds.push_back(row->Background->enabled());
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "<b>Marta R.</b> from <b>Dayton, OH</b>", "<b>Dwight K.</b> from <b>Tulsa, OK</b>",
                         "<b>Omar S.</b> from <b>Fresno, CA</b>", "<b>Grace T.</b> from <b>Albany, NY</b>",
                         "<b>Lena P.</b> from <b>Boise, ID</b>"}));
    EXPECT_EQ(amounts[0], "<b>$1,000*</b> playing <b>Keno Cash Drawing</b>");
    EXPECT_EQ(backgrounds, (std::vector<bool>{true, true, false, false, true})) << "rows 1, 2 and 5";
    EXPECT_EQ(tracking->Events(), (std::vector<std::string>{"KENO_WINNERS"}));

    Advance(0.6);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "play-in hides the loader";
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);
}

// Expected look of one winner's row. A certificate counts as cash here, with the cash colour and
// cash icon, and a platform without an icon, such as kiosk, leaves the three platform flags false.
struct RowCase {
    const char* name;
    bool cashColour;  // else the token colour
    bool cashIcon, tokenIcon, mobile, desktop, app;
};

// The fixture's rows by winner: each prize type and platform once, platforms in any case.
const RowCase ROW_CASES[] = {
    {"Marta R.", true, true, false, true, false, false},    // Cash, "mobile"
    {"Dwight K.", false, false, true, false, true, false},  // Tokens, "Desktop"
    {"Lena P.", true, true, false, false, false, true},     // Certificate, "APP"
    {"Grace T.", true, true, false, false, false, false},   // Cash, "kiosk": no platform icon
};

TEST_F(KenoWinnersPromptTest, EachRowColoursItsPrizeAndShowsOnlyItsPlatformsIcon) {
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    for (const auto& c : ROW_CASES) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<KenoWinnersElement> row;
        // Rows are looked up by the raw name in their data, not by position or label: the table
        // has Lena P. before Grace T. while the prompt lists them the other way round, and the
        // label adds markup.
        for (const auto& r : prompt->Rows())
            if (r->DataVO()->Name == c.name) row = r;
        // A name missing from the answer stops the test here, before the null row is dereferenced.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->AmountLbl->color(), c.cashColour ? row->CashColor : row->TokenColor);
        EXPECT_EQ(Shown(row->CashIcon), c.cashIcon);
        EXPECT_EQ(Shown(row->TokenIcon), c.tokenIcon);
        EXPECT_EQ(Shown(row->MobileIcon), c.mobile);
        EXPECT_EQ(Shown(row->DesktopIcon), c.desktop);
        EXPECT_EQ(Shown(row->AppIcon), c.app);
    }
}

// The server's texts are the players' own: markup or a placeholder in them shows as typed.
TEST_F(KenoWinnersPromptTest, ARowShowsTheServersTextsLiterally) {
    server->Http().ScriptNext(
        WINNERS, Vexlo::DevServer::Answer::Json(
                     R"({"errorCode": 0, "winners": [{"source": "<i>Keno</i>", "name": "<b>x</b>{cv_name}",
                         "location": "<color=#F00>Reno", "prizeDescription": "<size=200>$5", "prizeValue": 5,
                         "prizeType": "Cash", "winningPlatform": "mobile", "timeWon": 1766000000000}]})"));
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    ASSERT_EQ(prompt->Rows().size(), 1u);
    const auto& row = *prompt->Rows()[0];
    // Strips zero-width spaces, three bytes each in UTF-8, so that invisible characters in the
    // parsed text don't break the comparison with what was typed.
    auto shown = [](const std::shared_ptr<Engine::UI::Label>& label) {
        std::string text = label->parsedText();
        for (size_t at; (at = text.find("\xE2\x80\x8B")) != std::string::npos;)
            text.erase(at, 3);
        return text;
    };
    // The row's own bold tags are gone from the parsed text, while those in the server's texts
    // remain as characters.
    EXPECT_EQ(shown(row.NameLbl), "<b>x</b>{cv_name} from <color=#F00>Reno");
    EXPECT_EQ(shown(row.AmountLbl), "<size=200>$5 playing <i>Keno</i>");
}

TEST_F(KenoWinnersPromptTest, AReplyWithoutWinnersShowsTheTextsAndNoRows) {
    // Both answers go through the same steps in one test; each round closes its prompt fully, so
    // the next one doesn't open over it.
    for (const char* kase : {"empty", "maintenance"}) {
        SCOPED_TRACE(kase);
        server->SetCase(WINNERS, kase);
        auto prompt = OpenAndPlayIn();
        ASSERT_TRUE(prompt->Content());
        EXPECT_TRUE(prompt->Rows().empty());
        EXPECT_EQ(prompt->Content()->WinnersHeaderLbl->text(), "Skelmo Winners!");
        EXPECT_EQ(Active("UGUI PROMPT"), prompt) << "the prompt shows all the same";
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
        Tap(prompt->Content()->CloseButton);
        Advance(0.6);
        EXPECT_TRUE(prompt->IsDisposed());
    }
}

TEST_F(KenoWinnersPromptTest, AFailedFetchShowsTheFatalErrorAndThePromptNeverComesIn) {
    server->Http().ScriptNext(WINNERS,
                              Vexlo::DevServer::Answer::Json(R"({"errorCode":999,"errorDescription":"no"})"));
    auto prompt = Open();
    EXPECT_FALSE(WaitForContent(prompt));
    const auto& requests = AppContent::Instance()->DialogRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(requests.back().errorContext, "HandleLoadKenoRecentWinnersServiceFailure");
    for (const auto& event : tracking->Events())
        EXPECT_NE(event, "KENO_WINNERS") << "no rows, no opening event";
}

TEST_F(KenoWinnersPromptTest, TheCloseButtonListensOnceThePromptIsInAndClosesIt) {
    auto prompt = Open();
    ASSERT_TRUE(WaitForContent(prompt));
    // The button exists as soon as the layout does, but this first tap must be ignored; the same
    // tap 0.6 s later, after the play-in, requests the close.
    Tap(prompt->Content()->CloseButton);
    EXPECT_FALSE(prompt->IsClearRequested()) << "not during play-in";
    Advance(0.6);
    Tap(prompt->Content()->CloseButton);
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed());
    EXPECT_FALSE(Active("UGUI PROMPT"));
}

TEST_F(KenoWinnersPromptTest, TheChevronFadesOutAtTheBottomOfALongListAndBackAbove) {
    // Twelve rows are meant to make the list longer than its viewport, without which there would
    // be no bottom to scroll to.
    server->Http().ScriptNext(WINNERS, Vexlo::DevServer::Answer::Json(ManyWinners(12)));
    auto prompt = OpenAndPlayIn();
    ASSERT_EQ(prompt->Rows().size(), 12u);
    const auto& ui = *prompt->Content();
    EXPECT_LT(ui.Chevron->alpha(), 1) << "fading in since play-in ended";
    Advance(0.2);
    EXPECT_FLOAT_EQ(ui.Chevron->alpha(), 1) << "at the top more rows follow";
    // 0 is the bottom of the list and 1 the top. The position is read back to confirm that the
    // list took it.
    ui.ScrollRect->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ui.ScrollRect->verticalNormalizedPosition(), 0);
    // 0.1 s into a 0.25 s fade the chevron is still partly visible; after 0.3 s in total the fade
    // is over.
    Advance(0.1);
    EXPECT_GT(ui.Chevron->alpha(), 0);
    Advance(0.2);
    EXPECT_FLOAT_EQ(ui.Chevron->alpha(), 0) << "faded out over 0.25 s";
    // Halfway up, rows follow below again, so the chevron has to return; 0.3 s again outlasts the
    // fade.
    ui.ScrollRect->SetVerticalNormalizedPosition(0.5f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(ui.Chevron->alpha(), 1);
}

TEST_F(KenoWinnersPromptTest, ANearDrawingWithCardsPlayedAsksForTheNoticeWhoseRedirectClosesThePrompt) {
    AppContent::Instance()->Init();  // the context's buses
    SignIn();
    auto bus = Make<BusListener>();
    AppContent::Instance()->KenoPathMediator()->Register(bus);
    auto prompt = OpenAndPlayIn();
    struct Case {
        Vexlo::Lotto::Mediator::MessageData data;
        size_t notices;
    };
    // Counts add up over the loop: 0 gives no notice, an empty payload leaves the total at 0, and
    // 2 brings it to 1, so a higher number does not multiply the notices.
    const Case cases[] = {{int32_t{0}, 0}, {Vexlo::Lotto::Mediator::MessageData{}, 0}, {int32_t{2}, 1}};
    for (const auto& c : cases) {
        EXPECT_TRUE(prompt->ReceiveMessage("NOTIFY_KENO_PRE_DRAW_READY", c.data)) << "handled either way";
        EXPECT_EQ(bus->notices.size(), c.notices);
    }
    EXPECT_FALSE(prompt->ReceiveMessage("SOMETHING_ELSE", int32_t{3}));
    // The listener has seen one message in total, so neither the two silent cases nor the
    // unrelated message sent anything.
    ASSERT_EQ(bus->messages, (std::vector<std::string>{"SHOW_KENO_PRE_DRAW_NOTIFICATION"}));
    // The listener's vector still owns the notice after the prompt is disposed, which lets the
    // last call below use it.
    const auto& notice = *bus->notices[0];
    EXPECT_TRUE(notice.Redirect);
    EXPECT_TRUE(notice.Dismiss);
    ASSERT_TRUE(notice.RedirectCallback);
    notice.RedirectCallback();
    EXPECT_TRUE(prompt->IsClearRequested());
    Advance(0.6);
    EXPECT_TRUE(prompt->IsDisposed());
    // A notice kept past the prompt does nothing.
    notice.RedirectCallback();
    AppContent::Instance()->KenoPathMediator()->Unregister(bus.get());
}

}  // namespace
