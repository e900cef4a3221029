/*
 * Drives the small parts of the partial-win prompt one at a time: a win row, a ticker digit, a
 * light and the cash badge. Rows are put together by hand from bare labels and buttons, while the
 * other parts come from the decorations of a loaded prompt, so ShowLayout has to run before Part
 * can find them. Clicks are raised straight on a button's event and time moves only as the tests
 * advance it, which makes texts and scales predictable at a given moment. The fixture's config
 * holds the cash page address that the row and the badge open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "platform/device/ExternalURL.h"
#include "results/lotto/PartialWinCashWinnerElement.h"
#include "results/lotto/PartialWinElement.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinLightElement.h"
#include "results/lotto/PartialWinPromptContent.h"
#include "results/lotto/PartialWinPromptController.h"
#include "results/lotto/PartialWinTickerElement.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Tarsil::UGUI::BaseLottoUGUIButton;
using Tarsil::UGUI::UGUIInteractionEventArgs;
using Vexlo::Lotto::UI::PartialWinCashWinnerElement;
using Vexlo::Lotto::UI::PartialWinElement;
using Vexlo::Lotto::UI::PartialWinLightElement;
using Vexlo::Lotto::UI::PartialWinTickerElement;

constexpr char CASH_PAGE[] = "https://cash.example/claim";

class PartialWinElementsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        data->Config->CashInfoUrl = CASH_PAGE;
        AppContent::Instance()->AppData = data;
    }
    // Hand-made objects go first, skipping those a test has already destroyed, then the prompt's
    // group is cleared. The two seconds let a prompt shown by ShowLayout finish before the base
    // fixture is taken down.
    void TearDown() override {
        for (const auto& o : m_Made)
            if (!o->IsDestroyed()) Engine::Runtime::Destroy(o);
        m_Made.clear();
        if (auto manager = Manager()) manager->Clear("UGUI PROMPT");
        Advance(2);
        m_Decorations.reset();
        ScreenTest::TearDown();
    }

    std::shared_ptr<Engine::SceneObject> Made(const std::string& name) {
        auto o = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(name);
        // Kept so that TearDown can destroy it, even when a failed assertion ends the test early.
        m_Made.push_back(o);
        return o;
    }
    std::shared_ptr<Engine::UI::Label> MakeLabel(const std::string& name) {
        return Made(name)->AddComponent<Engine::UI::Label>();
    }
    std::shared_ptr<BaseLottoUGUIButton> MakeButton(const std::string& name) {
        auto o = Made(name);
        o->AddComponent<Engine::UI::Image>();
        o->AddComponent<Engine::UI::Button>();
        return o->AddComponent<BaseLottoUGUIButton>();
    }
    // What a press of the button raises.
    static void Click(const std::shared_ptr<BaseLottoUGUIButton>& button) {
        // No pointer is simulated and no frame passes, so what the listeners did can be checked on
        // the very next statement.
        button->OnClick.Invoke(button.get(), UGUIInteractionEventArgs());
    }
    // A button that isn't asked for stays null on the row, which is how the tests reach the case
    // where the row must not listen. The two labels are set in every row.
    std::shared_ptr<PartialWinElement> MakeRow(bool info, bool message) {
        auto row = Made("Row")->AddComponent<PartialWinElement>();
        row->DescriptionLbl = MakeLabel("DescriptionLbl");
        row->TokensAmountLbl = MakeLabel("TokensAmountLbl");
        if (info) row->InfoBtn = MakeButton("InfoBtn");
        if (message) row->MessageBtn = MakeButton("MessageBtn");
        return row;
    }
    // The prompt's layout, for the parts that only its art holds.
    void ShowLayout() {
        auto wins = Make<Vexlo::Lotto::Data::PartialWinDataVO>();
        // One card is enough to count as a win. With none, the prompt would fall back on its
        // processing layout instead of the matched one that holds the decorations.
        wins->PartialWinCards = 1;
        auto prompt =
            Make<Vexlo::Lotto::UI::PartialWinPromptController>(Make<Vexlo::Lotto::UI::PartialWinInitData>(
                wins, Vexlo::Lotto::UI::PartialWinPromptController::PREVIOUS_DAYS_WINS));
        Manager()->Show(prompt);
        WaitLoaded(prompt);
        m_Decorations = prompt->Content()->MatchedLayout->transform()->Find("Decorations");
    }
    // A part of the matched layout's decorations, by its path there.
    template <typename T>
    std::shared_ptr<T> Part(const std::string& path) const {
        // Gives null when ShowLayout has not run, when the path is not found or when the object
        // lacks the component, so callers assert the result before using it.
        auto t = m_Decorations ? m_Decorations->Find(path) : nullptr;
        return t ? t->sceneObject()->GetComponent<T>() : nullptr;
    }

    std::vector<std::shared_ptr<Engine::SceneObject>> m_Made;
    std::shared_ptr<Engine::Transform> m_Decorations;
};

TEST_F(PartialWinElementsTest, ARowRaisesItsEventsOnlyWithBothButtonsAndRollsUpEitherWay) {
    struct Case {
        const char* name;
        bool info, message;
    };
    const Case cases[] = {{"both buttons", true, true},
                          {"info only", true, false},
                          {"message only", false, true},
                          {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = MakeRow(c.info, c.message);
        int clicks = 0, closes = 0;
        // Both listeners are registered under this object, which lives until the end of the pass
        // and so outlasts the clicks.
        auto owner = Make<Engine::Object>();
        row->OnClick.Add(owner.get(), [&clicks] { ++clicks; });
        row->CloseMessageWindow.Add(owner.get(), [&closes] { ++closes; });
        row->Init("You matched!", 1500, 0.5f, false);
        EXPECT_EQ(row->DescriptionLbl->text(), "You matched!");
        EXPECT_EQ(row->TokensAmountLbl->text(), "0");
        // The list of opened pages keeps growing from case to case, so only its growth is
        // compared.
        const size_t opened = Platform::ExternalURL::Opened().size();
        if (row->InfoBtn) Click(row->InfoBtn);
        if (row->MessageBtn) Click(row->MessageBtn);
        // One button alone is not enough: with only the info button present, its click raises
        // nothing. With both, the info button raises OnClick, and the message button raises
        // CloseMessageWindow and opens the cash page.
        const bool listens = c.info && c.message;
        EXPECT_EQ(clicks, listens ? 1 : 0);
        EXPECT_EQ(closes, listens ? 1 : 0);
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), opened + (listens ? 1 : 0));
        if (listens) {
            EXPECT_EQ(Platform::ExternalURL::Opened().back(), CASH_PAGE);
        }
        // The roll-up runs either way: 0 until the delay, 1,500 a second later.
        Advance(0.45);
        EXPECT_EQ(row->TokensAmountLbl->text(), "0");
        // 0.45 + 0.3 is 0.75 s, a quarter of a second into the count that began at 0.5 s.
        Advance(0.3);
        EXPECT_NE(row->TokensAmountLbl->text(), "0");
        // 0.75 + 0.75 is 1.5 s, the 0.5 s delay plus the one-second roll. The extra sixtieth is
        // one more frame, so the last update has surely run.
        Advance(0.75 + 1.0 / 60);
        EXPECT_EQ(row->TokensAmountLbl->text(), "1,500");
        row->Dispose();
        Frames(1);
    }
}

TEST_F(PartialWinElementsTest, ARollUpOfNothingShowsZeroAndADisposedRowStopsCounting) {
    auto none = MakeRow(false, false);
    none->Init("", 0, 0, false);
    // Looks at 0, 0.4, 0.8 and 1.2 s, which spans the whole one-second roll, so a stray number in
    // the middle would show up.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(none->TokensAmountLbl->text(), "0") << i;
        Advance(0.4);
    }
    auto row = MakeRow(true, true);
    int clicks = 0;
    auto owner = Make<Engine::Object>();
    row->OnClick.Add(owner.get(), [&clicks] { ++clicks; });
    row->Init("", 1000, 0, false);
    Advance(0.5);
    const std::string midway = row->TokensAmountLbl->text();
    EXPECT_NE(midway, "0");
    // Label and button are held separately, so the checks after Dispose don't depend on what the
    // row's own fields still hold.
    const auto label = row->TokensAmountLbl;
    const auto info = row->InfoBtn;
    row->Dispose();
    // Half a second of the roll was left, so a count that was still running would have reached
    // 1,000 by now.
    Advance(1);
    EXPECT_EQ(label->text(), midway) << "no update reaches the label after disposal";
    EXPECT_FALSE(row->RollAmountTweener());
    Click(info);
    EXPECT_EQ(clicks, 0) << "the row no longer listens";
}

TEST_F(PartialWinElementsTest, TheTickerGoesActiveOnItsFirstNumberAndStaysSo) {
    ShowLayout();
    auto ticker = Part<PartialWinTickerElement>("Ticker/Digit0");
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker->NumberLbl->text(), "0");
    EXPECT_EQ(ticker->NumberLbl->color(), ticker->InactiveColor);
    EXPECT_NE(ticker->ActiveColor, ticker->InactiveColor) << "the layout gives two colours";
    EXPECT_FALSE(ticker->IsActive());
    ticker->SetNumber("7");
    EXPECT_TRUE(ticker->IsActive());
    EXPECT_EQ(ticker->NumberLbl->text(), "7");
    EXPECT_EQ(ticker->NumberLbl->color(), ticker->ActiveColor);
    // Later numbers leave the colour as it is.
    const Engine::Color other{0.1f, 0.2f, 0.3f, 1};
    ticker->NumberLbl->SetColor(other);
    ticker->SetNumber("8");
    EXPECT_EQ(ticker->NumberLbl->text(), "8");
    EXPECT_EQ(ticker->NumberLbl->color(), other);
}

TEST_F(PartialWinElementsTest, ALightShowsOneOfItsTwoPictures) {
    ShowLayout();
    auto light = Part<PartialWinLightElement>("Lights/Light1");
    ASSERT_TRUE(light);
    // Covers the switch in both directions, and the closing true shows that turning the light off
    // can be undone.
    for (bool on : {true, false, true}) {
        light->TurnLightsOn(on);
        EXPECT_EQ(light->LightOn->enabled(), on);
        EXPECT_EQ(light->LightOff->enabled(), !on);
    }
}

// The cash-info address comes from the server: the row's message and the cash badge's bubble open it
// only when it is a web page.
TEST_F(PartialWinElementsTest, TheCashInfoLinkOpensOnlyAWebPage) {
    ShowLayout();
    auto badge = Part<PartialWinCashWinnerElement>("CashWinner");
    ASSERT_TRUE(badge);
    auto row = MakeRow(true, true);
    row->Init("You matched!", 10, 0, false);
    // A reference into the shared config, so assigning to it changes the address that the parts
    // read. The row was initialised before the loop and must still follow each change, so it has
    // to read the address at the click.
    auto& url = AppContent::Instance()->AppData->Config->CashInfoUrl;
    for (const char* link : {"javascript:alert(1)", "file:///sdcard/user.dat", CASH_PAGE}) {
        SCOPED_TRACE(link);
        url = link;
        const size_t opened = Platform::ExternalURL::Opened().size();
        // The cash page is opened twice in a pass, once by the row and once by the badge. The
        // other two links open nothing from either.
        const size_t expected = url == CASH_PAGE ? 2 : 0;
        Click(row->MessageBtn);
        // Init hides the bubble, the info click opens it and its message button then follows the
        // link. Each wait of 0.3 s outlasts the growing or shrinking, so the next pass starts from
        // a settled bubble.
        badge->Init();
        Click(badge->InfoBtn);
        Advance(0.3);
        Click(badge->InfoMessageBtn);
        Advance(0.3);
        ASSERT_EQ(Platform::ExternalURL::Opened().size(), opened + expected);
        if (expected) {
            EXPECT_EQ(Platform::ExternalURL::Opened().back(), CASH_PAGE);
        }
    }
}

TEST_F(PartialWinElementsTest, TheCashBadgesBubbleGrowsToItsLaidOutScaleAndShrinksAway) {
    ShowLayout();
    auto badge = Part<PartialWinCashWinnerElement>("CashWinner");
    ASSERT_TRUE(badge);
    struct Case {
        const char* name;
        bool throughMessage;
    };
    for (const Case c : {Case{"message button", true}, Case{"close button", false}}) {
        SCOPED_TRACE(c.name);
        const auto box = badge->InfoMessageBox;
        // This is the scale the bubble has to grow back to. The pass before left it at 0, so it is
        // set again ahead of Init.
        box->SetLocalScale({0.8f, 0.8f, 0.8f});
        // Made visible on purpose, so that the check after Init proves that Init hides it.
        box->sceneObject()->SetActive(true);
        badge->Init();
        EXPECT_FALSE(box->sceneObject()->activeSelf());
        Click(badge->InfoBtn);
        EXPECT_TRUE(box->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(box->localScale().x, 0);
        // Growing takes a quarter of a second. The added frame lets the final value land.
        Advance(0.25 + 1.0 / 60);
        EXPECT_FLOAT_EQ(box->localScale().x, 0.8f);
        const size_t opened = Platform::ExternalURL::Opened().size();
        // Both buttons shrink the bubble away, but only the message button opens the page as well.
        Click(c.throughMessage ? badge->InfoMessageBtn : badge->InfoMessageCloseBtn);
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), opened + (c.throughMessage ? 1 : 0));
        Advance(0.1);
        EXPECT_TRUE(box->sceneObject()->activeSelf()) << "shrinking";
        // Shrinking takes 0.2 s: at 0.1 s the bubble is still active, and one frame past 0.2 s it
        // is hidden with scale 0.
        Advance(0.1 + 1.0 / 60);
        EXPECT_FALSE(box->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(box->localScale().x, 0);
    }
}

}  // namespace
