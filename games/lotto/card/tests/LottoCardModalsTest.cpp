#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/threading/ThreadPool.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "games/lotto/card/LottoCardsDSGameOverInitData.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "games/lotto/card/ViewCoachingBubbleContent.h"
#include "games/lotto/card/ViewCoachingBubbleController.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverContent.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverController.h"
#include "games/lotto/card/tests/LottoCardTestSupport.h"
#include "path/engine/UserSelectionVO.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/LeanplumManager.h"

using namespace LottoCardTesting;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Cards::CoachingBubbleInitData;
using Vexlo::Lotto::Cards::LottoCardsDSGameOverInitData;
using Vexlo::Lotto::Cards::ViewCoachingBubbleController;
using Vexlo::Lotto::Cards::ViewLottoCardsDSGameOverController;
using Vexlo::Lotto::Data::UserSelection;
using Vexlo::Lotto::Data::UserSelectionVO;

namespace {

// Switches tutorials on and supplies the manager, so that a card of the right shape opens with a
// tutorial sequence.
class LottoCardTutorialTest : public LottoCardTest {
protected:
    void SetUp() override {
        LottoCardTest::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The last test of this group turns this off again to prove that the switch alone is
        // enough to prevent a tutorial.
        app->AppData->Config->TutorialEnabled = true;
        app->TutorialManager = Make<Vexlo::Lotto::Manager::TutorialManager>();
    }
    void TearDown() override {
        // The flag's save reaches the server before the engine resets.
        RunUntilNetwork([] { return Engine::ThreadPool::PendingCount() == 0; });
        Advance(1);
        auto app = AppContent::Instance();
        app->TutorialManager->Dispose();
        app->TutorialManager.reset();
        app->AppData.reset();
        LottoCardTest::TearDown();
    }
    // Looks in the local user's data, so it turns true without waiting for a server reply.
    static bool FlagSaved() {
        return AppContent::Instance()->UserData()->TutorialStepLookupByValue.count(
                   ViewLottoCardDSController::TUTORIAL_FLAG) > 0;
    }
    // Asks for activity through the whole hierarchy, so an active object under a hidden parent
    // counts as hidden.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o->activeInHierarchy(); }
};

// Walks the steps in order and checks at each boundary that the current hint leaves and the next
// arrives.
TEST_F(LottoCardTutorialTest, TheTutorialRunsItsFiveStepsAndSavesItsFlagOnlyAtTheEnd) {
    AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("Ada Lovelace"));
    auto card = OpenPlaying({8, 40, 1, 20, 0, 10000});
    const auto& ui = card->Content();
    ASSERT_NE(card->TutorialSequence(), nullptr);
    // Only the first word of the full name is used in the greeting.
    EXPECT_EQ(ui->WelcomeMessageLbl->text(), "Welcome, Ada\nQuibbo Now Features\nVevazEdede!");

    // Welcome: the blocker holds the card until the begin button.
    EXPECT_TRUE(Shown(ui->WelcomeContainer));
    // Neither a number tap nor a tap on the blocker gets through: the row stays empty and the
    // welcome stays up.
    TapNumber(card, 3);
    Engine::Testing::UIDriver::Tap(*ui->TutorialBlocker->sceneObject());
    EXPECT_TRUE(Row(card).empty());
    EXPECT_TRUE(Shown(ui->WelcomeContainer));
    Tap(ui->WelcomeBeginBtn);
    EXPECT_FALSE(Shown(ui->WelcomeContainer));

    // Quick pick: the hint hides at 4 s; the step ends once the pick is complete.
    EXPECT_TRUE(Shown(ui->QuickPickContainer));
    // A little over 4 s, so the check does not sit exactly on the moment of hiding.
    Advance(4.1);
    EXPECT_FALSE(Shown(ui->QuickPickContainer));
    // Seven of the eight numbers must not end the step; the eighth tap below does.
    for (int32_t n = 1; n <= 7; ++n)
        TapNumber(card, n);
    EXPECT_FALSE(Shown(ui->ContinueContainer));
    TapNumber(card, 8);

    // Continue: a blocker tap only hides the hint; the continue press ends the step.
    EXPECT_TRUE(Shown(ui->ContinueContainer));
    EXPECT_EQ(ui->ContinueMessageLbl->text(), "Tap \"CONTINUE\"");
    Engine::Testing::UIDriver::Tap(*ui->TutorialBlocker->sceneObject());
    EXPECT_FALSE(Shown(ui->ContinueContainer));
    // This press moves the card on to its second step, where the same button takes a new label.
    Tap(ui->SubmitBtn);
    EXPECT_EQ(ui->SubmitMessageLbl->text(), "Tap \"SUBMIT\"") << "the hint names the new label";

    // Power number: shows 1 s into the step.
    Advance(0.9);
    EXPECT_FALSE(Shown(ui->PowerNumberContainer));
    Advance(0.2);
    EXPECT_TRUE(Shown(ui->PowerNumberContainer));
    TapPower(card, 4);
    EXPECT_FALSE(Shown(ui->PowerNumberContainer));

    // Submit.
    EXPECT_TRUE(Shown(ui->SubmitContainer));
    // Four steps are done by now, yet the flag must still be absent.
    EXPECT_FALSE(FlagSaved());
    Advance(0.5);
    Tap(ui->SubmitBtn);
    EXPECT_FALSE(Shown(ui->SubmitContainer));
    EXPECT_EQ(card->TutorialSequence(), nullptr);
    EXPECT_TRUE(FlagSaved());
    // The cast also proves that the active prompt is of the expected type; any other would give
    // null and stop the test.
    auto prompt = std::dynamic_pointer_cast<Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController>(
        Active("UGUI PROMPT"));
    ASSERT_NE(prompt, nullptr);
    // The prompt's content arrives only after its load, so it cannot be tapped straight away.
    RunUntilNetwork([&] { return prompt->Content() != nullptr; });
    Advance(0.6);
    Tap(prompt->Content()->ContinueBtn);
    Advance(0.6);
    // The numbers are submitted once, with the chosen power number 4, after the prompt has been
    // answered.
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(*submits[0].SecondaryNumbers(), (std::vector<int32_t>{4}));
    card->Close();
    Advance(1);

    // The tutorial has been passed: the next two-step card has none.
    auto next = OpenPlaying({8, 40, 1, 20});
    EXPECT_EQ(next->TutorialSequence(), nullptr);
    next->Close();
    Advance(1);
}

// Compares what the label displays after markup processing, not the string it was given.
TEST_F(LottoCardTutorialTest, APlayersNameShowsLiterallyInTheWelcome) {
    // A name that looks like markup is text: without escaping, the label would read "<b>" as bold.
    AppContent::Instance()->PendingLocalLoadUserData->SetFullName(
        std::string("<b>Ada</b><color=#F00> Lovelace"));
    auto card = OpenPlaying({8, 40, 1, 20});
    std::string shown = card->Content()->WelcomeMessageLbl->parsedText();
    // Removes zero-width spaces, which are three bytes each in UTF-8, so the comparison covers
    // visible characters only. Each pass erases one, so the loop ends when none is left.
    for (size_t at; (at = shown.find("\xE2\x80\x8B")) != std::string::npos;)
        shown.erase(at, 3);
    // The name is cut at its space, so both tags and the first name remain and the surname is
    // dropped.
    EXPECT_EQ(shown, "Welcome, <b>Ada</b><color=#F00>\nQuibbo Now Features\nVevazEdede!");
    card->Close();
    Advance(1);
}

TEST_F(LottoCardTutorialTest, LeavingBeforeTheEndSavesNothingAndOtherCardsHaveNoTutorial) {
    // With no name the greeting keeps its comma and space and nothing follows them.
    AppContent::Instance()->PendingLocalLoadUserData->ClearFullName();
    auto card = OpenPlaying({8, 40, 1, 20});
    EXPECT_EQ(card->Content()->WelcomeMessageLbl->text(), "Welcome, \nQuibbo Now Features\nVevazEdede!");
    Tap(card->Content()->WelcomeBeginBtn);
    // A weak pointer keeps the test itself from holding the sequence alive, so the check after
    // closing can accept either a freed sequence or a disposed one.
    std::weak_ptr<Tarsil::Command::SequentialCommand> tutorial = card->TutorialSequence();
    card->Close();
    Advance(1);
    EXPECT_TRUE(card->IsDisposed());
    EXPECT_TRUE(tutorial.expired() || tutorial.lock()->IsDisposed());
    EXPECT_FALSE(FlagSaved());

    // The flag is still unsaved here, so a missing tutorial comes from the card's shape and not
    // from one already passed.
    for (const CardShape& shape : {CardShape{8, 40}, CardShape{8, 40, 1, 20, 6}}) {
        auto other = OpenPlaying(shape);
        EXPECT_EQ(other->TutorialSequence(), nullptr);
        other->Close();
        Advance(1);
    }
    AppContent::Instance()->AppData->Config->TutorialEnabled = false;
    // The same shape that did get a tutorial above, so only the switch can explain its absence.
    auto off = OpenPlaying({8, 40, 1, 20});
    EXPECT_EQ(off->TutorialSequence(), nullptr) << "tutorials switched off";
    off->Close();
    Advance(1);
}

// Covers three endings in turn: the close button, replacement by another bubble and the bubble's
// own timer.
TEST_F(LottoCardTest, ACoachingBubbleClosesByItsButtonOrWhenAnotherReplacesIt) {
    auto first = Make<ViewCoachingBubbleController>(CoachingBubbleInitData("one", {10, 20}, 3));
    Manager()->Show(first);
    RunUntilNetwork([&] { return first->Content() != nullptr; });
    EXPECT_EQ(first->Content()->m_Text->text(), "one");
    EXPECT_EQ(first->Content()->m_Bubble->anchoredPosition(), Engine::Vector2(10, 20));
    Advance(0.2);
    EXPECT_FALSE(first->IsClearRequested());
    // By now 0.2 + 0.3 + 2.8 = 3.3 s have passed and the 3 s bubble is still open, so its time
    // does not count from the arrival of the content. The close below is therefore the button's
    // doing.
    Advance(0.3 + 2.8);
    EXPECT_FALSE(first->IsClearRequested());
    Tap(first->Content()->m_CloseButton);
    EXPECT_TRUE(first->IsClearRequested());
    Advance(0.5);
    EXPECT_TRUE(first->IsDisposed());

    // Ten seconds is far longer than this part lasts, so the timer cannot be what removes the
    // second bubble.
    auto second = Make<ViewCoachingBubbleController>(CoachingBubbleInitData("two", {0, 0}, 10));
    Manager()->Show(second);
    RunUntilNetwork([&] { return second->Content() != nullptr; });
    Advance(0.5);
    auto third = Make<ViewCoachingBubbleController>(CoachingBubbleInitData("three", {0, 0}, 1));
    Manager()->Show(third, true);
    Advance(0.5);
    RunUntilNetwork([&] { return third->Content() != nullptr; });
    EXPECT_TRUE(second->IsDisposed()) << "the first bubble played out";
    // 1.5 s covers the bubble's entrance and its 1 s on show.
    Advance(0.4 + 1.1);
    EXPECT_TRUE(third->IsClearRequested()) << "closed by its own timer";
    Advance(0.5);
    EXPECT_TRUE(third->IsDisposed());
}

// Prepares the cache that the modal's logo is loaded through.
class LottoCardGameOverTest : public LottoCardTest {
protected:
    void SetUp() override {
        LottoCardTest::SetUp();
        AppContent::Instance()->Init();
        // The group named by the content class is set up before a modal requests its logo in it;
        // no size limit or expiry applies, so neither can drop the image midway.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            Vexlo::Lotto::Cards::ViewLottoCardsDSGameOverContent::CACHE_GROUP,
            Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    }
    void TearDown() override {
        // Waits for both worker jobs and cache requests to drain, so that no load completes after
        // the engine has been reset.
        RunUntilNetwork([] {
            return Engine::ThreadPool::PendingCount() == 0 &&
                   Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->PendingRequestCount() ==
                       0;
        });
        LottoCardTest::TearDown();
    }
};

// Plays the modal through once per case and checks the selection record after every press.
TEST_F(LottoCardGameOverTest, TheGameOverModalWritesThePlayersChoice) {
    struct Case {
        const char* name;
        bool canContinue;
        bool playAgain;  // else back
        UserSelection expected;
        std::string orientation;
    };
    // Play-again without the offer is left out because its button is hidden then. The orientations
    // are mixed so that both layouts get loaded.
    const Case cases[] = {{"play again", true, true, UserSelection::Continue, "landscape"},
                          {"back, continue offered", true, false, UserSelection::Back, "portrait"},
                          {"back only", false, false, UserSelection::Back, "landscape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto selection = Make<UserSelectionVO>();
        auto init = Make<LottoCardsDSGameOverInitData>(server->BaseURL() + "media/a/logo.png", selection,
                                                       c.canContinue);
        auto modal = Make<ViewLottoCardsDSGameOverController>(
            init, ViewLottoCardsDSGameOverController::LayoutFor(c.orientation));
        EXPECT_EQ(modal->ContentPrefabID(),
                  std::string(c.orientation == "portrait" ? "ViewLottoCardDSGameOverPortrait_TProc.prefab"
                                                          : "ViewLottoCardDSGameOver_TProc.prefab"));
        Manager()->Show(modal);
        // Disposal also ends the wait, so a failed load is reported by the assertion below instead
        // of leaving the test waiting for content.
        RunUntilNetwork([&] { return modal->IsDisposed() || modal->Content() != nullptr; });
        ASSERT_FALSE(modal->IsDisposed());
        const auto& ui = modal->Content();
        EXPECT_EQ(ui->HeaderLbl->text(), "YOU DID IT!");
        // Reads the button's own switch, whatever its parents' state.
        EXPECT_EQ(ui->PlayAgainBtn->SceneObject()->activeSelf(), c.canContinue);
        EXPECT_FALSE(ui->CloseBtn->SceneObject()->activeSelf());
        // Before the slide-in has finished the buttons do nothing.
        Tap(ui->BackBtn);
        // The buttons are connected when the play-in completes, so the early tap leaves the record
        // untouched.
        EXPECT_EQ(selection->UserSelection, UserSelection::Unspecified);
        // The flag is set as the fade begins. The 0.8 s that follow cover the 0.2 s fade and the
        // rest of the slide-in.
        RunUntilNetwork([&] { return ui->IsLogoLoaded(); });
        Advance(0.8);
        EXPECT_EQ(ui->GameLogo->color().a, 1.0f) << "the logo faded in";
        Tap(c.playAgain ? ui->PlayAgainBtn : ui->BackBtn);
        EXPECT_EQ(selection->UserSelection, c.expected);
        // In the play-again case this press would turn Continue into Back if the handlers were
        // still connected.
        Tap(ui->BackBtn);
        EXPECT_EQ(selection->UserSelection, c.expected) << "a second press does nothing";
        Advance(0.6);
        EXPECT_TRUE(modal->IsDisposed());
    }
}

class EncouragementPromptTest : public LottoCardTest {
protected:
    void SetUp() override {
        LottoCardTest::SetUp();
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        sdk = Make<Platform::Marketing::MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(sdk);
        bridge = Make<Platform::Android::AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
        marketing = Make<Vexlo::Common::SDK::LeanplumManager>(true);
        marketing->Init("1.2.3", "app-id", "prod-key", "device-1", "sender", {});
        Frames(2);
        AppContent::Instance()->LeanplumManager = marketing;
    }
    void TearDown() override {
        marketing->Dispose();
        marketing.reset();
        sdk.reset();
        bridge.reset();
        LottoCardTest::TearDown();
    }
    // Keeps the recorded order, so the last table is the newest one.
    std::vector<Platform::ServiceTable> AttributeTables() const {
        std::vector<Platform::ServiceTable> tables;
        for (const auto& call : sdk->Calls())
            if (call.method == "SetUserAttributes") tables.push_back(call.table);
        return tables;
    }

    std::shared_ptr<Platform::Marketing::MarketingSDKStandIn> sdk;
    std::shared_ptr<Platform::Android::AndroidBridgeStandIn> bridge;
    std::shared_ptr<Vexlo::Common::SDK::LeanplumManager> marketing;
};

// Taps the continue button twice and expects one completion, one sound and one attribute update.
TEST_F(EncouragementPromptTest, ThePromptRecordsTheLastPowerNumberAndRunsItsCompletionOnce) {
    struct Case {
        const char* name;
        int32_t picked;  // 0: none
    };
    for (const Case& c : {Case{"picked 17", 17}, Case{"none picked", 0}}) {
        SCOPED_TRACE(c.name);
        const size_t before = AttributeTables().size();
        auto power = Vexlo::Lotto::Cards::LottoNumberManager::Create(20, 1);
        // Numbers start at 1 and indexes at 0, so 17 is found at index 16.
        if (c.picked) power->ToggleNumberIsSelected((*power)[static_cast<size_t>(c.picked - 1)]);
        int completions = 0;
        auto prompt = Make<Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController>(
            power, nullptr, [&] { ++completions; },
            Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController::LANDSCAPE_LAYOUT);
        Manager()->Show(prompt);
        RunUntilNetwork([&] { return prompt->Content() != nullptr; });
        const auto& ui = prompt->Content();
        EXPECT_EQ(ui->PowerNumberImage->sceneObject()->activeSelf(), c.picked != 0);
        // With no number to show, the logo stands alone at x = 0.
        if (!c.picked) {
            EXPECT_EQ(ui->PowerNumberLogo->anchoredPosition().x, 0.0f);
        }
        Advance(0.6);
        // Listening starts once the prompt is in place, so sounds from its entrance are not
        // counted.
        auto heard = HearSounds();
        Tap(ui->ContinueBtn);
        Tap(ui->ContinueBtn);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(*heard, std::vector<std::string>{"ZMBTN3.wav"});
        const auto tables = AttributeTables();
        ASSERT_EQ(tables.size(), before + 1);
        // When nothing was picked, "0" is still recorded.
        EXPECT_EQ(tables.back(), (Platform::ServiceTable{{"LAST_POWER_NUMBER", std::to_string(c.picked)}}));
        Advance(0.6);
        EXPECT_TRUE(prompt->IsDisposed());
        // The test created this number manager itself and disposes of it once the prompt is gone.
        power->Dispose();
    }
}

}  // namespace
