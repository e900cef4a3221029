/*
 * Builds the developer menu on a real app context and checks which sections appear, what the items
 * do when pressed and what happens when a step fails. A test first calls Fresh, which replaces the
 * context and fills in the environment, player and ad data before the menu is built, because the
 * gates are read during that build. Items are then found by their label and pressed through one
 * helper, which reports whether the menu stayed up. Effects are observed through recording
 * callbacks, the log, the opened addresses, the screen orientation and the file system. Factories,
 * settings and time-outs are static, so they live outside the context that Fresh replaces.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/framework/AdsController.h"
#include "ads/promo/BasePromoService.h"
#include "assets/caching/DownloadFileRESTService.h"
#include "devtools/DeveloperScreens.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/core/Settings.h"
#include "framework/core/Subscriber.h"
#include "framework/net/RESTService.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/modals/ViewRewardedVideoControllers.h"
#include "path/engine/IPathScreen.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "platform/device/ExternalURL.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/BaseLottoService.h"
#include "server/net/ServerConstants.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/NavBarServices.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppMenu::AppMenuItemVO;
using Vexlo::Lotto::Data::ServerConstants;
using Labels = std::vector<std::string>;

// Holds one context at a time and the helpers that look into its menu. Fresh must run before any
// helper that reads the menu, since app is null until then.
class DeveloperMenuTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The key and the data folder are in place before a test creates its context, so the
        // environment file written by a switch lands in this test's own temporary folder.
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "0123456789abcdef");
        Engine::FileSystem::SetPersistentDataPath(dir.str());
    }
    void TearDown() override {
        // The fixture lets go of its context before the base class takes its own environment down.
        app.reset();
        EngineTest::TearDown();
    }
    // A fresh context on the environment, with a player and the ad configuration given.
    void Fresh(const std::string& environment, bool testAccount = false,
               Vexlo::Lotto::Data::AppDataVO::AdList ads = {}) {
        // A second call within one test stands for an app restart: the old context is disposed
        // before Instance is asked again. On the first call there is nothing to dispose.
        if (app) app->Dispose();
        app = AppContent::Instance();
        app->Init();
        app->Environment = environment;
        app->BuildNumber = "1.0.0";
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        app->AppData->SetAds(std::move(ads));
        // The name and address rows of the menu come from this local user, while the GMT, EMH and
        // registration rows come from the UserDataVO below.
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        app->PendingLocalLoadUserData->SetFullName("Pat Player");
        app->PendingLocalLoadUserData->EmailAddress = "pat@example.test";
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-7");
        user->SetEmailHash("E-7");
        user->SetIsFullRegistered(true);
        user->SetIsTestAccount(testAccount);
        app->SetUserData(user);
        // The menu comes last. Environment, build number and test-account flag are read while it
        // is built, so a value set after this line does not change which sections exist.
        app->InitAppMenu();
    }
    // Returns the labels in menu order, so comparing the result checks order as well as presence.
    Labels TopLevel() const {
        Labels labels;
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            labels.push_back(item->Label);
        return labels;
    }
    // Searches the top level and gives the first item with exactly this label, or null when the
    // gates left the section out. Tests use that null to prove a section is absent.
    std::shared_ptr<AppMenuItemVO> Section(const std::string& label) const {
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            if (item->Label == label) return item;
        return nullptr;
    }
    // A null section and one without children both give an empty list, so the result alone does
    // not tell a missing section from an empty one.
    static Labels ChildLabels(const std::shared_ptr<AppMenuItemVO>& section) {
        Labels labels;
        if (section && section->Children)
            for (const auto& child : *section->Children)
                labels.push_back(child->Label);
        return labels;
    }
    // Looks through the seven sections in the order given and returns the first child with the
    // label. Sections absent from the current menu are skipped, and a label found in two sections
    // yields the one from the earlier section.
    std::shared_ptr<AppMenuItemVO> Cheat(const std::string& label) const {
        for (const char* section :
             {"CHEATS", "PARTIAL WINS", "Load Ad Placements", "Show Ad Placements",
              "MoPub Mediated Interstitial", "MoPub Mediated Rewarded", "AppNexus Intersitial"})
            if (auto s = Section(section); s && s->Children)
                for (const auto& child : *s->Children)
                    if (child->Label == label) return child;
        return nullptr;
    }
    // Presses the item with the menu showing; tells whether the menu is still showing afterwards.
    bool PressLeavesMenuShowing(const std::string& label) {
        // A label that is not found fails the expectation and returns true, so a caller expecting
        // the menu to hide fails too instead of passing on a press that never happened.
        auto item = Cheat(label);
        EXPECT_NE(item, nullptr) << label;
        if (!item) return true;
        app->ShowAppMenu();
        // The selection flips before the callback runs, so a callback reading IsSelected sees the
        // new state. Plain items are flipped as well; for them the callback is what matters.
        item->SetIsSelected(!item->IsSelected());
        if (item->Callback) item->Callback(item);
        // Read straight after the callback with no time stepped, so an item that hides the menu
        // has to do it within the press itself.
        return app->IsAppMenuShowing();
    }
    // The full label of the build item, for instance "Build 1.0.0 " followed by the environment's
    // descriptive name. It relies on the build number that Fresh sets.
    std::string Build() const { return "Build 1.0.0 " + app->GetEnvironmentDescriptiveName(); }
    // Steps the engine while real time passes, because a disk write finishes on the real clock and
    // its completion is picked up by the stepped one. It gives up silently after five real
    // seconds, so the caller must check the result itself afterwards.
    void WaitForDisk(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Engine::Runtime::Step(0.02);
            std::this_thread::yield();
        }
    }

    // Declared before app, so the folder outlives the context pointer when the fixture is
    // destroyed.
    Engine::Testing::TempDir dir;
    std::shared_ptr<AppContent> app;
};

// The ad sections in menu order, which the gate test appends to its expected list as one block.
const Labels AD_SECTIONS{"Load Ad Placements", "Show Ad Placements", "MoPub Mediated Interstitial",
                         "MoPub Mediated Rewarded", "AppNexus Intersitial"};

// The cheats follow the environment alone, while the ad sections and the account rows also open
// for a test account in production.
TEST_F(DeveloperMenuTest, TheGatesDecideTheSectionsAndTheAccountRowsOnceAtTheBuild) {
    struct Case {
        const char* name;
        std::string environment;
        bool testAccount;
        bool cheats;
        bool ads;
    };
    // The second row keeps the two gates apart: production with a test account has the ad sections
    // but no cheats. Without it, one shared gate would satisfy the other three rows.
    const Case cases[] = {
        {"production, normal account", ServerConstants::ENVIRONMENT_PROD(), false, false, false},
        {"production, test account", ServerConstants::ENVIRONMENT_PROD(), true, false, true},
        {"local", ServerConstants::ENVIRONMENT_LOCAL(), false, true, true},
        {"qa, test account", ServerConstants::ENVIRONMENT_QA(), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.environment, c.testAccount);
        Labels top = TopLevel();
        // Items ahead of the build item are not part of this check. The assertion guards the step
        // past the iterator below, which would be undefined at the end of the list.
        auto build = std::find(top.begin(), top.end(), Build());
        ASSERT_NE(build, top.end());
        Labels after(build + 1, top.end());
        // Local expects two cheat sections and then five ad sections, seven labels in all;
        // production with a test account expects the five alone; production with a normal account
        // expects nothing after the build item.
        Labels expected;
        if (c.cheats) expected = {"CHEATS", "PARTIAL WINS"};
        if (c.ads) expected.insert(expected.end(), AD_SECTIONS.begin(), AD_SECTIONS.end());
        EXPECT_EQ(after, expected);
        if (c.ads) {
            // The account rows are children of the build item and share the ad gate, so they show
            // for the production test account although its cheats are off.
            EXPECT_EQ(ChildLabels(Section(Build())),
                      (Labels{"Name: Pat Player", "Full Reg: True", "Email: pat@example.test", "GMT: G-7",
                              "EMH: E-7", "Platform: Android"}));
        } else {
            EXPECT_TRUE(ChildLabels(Section(Build())).empty()) << "no account rows";
        }
    }
    // Read once: switching the player to a test account afterwards does not add the sections.
    Fresh(ServerConstants::ENVIRONMENT_PROD(), false);
    // The flag changes after InitAppMenu has run, and the section stays absent until a new menu is
    // built.
    app->UserData()->SetIsTestAccount(true);
    EXPECT_EQ(Section("Load Ad Placements"), nullptr);
}

// The lists are compared whole, so adding, renaming or moving an item in the menu means changing
// this test as well.
TEST_F(DeveloperMenuTest, CheatsListTheTwentyOneItemsAndPartialWinsItsSix) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    EXPECT_EQ(ChildLabels(Section("CHEATS")), (Labels{"Lotto Live",
                                                      "Rewards Level Up",
                                                      "Rewards Welcome Tokens",
                                                      "Fake Cash Win",
                                                      "Fake Spin Wheel",
                                                      "Portrait Power Prize",
                                                      "Show Rewarded Ad Prompt",
                                                      "Show Rewarded Ad Results",
                                                      "Copy to Clipboard",
                                                      "TWITTER...",
                                                      "FACEBOOK...",
                                                      "Crossword Tile Data",
                                                      "Show Gift Pack Modal + Social",
                                                      "Show Gift Pack Modal + Continue",
                                                      "Instant Win Game Over",
                                                      "Debug View",
                                                      "Switch to DEV",
                                                      "Switch to QA",
                                                      "Switch to STAGE",
                                                      "Switch to PROD",
                                                      "Switch to LOCAL"}));
    // Pointers are compared, not labels: the menu must hold the very objects the context hands
    // out, or a press would flip a toggle that no other code reads.
    EXPECT_EQ(Cheat("Fake Cash Win"), app->CheatFakeCashWin()) << "the context's own toggles";
    EXPECT_EQ(Cheat("Fake Spin Wheel"), app->CheatFakeSpinWheel());
    // A toggle and a plain item differ in their prefab, which is checked on one example of either
    // kind.
    EXPECT_EQ(app->CheatFakeCashWin()->Prefab, AppMenuItemVO::PREFAB_CHILD_TOGGLE);
    EXPECT_EQ(Cheat("Lotto Live")->Prefab, AppMenuItemVO::PREFAB_CHILD);
    EXPECT_EQ(ChildLabels(Section("PARTIAL WINS")),
              (Labels{"Standard Partial Win Tokens", "Standard Partial Win Tokens / Cash",
                      "Power Prize Partial Win Tokens", "Power Prize Partial Win Tokens / Cash",
                      "Mega Prize Partial Win Tokens", "Mega Prize Partial Win Tokens / Cash"}));
}

// Goes through the items that hide the menu, replacing or recording what lies behind them so that
// the effect of a press can be checked at once.
TEST_F(DeveloperMenuTest, TheQuietCheatsHideTheMenuAndDoTheirOneThing) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>> started;
    // The starter records the path data instead of opening a game, which lets the crossword item
    // be checked by its arguments.
    AppContent::SetTilePathStarter([&](const auto& data) { started.push_back(data); });
    int levelUps = 0;
    // The callback refers to a local counter, so the token is kept and the subscription is dropped
    // at the end of the test, before the counter goes out of scope.
    auto token = Tarsil::Util::Subscriber::Instance()->Subscribe("DEBUG AUTO LEVEL", [&] { ++levelUps; });

    EXPECT_FALSE(PressLeavesMenuShowing("Rewards Level Up"));
    EXPECT_EQ(levelUps, 1);
    app->AppData->Config->SetIsRewardsEnabled(true);
    std::vector<std::string> banners;
    // The accessor returns a reference, so assigning to it swaps the view function. The
    // replacement returns null, which means the press also has to cope with getting no view back.
    Vexlo::Lotto::AppLobby::EntranceScreens::WelcomeTokensView() =
        [&](uint64_t tokens, const std::string& text, float seconds) {
            banners.push_back(std::to_string(tokens) + " " + text + " " + std::to_string(seconds));
            return nullptr;
        };
    EXPECT_FALSE(PressLeavesMenuShowing("Rewards Welcome Tokens"));
    // std::to_string prints a float with six decimals, so a duration of 3 seconds appears as
    // 3.000000.
    EXPECT_EQ(banners, (std::vector<std::string>{"1234 Vexlo Rewards WELCOME TOKENS! 3.000000"}));
    EXPECT_FALSE(PressLeavesMenuShowing("Crossword Tile Data"));
    // Asserted rather than expected, because the lines below index the first element.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->PathId, 72);
    EXPECT_EQ(started[0]->PathName.value_or(""), "TEST");
    EXPECT_FALSE(started[0]->IsGiftPack);
    EXPECT_FALSE(PressLeavesMenuShowing("Copy to Clipboard"));
    EXPECT_FALSE(Engine::Clipboard::systemCopyBuffer().empty());

    // Written after the menu was built, yet the opened address uses it, so the item reads the
    // setting when pressed.
    Tarsil::Core::Settings::Set("AppContent.TWEET_INTENT_URL", "https://t.example/intent/tweet");
    EXPECT_FALSE(PressLeavesMenuShowing("TWITTER..."));
    ASSERT_FALSE(Platform::ExternalURL::Opened().empty());
    // The text is percent-encoded with spaces as %20 rather than a plus sign: "Hey Guys!" becomes
    // Hey%20Guys%21.
    EXPECT_EQ(
        Platform::ExternalURL::Opened().back(),
        "https://t.example/intent/tweet?text=Hey%20Guys%21%20Check%20out%20my%20score%3A%201000&lang=en");
    Tarsil::Core::Settings::Set("DevTools.FACEBOOK_FEED_DIALOG_URL", "https://f.example/dialog/feed");
    Tarsil::Core::Settings::Set("DevTools.FACEBOOK_APP_ID", "123456789012345");
    // The link carries its own question mark, equals signs and ampersand to exercise the encoding.
    // Left as it is, "&d=e" would be read as another parameter of the dialog; encoded, it becomes
    // %26d%3De and stays inside the link.
    Tarsil::Core::Settings::Set("DevTools.TEST_LINK_URL", "https://l.example/a?b=c&d=e");
    Tarsil::Core::Settings::Set("DevTools.TEST_IMAGE_URL", "https://l.example/p.png");
    EXPECT_FALSE(PressLeavesMenuShowing("FACEBOOK..."));
    const std::string feed = Platform::ExternalURL::Opened().back();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // address begins with this text. Whatever follows the description is left open, and a failure
    // prints the whole address.
    EXPECT_EQ(
        feed.rfind("https://f.example/dialog/"
                   "feed?app_id=123456789012345&link=https%3A%2F%2Fl.example%2Fa%3Fb%3Dc%26d%3De"
                   "&picture=https%3A%2F%2Fl.example%2Fp.png&caption=Check%20out%20My%20New%20Score%3A%201000"
                   "&description=Enjoy%20Fun%2C%20free%20games%21",
                   0),
        0u)
        << feed;

    // Taken before the press, so the two managers can be compared by identity afterwards.
    const auto textures = app->TextureManager();
    EXPECT_FALSE(PressLeavesMenuShowing("Debug View"));
    EXPECT_NE(app->TextureManager(), textures) << "a new, empty texture manager";
    Tarsil::Util::Subscriber::Instance()->Unsubscribe("DEBUG AUTO LEVEL", token);
}

// The static query of the navigation bar must follow the selection of the context's own toggle
// item, with nothing to keep in step between them.
TEST_F(DeveloperMenuTest, TheTogglesAreReadWhereTheyAct) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    using Vexlo::Lotto::UI::Lobby::NavBarServices;
    EXPECT_FALSE(NavBarServices::CheatFakeSpinWheel());
    // The item starts unselected in a fresh context, so the one flip made by the press turns it
    // on.
    EXPECT_TRUE(PressLeavesMenuShowing("Fake Spin Wheel")) << "a toggle leaves the menu up";
    EXPECT_TRUE(NavBarServices::CheatFakeSpinWheel());
    EXPECT_TRUE(app->CheatFakeSpinWheel()->IsSelected());
    // A restart (a new context) clears both.
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    EXPECT_FALSE(NavBarServices::CheatFakeSpinWheel());
    EXPECT_FALSE(app->CheatFakeCashWin()->IsSelected());
}

// Covers both branches of a switch: the environment already in use changes the time-outs and
// nothing else, while another one also saves and restarts.
TEST_F(DeveloperMenuTest, TheSwitchSetsEveryClassTimeoutAndRestartsOnlyForAnotherEnvironment) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    // The starting values differ, 20 and 10 seconds. When all five read 10 later on, the first has
    // really been changed and not merely put back.
    EXPECT_EQ(Tarsil::Net::RESTService::GLOBAL_TIMEOUT_SECONDS, 20.0f);
    EXPECT_EQ(Vexlo::Lotto::Net::BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS, 10.0f);
    // Reads the five statics anew on each call, so one lambda serves for the checks before and
    // after a switch.
    auto timeouts = [] {
        return std::vector<float>{Tarsil::Net::RESTService::GLOBAL_TIMEOUT_SECONDS,
                                  Vexlo::Lotto::Net::BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS,
                                  Vexlo::Lotto::Net::BaseLottoService::GLOBAL_TIMEOUT_SECONDS,
                                  Vexlo::Common::Promo::BasePromoService::GLOBAL_TIMEOUT_SECONDS,
                                  Tarsil::AssetManagement::DownloadFileRESTService::GLOBAL_TIMEOUT_SECONDS};
    };
    // The current environment: the time-outs only, no save, no restart.
    EXPECT_TRUE(PressLeavesMenuShowing("Switch to LOCAL")) << "the switch does not hide the menu";
    EXPECT_EQ(timeouts(), std::vector<float>(5, std::numeric_limits<float>::max()));
    // The logged number is the largest float in its shortest form, the same value the list above
    // is compared with.
    EXPECT_TRUE(Engine::Log::Contains("SetRestServiceTimeout: 3.4028235e+38"));
    // Steps a second so that a restart which was merely delayed would still be counted.
    Advance(1);
    EXPECT_EQ(app->RestartCount(), 0);
    EXPECT_FALSE(Engine::FileSystem::FileExists(app->GetLocalEnvironmentFilePath()));

    PressLeavesMenuShowing("Switch to QA");
    // The text logged by the earlier switch continues with 3.4, so it cannot satisfy this search;
    // a match comes from the QA press.
    EXPECT_TRUE(Engine::Log::Contains("SetRestServiceTimeout: 10"));
    EXPECT_EQ(timeouts(), std::vector<float>(5, 10.0f));
    // The environment has already changed when the press returns, before the wait for the save
    // begins.
    EXPECT_EQ(app->Environment, ServerConstants::ENVIRONMENT_QA());
    // The restart comes after the save has finished, so the test has to wait for it instead of
    // reading the count right away.
    WaitForDisk([&] { return app->RestartCount() > 0; });
    EXPECT_EQ(app->RestartCount(), 1) << "saved, then restarted";
    EXPECT_TRUE(Engine::FileSystem::FileExists(app->GetLocalEnvironmentFilePath()));
    // The class-wide values belong to the process: a new context keeps them.
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    EXPECT_EQ(timeouts(), std::vector<float>(5, 10.0f));
}

// The restart must not hinge on a successful write, or a full or locked disk would leave the app
// running with the environment half switched.
TEST_F(DeveloperMenuTest, AFailedSaveStillRestarts) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    // The environment file's place is taken by a folder: the write fails.
    Engine::FileSystem::CreateDirectory(app->GetLocalEnvironmentFilePath());
    // The folder has to exist before this press, as the save starts from it.
    PressLeavesMenuShowing("Switch to STAGE");
    WaitForDisk([&] { return app->RestartCount() > 0; });
    EXPECT_EQ(app->RestartCount(), 1);
}

// A stand-in for the rewarded-video prompt: shown on Show, played out when the test says so.
class StandInPrompt : public Engine::Object, public Vexlo::Lotto::Path::IPathScreen {
public:
    // Hands out the event by reference, so handlers added through the interface are the ones that
    // PlayOut invokes.
    Engine::Event<>& OnPlayOutComplete() override { return m_PlayedOut; }
    // Just records the call. Nothing plays out by itself, which leaves the moment of closing to
    // the test.
    void Show() override { shown = true; }
    void PlayOut() { m_PlayedOut.Invoke(this); }
    bool shown = false;

private:
    Engine::Event<> m_PlayedOut;
};

// The item turns the screen to portrait for the prompt and has to put the former orientation back
// when the prompt reports that it has played out.
TEST_F(DeveloperMenuTest, TheRewardedPromptsKeepThePortraitUntilTheyHavePlayedOut) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    for (const char* label : {"Show Rewarded Ad Prompt", "Show Rewarded Ad Results"}) {
        SCOPED_TRACE(label);
        // A new prompt for each label starts with shown at false and with no handlers left over
        // from the round before.
        auto prompt = Make<StandInPrompt>();
        std::vector<std::pair<uint64_t, std::string>> asked;
        auto factory = [&](uint64_t tokens, const std::string& layout) {
            asked.emplace_back(tokens, layout);
            return prompt;
        };
        // Both factories are set to the same recorder, so a single entry in asked shows that the
        // press called exactly one of them, once.
        Vexlo::Lotto::DevTools::DeveloperScreens::SetRewardedVideoPrompt(factory);
        Vexlo::Lotto::DevTools::DeveloperScreens::SetRewardedVideoResult(factory);
        // Starts from landscape because a screen already in portrait would hide both the turn and
        // its undoing.
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
        EXPECT_FALSE(PressLeavesMenuShowing(label));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, 99u);
        EXPECT_TRUE(prompt->shown);
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
        // Two seconds go by without a play-out, which rules out a timer as the thing that restores
        // the orientation.
        Advance(2);
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait) << "until played out";
        prompt->PlayOut();
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    }
    EXPECT_EQ(Cheat("Show Rewarded Ad Prompt")->Prefab, AppMenuItemVO::PREFAB_CHILD);
}

// Checks that an item whose screen comes back null logs one error with the controller's name,
// still hides the menu and leaves the orientation alone.
TEST_F(DeveloperMenuTest, AScreenThatCannotBeMadeIsAnErrorNamingIt) {
    Fresh(ServerConstants::ENVIRONMENT_LOCAL());
    // The factories exist but return a null screen, which is a different case from having no
    // factory set at all.
    auto none = [](uint64_t, const std::string&) {
        return std::shared_ptr<Vexlo::Lotto::Path::IPathScreen>();
    };
    Vexlo::Lotto::DevTools::DeveloperScreens::SetRewardedVideoPrompt(none);
    Vexlo::Lotto::DevTools::DeveloperScreens::SetRewardedVideoResult(none);
    Vexlo::Lotto::Path::PathGameScreens::InstantWinGameOverScreen = nullptr;
    const std::pair<const char*, const char*> cases[] = {
        {"Show Rewarded Ad Prompt", "[Cheats] - no ViewRewardedVideoPromptController to show"},
        {"Show Rewarded Ad Results", "[Cheats] - no ViewRewardedVideoResultController to show"},
        {"Instant Win Game Over", "[Cheats] - no ViewInstantWinGameOverController to show"},
    };
    for (const auto& [label, error] : cases) {
        SCOPED_TRACE(label);
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
        // Emptied for each case, so the errors collected below belong to this press alone.
        Engine::Log::Clear();
        EXPECT_FALSE(PressLeavesMenuShowing(label));
        std::vector<std::string> errors;
        // Lines of other levels are ignored, but the error list is compared whole: a second error
        // would fail the case just as a missing one would.
        for (const auto& line : Engine::Log::Lines())
            if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
        EXPECT_EQ(errors, std::vector<std::string>{error});
        // No screen means no play-out event to turn the display back, so a switch to portrait here
        // would be permanent.
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    }
}

// Calls DeveloperScreens directly and needs no context, which is why Fresh is not used. The casts
// look at the concrete type behind the returned screen; a null or another type fails.
TEST_F(DeveloperMenuTest, WithoutAFactoryTheItemsOfferTheAppsRewardedModals) {
    using Vexlo::Lotto::DevTools::DeveloperScreens;
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Lotto::UI::ViewRewardedVideoPromptController>(
        DeveloperScreens::RewardedVideoPrompt(99, "ViewRewardededVideoPromptPortrait_TProc")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Lotto::UI::ViewRewardedVideoResultController>(
        DeveloperScreens::RewardedVideoResult(99, "ViewRewardedVideoResultPortrait_TProc")));
}

}  // namespace
