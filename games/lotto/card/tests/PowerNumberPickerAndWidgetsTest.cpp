/*
 * Tests the power number picker and the widgets of the lotto results cards. The picker tests open
 * a real screen with a given number of buttons, tap them and compare the marks, the label and the
 * submitted event, with pauses long enough for the animations that lock input. The widget tests
 * need no screen for the card: they load the asset libraries, clone a template, fill it with
 * made-up draw data and look at which parts are shown. That library has to be downloaded and then
 * loaded before the first clone, and is disposed of last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/powernumber/PowerNumberPickerButton.h"
#include "games/lotto/powernumber/ViewPowerNumberPickerContent.h"
#include "games/lotto/powernumber/ViewPowerNumberPickerController.h"
#include "games/lotto/records/CardDataVO.h"
#include "games/lotto/records/CardEntryDataVO.h"
#include "games/lotto/widgets/LottoCardElement.h"
#include "games/lotto/widgets/LottoCardNumberElements.h"
#include "platform/device/ExternalURL.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Numbers = std::vector<int32_t>;
using Vexlo::Lotto::Cards::LottoCardSubmitGameEventArgs;
using Vexlo::Lotto::Cards::PowerNumberPickerButton;
using Vexlo::Lotto::Cards::PowerNumberPickerInitData;
using Vexlo::Lotto::Cards::ViewPowerNumberPickerController;

// Opens the picker with a chosen count of buttons and notes each submit and exit it raises. The
// submitted events are kept whole, because the tests look at both the main and the secondary
// numbers.
class PowerNumberPickerTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        // Quick play draws at random, and the fixed seed makes the draws repeat.
        Engine::Random::Seed(5);
    }
    std::shared_ptr<ViewPowerNumberPickerController> Open(int32_t count) {
        auto picker =
            Make<ViewPowerNumberPickerController>(std::make_shared<PowerNumberPickerInitData>(count));
        // Hooked up before Show, so nothing raised during opening is lost.
        picker->OnSubmit.Add(
            [this](Engine::Object*, const LottoCardSubmitGameEventArgs& args) { submits.push_back(args); });
        picker->OnPathGameExitToMainMenu.Add([this] { ++exits; });
        Manager()->Show(picker);
        RunUntilNetwork([&] { return picker->IsDisposed() || picker->Content() != nullptr; });
        EXPECT_FALSE(picker->IsDisposed());
        Advance(0.5);
        return picker;
    }
    static void TapNumber(const std::shared_ptr<ViewPowerNumberPickerController>& picker, int32_t n) {
        // Button n stands at index n - 1; at() throws when the picker has no such button.
        Tap(picker->Content()->PowerNumberButtonLookup.at(static_cast<size_t>(n - 1))->SelectionButton);
    }
    // Returns every marked button, not just the first, so comparing with a single number also
    // proves that the others are unmarked.
    static Numbers Marked(const std::shared_ptr<ViewPowerNumberPickerController>& picker) {
        Numbers marked;
        for (const auto& b : picker->Content()->PowerNumberButtonLookup)
            if (b->IsSelected()) marked.push_back(b->Number);
        return marked;
    }
    static std::string Chosen(const std::shared_ptr<ViewPowerNumberPickerController>& picker) {
        return picker->Content()->SelectedVevazEdede->text();
    }

    std::vector<LottoCardSubmitGameEventArgs> submits;
    int exits = 0;
};

// The choice is exclusive: a second tap moves the mark and does not add one. The event carries it
// as the only secondary number and leaves the main numbers empty, since this screen picks none.
TEST_F(PowerNumberPickerTest, ATapChoosesAndSubmitSendsOnlyTheOneSecondaryPick) {
    auto picker = Open(20);
    const auto& c = picker->Content();
    ASSERT_EQ(c->PowerNumberButtonLookup.size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(c->PowerNumberButtonLookup[i]->NumberTxt->text(), std::to_string(i + 1));
    EXPECT_EQ(c->HeaderLabel->text(), "PICK YOUR POWER NUMBER NOW");
    EXPECT_FALSE(c->IsSubmitEnabled());
    Tap(c->SubmitBtn);
    EXPECT_TRUE(submits.empty()) << "nothing chosen yet";

    TapNumber(picker, 7);
    EXPECT_EQ(Chosen(picker), "7");
    EXPECT_EQ(Marked(picker), Numbers{7});
    EXPECT_TRUE(c->IsSubmitEnabled());
    // Lets the pulse and punch of the tap run out before the next number is tapped.
    Advance(0.6);
    TapNumber(picker, 12);
    EXPECT_EQ(Marked(picker), Numbers{12}) << "the others are unmarked";
    Advance(0.6);
    Tap(c->SubmitBtn);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_TRUE(submits[0].Numbers().empty());
    // The secondary numbers are optional, so their presence is asserted before they are
    // dereferenced.
    ASSERT_TRUE(submits[0].SecondaryNumbers().has_value());
    EXPECT_EQ(*submits[0].SecondaryNumbers(), Numbers{12});
}

// Covers the input locks one after another. A number button is deaf while it pulses, quick play
// while the label punches, and both answer again 0.6 s after the tap that started the animation.
TEST_F(PowerNumberPickerTest, PulsesAndThePunchLockRepeatedTapsClearEmptiesAndCloseLeavesAtOnce) {
    auto picker = Open(20);
    const auto& c = picker->Content();
    // A second tap while the button pulses does nothing: the label keeps its punch and the event
    // is not raised again.
    int selections = 0;
    // Index 4 is the button for number 5, the one tapped below.
    c->PowerNumberButtonLookup[4]->OnPowerNumberSelected.Add(
        [&](Engine::Object*, const Vexlo::Lotto::Cards::PowerNumberActionEventArgs&) { ++selections; });
    TapNumber(picker, 5);
    // The second tap falls 0.2 s into the pulse and is dropped; the third comes at 0.6 s and
    // counts, which makes two selections from three taps.
    Advance(0.2);
    TapNumber(picker, 5);
    EXPECT_EQ(selections, 1);
    Advance(0.4);
    TapNumber(picker, 5);
    EXPECT_EQ(selections, 2) << "heard again once the pulse is over";
    Advance(0.6);

    // Quick play is locked until the label's punch ends.
    Tap(c->QuickPlayBtn);
    const std::string first = Chosen(picker);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(c->IsAnimationLocked());
    Advance(0.2);
    // These taps come while the lock is on. It is still released 0.6 s after the first tap, so
    // they do not hold it any longer.
    Tap(c->QuickPlayBtn);
    Tap(c->QuickPlayBtn);
    EXPECT_TRUE(c->IsAnimationLocked());
    Advance(0.4);
    EXPECT_FALSE(c->IsAnimationLocked());

    // Clear: submit disabled, the label empty, nothing marked.
    Tap(c->ClearBtn);
    EXPECT_FALSE(c->IsSubmitEnabled());
    EXPECT_EQ(Chosen(picker), "");
    // 0 means that no number is chosen; real numbers start at 1.
    EXPECT_EQ(c->VevazEdedeNumber, 0);
    EXPECT_TRUE(Marked(picker).empty());
    Tap(c->SubmitBtn);
    EXPECT_TRUE(submits.empty());

    // No confirmation dialog here: the exit is raised within the tap itself, with no time advanced
    // in between.
    Tap(c->CloseBtn);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(submits.empty());
}

// Quick play draws among the buttons only, so it can never submit a number the picker does not
// offer; with no buttons it does nothing.
TEST_F(PowerNumberPickerTest, QuickPlayDrawsOnlyNumbersThatHaveAButton) {
    // 200 draws from only three numbers, so a draw that strays outside 1 to 3 at either end is
    // very likely to show up.
    for (int i = 0; i < 200; ++i) {
        const int32_t drawn = ViewPowerNumberPickerController::DrawQuickPlayNumber(3);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 3);
    }
    // With a count of 0 the draw gives 0, the same value that stands for no choice.
    EXPECT_EQ(ViewPowerNumberPickerController::DrawQuickPlayNumber(0), 0);

    auto picker = Open(3);
    const auto& c = picker->Content();
    for (int round = 0; round < 12; ++round) {
        Tap(c->QuickPlayBtn);
        // Waits out the label's punch; without it the next round's tap would fall into the lock
        // and draw nothing.
        Advance(0.6);
        const int32_t chosen = c->VevazEdedeNumber;
        ASSERT_GE(chosen, 1);
        ASSERT_LE(chosen, 3);
        EXPECT_EQ(Marked(picker), Numbers{chosen}) << "the chosen number's button is marked";
    }
    // Clears away the first picker before the empty one opens.
    Manager()->Clear("UGUI VIEW");
    Advance(1);

    auto empty = Open(0);
    EXPECT_TRUE(empty->Content()->PowerNumberButtonLookup.empty());
    Tap(empty->Content()->QuickPlayBtn);
    Advance(0.6);
    EXPECT_EQ(empty->Content()->VevazEdedeNumber, 0);
    EXPECT_FALSE(empty->Content()->IsSubmitEnabled());
}

// The lotto results card widgets from their templates in the card library.
class LottoCardWidgetsTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The app data goes in before any widget is made. The cash award test later writes its
        // address into this Config.
        auto data = Make<Vexlo::Lotto::Data::AppDataVO>();
        data->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        Vexlo::Lotto::AppContent::Instance()->AppData = data;
        m_Library = Tarsil::AssetManagement::LibraryHandle::Create(
            "widgets",
            std::vector<std::string>{"LibraryViewLottoCardsDefaultAssets", "LibraryGenericErrorAssets"});
        // The flag is shared with the handler because the handler stays on the library after SetUp
        // returns; a reference to a local would be left dangling.
        auto downloaded = std::make_shared<bool>(false);
        // The handler is added before the download starts, so a completion that comes at once is
        // not missed and the wait below can end.
        m_Library->OnDownloadToDiskComplete.Add([downloaded] { *downloaded = true; });
        m_Library->DownloadToDisk();
        RunUntilNetwork([downloaded] { return *downloaded; });
        auto loaded = std::make_shared<bool>(false);
        m_Library->OnLoadIntoMemoryComplete.Add([loaded] { *loaded = true; });
        // Loading starts only after the download has been reported complete. Both asset libraries
        // are needed, one for the card templates and one for the confirmation dialog.
        m_Library->LoadIntoMemory(
            Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        RunUntilNetwork([loaded] { return *loaded; });
        m_Parent = Engine::SceneObject::Create("Cards");
    }
    // Takes things down in the reverse order of use: the cards' parent, then open dialogs, then
    // the library their assets come from, and the base fixture last. The checks for null let it
    // run even if SetUp stopped halfway.
    void TearDown() override {
        if (m_Parent && !m_Parent->IsDestroyed()) Engine::Runtime::Destroy(m_Parent);
        m_Parent.reset();
        if (auto manager = Manager()) manager->Clear("UGUI ERROR");
        Advance(1);
        if (m_Library && !m_Library->IsDisposed()) m_Library->Dispose();
        m_Library.reset();
        ScreenTest::TearDown();
    }
    template <typename T>
    std::shared_ptr<T> Clone(const std::string& asset) {
        // The clone comes without a parent; the card's Init then places it under the transform it
        // is given.
        return Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<T>(asset);
    }
    static std::shared_ptr<Vexlo::Lotto::Data::CardDataVO> Card(const std::string& name, Numbers secondary) {
        auto card = Make<Vexlo::Lotto::Data::CardDataVO>();
        card->VanityName = name;
        card->CardDate = 638'000'000'000'000'000;
        // Eight fixed winning numbers. The match counts expected further down are worked out
        // against this list.
        card->WinningNumbers = {3, 9, 14, 22, 27, 31, 35, 40};
        card->SecondaryWinningNumbers = std::move(secondary);
        return card;
    }
    // A part that is missing counts as not shown, so a false result alone does not prove that the
    // template has it.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o && o->activeSelf(); }
    template <typename T>
    static bool Shown(const std::shared_ptr<T>& c) {
        return c && c->sceneObject()->activeSelf();
    }

    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_Library;
    std::shared_ptr<Engine::SceneObject> m_Parent;
};

// Init fills in the header and date only. The picked numbers, awards and "did not play" parts wait
// for later calls and must stay hidden until then, and exactly one of the two icons tells day from
// night.
TEST_F(LottoCardWidgetsTest, AfterInitOnlyHeaderDateAndTheDrawingsIconShow) {
    using Vexlo::Lotto::UI::LottoCardElement;
    for (const bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        auto card = Clone<LottoCardElement>("LottoCardElement_TProc.prefab");
        card->Init(Card("Lucky Lines", {}), m_Parent->transform(), day);
        EXPECT_EQ(card->transform()->parent(), m_Parent->transform());
        EXPECT_EQ(card->HeaderLbl->text(), "Lucky Lines");
        EXPECT_FALSE(card->DrawingDateLbl->text().empty());
        EXPECT_EQ(Shown(card->DayTimeIcon), day);
        EXPECT_EQ(Shown(card->NightTimeIcon), !day);
        EXPECT_FALSE(Shown(card->NumbersDataElements));
        EXPECT_FALSE(Shown(card->DayPickedNumbersElement));
        EXPECT_FALSE(Shown(card->DayTimeCashAwardBtn));
        EXPECT_FALSE(Shown(card->DayTimeDidNotPlay));
        EXPECT_FALSE(Shown(card->AwardContainer));
    }
}

// One card holds a day and a night draw, and four entries that are filled separately. The test
// runs with and without a power number in the day draw, since that decides both the power match
// and the size of the award.
TEST_F(LottoCardWidgetsTest, APowerCardHidesItsPowerCellsAndAwardsAndTakesThePowerNumberFromTheDay) {
    using Vexlo::Lotto::UI::LottoCardVevazEdedeElement;
    for (const bool withPower : {false, true}) {
        SCOPED_TRACE(withPower ? "with a power number" : "without");
        auto card = Clone<LottoCardVevazEdedeElement>("LottoCardVevazEdedeElement_TProc.prefab");
        // Only the day card is ever given a secondary number, so a power number of 6 can have come
        // from nowhere else.
        card->Init(Card("Power Prize", withPower ? Numbers{6} : Numbers{}), Card("Power Prize Night", {}),
                   m_Parent->transform());
        EXPECT_EQ(card->HeaderLbl->text(), "Power Prize");
        EXPECT_EQ(card->PowerNumber(), withPower ? 6 : 0);
        EXPECT_FALSE(Shown(card->PickedNumbersElement));
        for (auto i : {LottoCardVevazEdedeElement::DayTime, LottoCardVevazEdedeElement::BonusDayTime,
                       LottoCardVevazEdedeElement::NightTime, LottoCardVevazEdedeElement::BonusNightTime}) {
            // The entry points to the card's own members, hence the dereference before each check.
            const auto entry = card->EntryAt(i);
            EXPECT_FALSE(Shown(*entry.PowerNumber)) << i;
            EXPECT_FALSE(Shown(*entry.CashAwardBtn)) << i;
            EXPECT_FALSE(Shown(*entry.DidNotPlay)) << i;
            EXPECT_FALSE(Shown(*entry.AwardContainer)) << i;
        }
        // An entry marks its matches and its power number; the award follows the match count.
        auto entry = Make<Vexlo::Lotto::Data::CardEntryDataVO>();
        // 3, 9 and 14 are among the winning numbers and the other five are not, so three match.
        // The secondary 6 matches only when the day draw has a power number.
        entry->YourNumbers = {3, 9, 10, 11, 12, 13, 14, 15};
        entry->YourSecondaryNumbers = {6};
        // The callback supplies the number cells, so the card itself need not know which template
        // they are cloned from.
        card->InitCardEntry(LottoCardVevazEdedeElement::DayTime, entry, [&] {
            return Clone<Vexlo::Lotto::UI::LottoCardPickedNumberElement>(
                "LottoCardPickedNumberElement_TProc.prefab");
        });
        EXPECT_EQ(card->MatchingNumbers(LottoCardVevazEdedeElement::DayTime), 3);
        EXPECT_EQ(card->IsPowerNumberMatch(LottoCardVevazEdedeElement::DayTime), withPower);
        // Each table is indexed by the count of matches. Three matches give 1500 from Pick8, and a
        // power match adds 1000 from Pick8Power, hence 2,500. The 25 in Pick8PowerCash stands at
        // index 5 and plays no part here.
        card->InitAwards({{"Pick8", {0, 0, 10, 1500, 0, 0, 0, 0, 0}},
                          {"Pick8Power", {0, 0, 5, 1000, 0, 0, 0, 0, 0}},
                          {"Pick8PowerCash", {0, 0, 0, 0, 0, 25, 0, 0, 0}}},
                         LottoCardVevazEdedeElement::DayTime);
        EXPECT_TRUE(Shown(card->DayTimeAwardContainer));
        EXPECT_EQ(card->DayTimeAwardLbl->text(), withPower ? "2,500" : "1,500");
        // A null entry means that the draw was not played. No cells are made for it, so the
        // callback may be null too.
        card->InitCardEntry(LottoCardVevazEdedeElement::NightTime, nullptr, nullptr);
        EXPECT_TRUE(Shown(card->NightTimeDidNotPlay));
    }
}

// The dialog comes up for every address, but what OK does depends on it: the web address is handed
// to the system browser, while the script, the file path and the empty text open nothing.
TEST_F(LottoCardWidgetsTest, ACashAwardAsksFirstAndOpensOnlyAWebPageInTheSystemBrowser) {
    using Vexlo::Lotto::UI::LottoCardElement;
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {{"https://cash.example.com/info", true},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.url);
        // Set before the card is made and its button raised, so this case's address is the one in
        // use.
        Vexlo::Lotto::AppContent::Instance()->AppData->Config->CashInfoUrl = k.url;
        // The list of opened addresses keeps growing over the cases, so each case compares with
        // the length it started from.
        const size_t before = Platform::ExternalURL::Opened().size();
        auto card = Clone<LottoCardElement>("LottoCardElement_TProc.prefab");
        card->Init(Card("Lucky Lines", {}), m_Parent->transform(), true);
        // What a tap on the shown button raises (the card stands outside any canvas here).
        card->DayTimeCashAwardBtn->OnClick.Invoke(card->DayTimeCashAwardBtn.get(),
                                                  Tarsil::UGUI::UGUIInteractionEventArgs());
        // Gives the dialog two frames to come up before it is looked for.
        Frames(2);
        auto dialog =
            std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
        ASSERT_NE(dialog, nullptr);
        WaitLoaded(dialog);
        Advance(0.6);
        EXPECT_EQ(dialog->Content()->HeaderLabel->text(),
                  Vexlo::Lotto::AppContent::Instance()->LocaleManager
                      ? Vexlo::Lotto::AppContent::Instance()->LocaleManager->GetCopy("CP_CASH_INFO_HEADER")
                      : std::string("CP_CASH_INFO_HEADER"));
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), before) << "nothing opens before OK";
        Tap(dialog->Content()->ActionButtonOne);
        Advance(0.6);
        // Grows by exactly one for the web address and stays the same for the others.
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), before + (k.opens ? 1 : 0));
        if (k.opens) {
            EXPECT_EQ(Platform::ExternalURL::Opened().back(), k.url);
        }
        // Removes the dialog so that the next case cannot find this one as the active dialog and
        // pass on it.
        Manager()->Clear("UGUI ERROR");
        Advance(1);
        // Each case makes its own card, which is destroyed here and does not pile up under the
        // shared parent until TearDown.
        Engine::Runtime::Destroy(card->SceneObject());
        Frames(1);
    }
}

}  // namespace
