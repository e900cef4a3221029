/*
 * Checks which items the app menu is built with for a given player and configuration, and what
 * pressing them does. The fixture makes an app context, a test adjusts the user, flags or services
 * on it, and InitAppMenu then builds the records, which are read back through the menu controller.
 * No cells are clicked here: Press flips a record and runs its callback directly. Results are read
 * from the context (dialog requests, logout and restart counts, the saved player file) and from
 * the sign-in starts the fixture notes down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Settings.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/AppMenuItemsVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/appmenu/AppMenuActions.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppMenu::AppMenuActions;
using Vexlo::Lotto::AppMenu::AppMenuItemVO;
using Vexlo::Lotto::Login::ZombluUserLoginUtil;
using Labels = std::vector<std::string>;

// Holds the app context under test, a temporary directory for its files and the noted sign-in
// starts. Records belong to the context they were built in, so after another Fresh a test has to
// look its items up again.
class AppMenuContentsTest : public Engine::Testing::EngineTest {
protected:
    // The key, the data path and the sign-in starter are set through static calls and not on a
    // context, so once per test is enough, even where a test calls Fresh several times.
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "0123456789abcdef");
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        // Takes the place of a real sign-in: a start is only noted as "context:path", so context 1
        // with the path api/1.0/lotto/ becomes "1:api/1.0/lotto/".
        AppContent::SetAccountSignInStarter([this](int32_t context, const std::string& regPath) {
            signIns.push_back(std::to_string(context) + ":" + regPath);
        });
        Fresh();
    }
    void TearDown() override {
        // The test lets go of the context before the base class takes the engine down.
        app.reset();
        EngineTest::TearDown();
    }
    // A new app context (the menu is built once per context) with configuration and player.
    void Fresh(int32_t userType = 1, bool fullRegistered = true) {
        // The earlier context is disposed before Instance() is asked again. Otherwise the menu
        // already built on it would stay, and InitAppMenu would not follow the new player.
        if (app) app->Dispose();
        app = AppContent::Instance();
        app->BuildNumber = "1.2.3";
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        // The sound toggles start from the mute flags in this record and write them back to it, so
        // it is put in place before a test builds the menu.
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The type numbers used in these tests are 0 for a guest, 1 for gold, 2 for silver and 4
        // for facebook only. Full registration is a separate flag, because silver gets a different
        // menu with and without it.
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetUserType(userType);
        user->SetIsFullRegistered(fullRegistered);
        app->SetUserData(user);
    }
    // Switches the optional items on or off. Lotto winners and the leaderboard go by name through
    // a table of item states, the weekly entries through a flag of their own on the config.
    void SetFlags(bool lottoWinners, bool weekly, bool leaderboard) {
        Vexlo::Lotto::Data::AppMenuItemsVO::ItemStates states;
        states.Set("LottoWinners", lottoWinners);
        states.Set("KenoTokenLeaderboard", leaderboard);
        app->AppData->Config->SetAppMenuItems(Make<Vexlo::Lotto::Data::AppMenuItemsVO>(states));
        app->AppData->Config->ShouldShowWeeklyEntires = weekly;
    }
    // Gives the labels in menu order and leaves children out, so one comparison with an expected
    // list catches a missing item, an extra one and a wrong order.
    Labels TopLevel() const {
        Labels labels;
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            labels.push_back(item->Label);
        return labels;
    }
    // Looks through the top level and one level of children. An item's own label is tried before
    // its children's, and those before the next item; the first match wins. A label that is not
    // found gives nullptr, which Press reports as a failure.
    std::shared_ptr<AppMenuItemVO> ItemLabelled(const std::string& label) const {
        for (const auto& item : app->AppMenuController()->MenuItemVOs()) {
            if (item->Label == label) return item;
            if (item->Children)
                for (const auto& child : *item->Children)
                    if (child->Label == label) return child;
        }
        return nullptr;
    }
    static void Press(const std::shared_ptr<AppMenuItemVO>& item) {
        // A failed ASSERT leaves only this helper, so a null item fails the test but the caller
        // carries on with its next statement.
        ASSERT_NE(item, nullptr);
        // The flip comes before the callback, the same order as a click on a cell. A callback
        // therefore sees the new state: pressing music while it is on hands over a record that is
        // already off.
        item->SetIsSelected(!item->IsSelected());
        if (item->Callback) item->Callback(item);
    }
    // The menu's last label is put together from the build number set in Fresh and the name of the
    // environment, so the expected text asks the context for that name too.
    std::string Build() const { return "Build 1.2.3 " + app->GetEnvironmentDescriptiveName(); }
    // Runs frames until the disk jobs of a save have come back.
    void WaitForDisk(const std::function<bool()>& done) {
        // The five seconds are a ceiling, so that a save that never arrives cannot hang the run.
        // Running out of time is not reported here; callers check their condition again
        // afterwards.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Engine::Runtime::Step(0);
            // Gives other threads a turn between frames, so the loop does not keep the processor
            // from the work it is waiting for.
            std::this_thread::yield();
        }
    }
    // The path goes into the decryption as well as into the read. While there is no file the text
    // is empty, so polling before the first save simply finds nothing.
    std::string SavedPlayerText() const {
        const std::string path = app->GetLocalUserDataFilePath();
        if (!Engine::FileSystem::FileExists(path)) return "";
        return Vexlo::Lotto::App::LocalFileCipher::Decrypt(Engine::FileSystem::ReadAllBytes(path), path);
    }

    Engine::Testing::TempDir dir;
    std::shared_ptr<AppContent> app;
    std::vector<std::string> signIns;
};

TEST_F(AppMenuContentsTest, TheItemsFollowThePlayerAndTheConfiguration) {
    struct Case {
        const char* name;
        int32_t userType;
        bool fullRegistered, lottoWinners, weekly, leaderboard;
        Labels items;
    };
    const std::string account = "CP_APP_MENU_VIEW_VEXLO_ACCOUNT", support = "CP_APP_MENU_SUPPORT",
                      settings = "CP_APP_MENU_SETTINGS", winners = "CP_APP_MENU_KENO_WINNERS";
    // The last but one label shows the sign-in rule. Gold gets sign-out even when not fully
    // registered, while silver needs full registration for it: type 2 with false ends in
    // CP_APP_SIGN_IN, with true in CP_APP_SIGN_OUT. The two did-I-win items and the previous
    // drawings are expected for the fully registered silver player alone.
    const std::vector<Case> cases = {
        {"guest",
         0,
         false,
         false,
         false,
         false,
         {winners, account, support, settings, "CP_APP_SIGN_IN", Build()}},
        {"gold, not fully registered",
         1,
         false,
         false,
         false,
         false,
         {winners, account, support, settings, "CP_APP_SIGN_OUT", Build()}},
        {"silver, not fully registered, lotto winners on",
         2,
         false,
         true,
         false,
         false,
         {"CP_APP_MENU_LOTTO_WINNERS", winners, account, support, settings, "CP_APP_SIGN_IN", Build()}},
        {"silver, fully registered, everything on",
         2,
         true,
         true,
         true,
         true,
         {"CP_APP_MENU_LOTTO_DID_I_WIN", "CP_APP_MENU_KENO_DID_I_WIN",
          "CP_APP_MENU_KENO_PREVIOUS_LIVE_DRAWINGS", "CP_APP_MENU_LOTTO_WINNERS", winners,
          "CP_APP_MENU_KENO_WEEKY_ENTRIES", "CP_APP_MENU_KENO_TOKEN_LEADERBOARD", account, support, settings,
          "CP_APP_SIGN_OUT", Build()}},
        {"facebook only, weekly entries and leaderboard",
         4,
         false,
         false,
         true,
         true,
         {winners, "CP_APP_MENU_KENO_WEEKY_ENTRIES", "CP_APP_MENU_KENO_TOKEN_LEADERBOARD", account, support,
          settings, "CP_APP_SIGN_IN", Build()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: Fresh replaces the config that SetFlags writes to, and InitAppMenu
        // makes the records from the player and flags it finds at that moment.
        Fresh(c.userType, c.fullRegistered);
        SetFlags(c.lottoWinners, c.weekly, c.leaderboard);
        app->InitAppMenu();
        EXPECT_EQ(TopLevel(), c.items);
        // Settings, which holds children, and the build line use the parent layout; the other
        // top-level items use the plain one.
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            EXPECT_EQ(item->Prefab, item->Label == settings || item->Label == Build()
                                        ? AppMenuItemVO::PREFAB_PARENT
                                        : AppMenuItemVO::PREFAB_ITEM);
    }
}

TEST_F(AppMenuContentsTest, TheSettingsHoldTheTogglesAndThePagesAndAdPreferencesOnlyWhenConsentIsOn) {
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent);
        Fresh();
        // Set after Fresh, which makes a new Api record, and before the build. Off gives four
        // children, on gives five with the ad preferences last.
        app->AppData->Api->IsTRUSTeEnabled = consent;
        // A toggle shows sound being on, the reverse of the stored flag: IsMusicMuted true gives
        // an unselected music toggle, while the effects flag, left alone here, gives a selected
        // one.
        app->PendingLocalLoadUserData->IsMusicMuted = true;
        app->InitAppMenu();
        auto settings = ItemLabelled("CP_APP_MENU_SETTINGS");
        ASSERT_TRUE(settings && settings->HasChildren());
        Labels children, layouts;
        for (const auto& child : *settings->Children) {
            children.push_back(child->Label);
            layouts.push_back(child->Prefab);
        }
        Labels expected{"CP_APP_MUSIC", "CP_APP_SFX", "CP_APP_PRIVACY_POLICY", "CP_APP_TERMS_OF_SERVICE"};
        if (consent) expected.push_back("CP_APP_AD_PREFERENCES");
        EXPECT_EQ(children, expected);
        // The positions rest on the order compared above: 0 is music, a toggle, and 2 is the
        // privacy policy, a plain child.
        EXPECT_EQ(layouts[0], AppMenuItemVO::PREFAB_CHILD_TOGGLE);
        EXPECT_EQ(layouts[2], AppMenuItemVO::PREFAB_CHILD);
        EXPECT_FALSE(ItemLabelled("CP_APP_MUSIC")->IsSelected()) << "muted music shows off";
        EXPECT_TRUE(ItemLabelled("CP_APP_SFX")->IsSelected());
    }
}

TEST_F(AppMenuContentsTest, TheTopItemsOpenWhatTheirPartsRegistered) {
    // A fully registered silver player with all three flags on gets the seven openable items as
    // the first seven of the list, which the loop over positions 0 to 6 relies on.
    Fresh(2, true);
    SetFlags(true, true, true);
    std::vector<std::string> opened;
    // The names stand in menu order, so pressing the items from the top must note them in the same
    // order. The lambda copies the action pointer, because the loop variable is gone by the time
    // an item is pressed.
    for (const char* action :
         {AppMenuActions::LOTTO_CHECK_MY_NUMBERS, AppMenuActions::KENO_DID_I_WIN,
          AppMenuActions::PREVIOUS_LIVE_DRAWINGS, AppMenuActions::LOTTO_WINNERS, AppMenuActions::KENO_WINNERS,
          AppMenuActions::WEEKLY_ENTRIES, AppMenuActions::TOKEN_LEADERBOARD})
        AppMenuActions::Register(action, [&opened, action] { opened.push_back(action); });
    app->InitAppMenu();
    const auto items = app->AppMenuController()->MenuItemVOs();
    for (size_t i = 0; i < 7; ++i) {
        // The press before has hidden the menu, so it is shown again; otherwise the check for
        // hiding would pass without the item doing anything.
        app->ShowAppMenu();
        Press(items[i]);
        EXPECT_FALSE(app->IsAppMenuShowing()) << items[i]->Label << " hides the menu";
    }
    // The names are spelled out here and not taken from the constants, so a changed action name
    // fails the test.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"ShowLottoCheckMyNumbers", "KenoDidIWinPrompt",
                                        "PreviousLiveDrawingsPrompt", "ShowLottoWinnersCommand",
                                        "KenoWinnersPrompt", "SweepsPrompt", "TokenLeaderboardPrompt"}));
}

TEST_F(AppMenuContentsTest, AnItemNobodyRegisteredOpensNothingAndLogsAnErrorNamingIt) {
    std::vector<std::string> opened;
    AppMenuActions::Register(AppMenuActions::KENO_WINNERS, [&opened] { opened.push_back("winners"); });
    // With the log emptied just before the two runs, the errors collected below are theirs alone:
    // one from the unknown name and none from the registered one.
    Engine::Log::Clear();
    AppMenuActions::Run("NoSuchMenuAction");
    AppMenuActions::Run(AppMenuActions::KENO_WINNERS);
    std::vector<std::string> errors;
    for (const auto& line : Engine::Log::Lines())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, std::vector<std::string>{"[AppMenu] - no action is registered for NoSuchMenuAction"});
    EXPECT_EQ(opened, std::vector<std::string>{"winners"}) << "a registered name still opens its part";
}

TEST_F(AppMenuContentsTest, TheRedeemItemSitsAtIndexTwoAndIsReplacedNeverDoubled) {
    Fresh(0, false);
    app->InitAppMenu();
    const size_t before = app->AppMenuController()->MenuItemVOs().size();
    // Called twice on the same menu. The second call has to take out the item of the first before
    // adding its own, so the size ends at before + 1 and not before + 2.
    app->InitLottoModeAppMenu();
    // Holding the first item keeps its memory in use, so the second cannot be created at the same
    // address and the pointer comparison below means something.
    auto first = app->LottoModeAppMenuRedeemTokensItem();
    app->InitLottoModeAppMenu();
    const auto& items = app->AppMenuController()->MenuItemVOs();
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(items[2]->Label, "CP_APP_MENU_REDEEM_TOKENS");
    EXPECT_NE(items[2], first) << "a new item in place of the earlier one";
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const auto& i) { return i->Label == "CP_APP_MENU_REDEEM_TOKENS"; }),
              1);
    app->ShowAppMenu();
    Press(items[2]);
    EXPECT_FALSE(app->IsAppMenuShowing());
    // Context 1 belongs to the redeem item; the sign-in item of the menu starts the same path with
    // context 0.
    EXPECT_EQ(signIns, (std::vector<std::string>{"1:api/1.0/lotto/"})) << "a guest signs in before redeeming";
}

TEST_F(AppMenuContentsTest, EachToggleMutesItsGroupAndRewritesThePlayerFile) {
    Fresh();
    // Fresh puts no audio manager on the context, and this test needs one to read the mute state
    // of the groups from.
    app->AudioManager = Tarsil::Audio::AudioManager::Create();
    app->InitAppMenu();
    // One press and what must follow from it. The music toggle acts on group -2 and the effects
    // toggle on group -1; savedText is the piece of the player file that shows the new flag was
    // written.
    struct Step {
        const char* item;
        const char* savedText;
        int32_t group;
        bool muted;
    };
    // The steps run in one context and build on each other: the first press mutes music and the
    // second unmutes it. The second step waits for false where the file still says true, so the
    // earlier save cannot satisfy it.
    for (const Step& s : {Step{"CP_APP_MUSIC", "\"IsMusicMuted\":true", -2, true},
                          Step{"CP_APP_MUSIC", "\"IsMusicMuted\":false", -2, false},
                          Step{"CP_APP_SFX", "\"IsSFXMuted\":true", -1, true}}) {
        SCOPED_TRACE(std::string(s.item) + " " + s.savedText);
        Press(ItemLabelled(s.item));
        EXPECT_EQ(app->AudioManager->GetGroupIsMuted(s.group), s.muted);
        // The group is muted by the time the press returns, but the file is rewritten by a disk
        // job, so its text is polled before it is checked.
        WaitForDisk([&] { return SavedPlayerText().find(s.savedText) != std::string::npos; });
        EXPECT_NE(SavedPlayerText().find(s.savedText), std::string::npos) << SavedPlayerText();
    }
    // A failed save would have left a fatal dialog request here, as the next test shows.
    EXPECT_TRUE(app->DialogRequests().empty());
    app->AudioManager->Dispose();
}

TEST_F(AppMenuContentsTest, AFailedSaveAfterAToggleIsFatalWithARestart) {
    // A plain file stands where the data path needs a directory. Nothing can be created below
    // blocker, so the save fails on its path alone.
    Engine::Testing::WriteFile(dir.str() + "/blocker", std::vector<uint8_t>{'x'});
    Engine::FileSystem::SetPersistentDataPath(dir.str() + "/blocker/data");
    app->InitAppMenu();
    Press(ItemLabelled("CP_APP_SFX"));
    WaitForDisk([&] { return !app->DialogRequests().empty(); });
    ASSERT_EQ(app->DialogRequests().size(), 1u);
    const auto& request = app->DialogRequests()[0];
    EXPECT_EQ(request.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(request.vo->HeaderKey, "CP_FE_HEADER");
    EXPECT_EQ(request.vo->MessageKey, "CP_FE_UNABLE_TO_SAVE");
    EXPECT_EQ(request.errorContext, "HandleSaveLocalUserDataOnComplete");
    EXPECT_TRUE(request.vo->ShouldShowActionBtnOne) << "the restart";
    EXPECT_TRUE(app->PendingLocalLoadUserData->IsSFXMuted) << "the setting stays for the running app";
}

TEST_F(AppMenuContentsTest, SignOutAsksFirstWithTheGuestsOwnQuestion) {
    for (int32_t type : {0, 1}) {
        SCOPED_TRACE(type);
        // Covers a guest and a fully registered gold player. The new context also starts without
        // dialog requests, which is why one is expected in both rounds.
        Fresh(type, type == 1);
        app->InitAppMenu();
        // The handler is called directly because a guest's menu offers sign-in and has no sign-out
        // item to press. It gets by without a record, so null will do.
        app->HandleAppMenuSignOut(nullptr);
        ASSERT_EQ(app->DialogRequests().size(), 1u);
        const auto vo = app->DialogRequests()[0].vo;
        EXPECT_EQ(vo->HeaderKey, "CP_GE_ARE_YOU_SURE");
        EXPECT_EQ(vo->MessageKey, type == 0 ? "CP_GE_ARE_YOU_SURE3" : "CP_GE_ARE_YOU_SURE2");
        EXPECT_EQ(vo->ActionKeyOne, "CP_GE_NO");
        // No and the close button carry no callback and just close the dialog; logging out hangs
        // on Yes alone.
        EXPECT_FALSE(vo->ActionCallbackOne);
        EXPECT_EQ(vo->ActionKeyTwo, "CP_GE_YES");
        EXPECT_TRUE(vo->AutoCloseActionBtnOne && vo->AutoCloseActionBtnTwo);
        EXPECT_TRUE(vo->ShouldShowCloseBtn);
        EXPECT_FALSE(vo->ActionCallbackClose);
        const int logouts = app->LogoutCount();
        vo->ActionCallbackTwo();
        EXPECT_EQ(app->LogoutCount(), logouts + 1);
    }
}

TEST_F(AppMenuContentsTest, TheConnectFlowRestartsOnSuccessAndLetsGoOfTheSignInEitherWay) {
    // One sign-in and its outcome: end picks the login event that is raised, restarts the number
    // of restarts it must cause. Two presses followed by one success still give 1, so a second
    // press must not leave a second handler listening.
    struct Case {
        const char* name;
        int presses;
        const char* end;
        int restarts;
    };
    for (const Case& c :
         {Case{"success", 1, "success", 1}, Case{"main view refresh", 1, "refresh", 1},
          Case{"pressed twice, then success", 2, "success", 1}, Case{"failure", 1, "failure", 0}}) {
        SCOPED_TRACE(c.name);
        Fresh(0, false);
        // Fresh leaves the noted sign-ins alone, so they are cleared to count the presses of this
        // case only.
        signIns.clear();
        app->InitAppMenu();
        auto signIn = ItemLabelled("CP_APP_SIGN_IN");
        for (int i = 0; i < c.presses; ++i)
            Press(signIn);
        // A press starts a sign-in even while an earlier one is still open; it is the reaction to
        // the outcome that must stay single.
        EXPECT_EQ(signIns.size(), static_cast<size_t>(c.presses));
        EXPECT_EQ(signIns[0], "0:api/1.0/lotto/");
        const int before = app->RestartCount();
        const std::string end = c.end;
        if (end == "success")
            ZombluUserLoginUtil::OnLoginFlowSuccess.Invoke(nullptr);
        else if (end == "refresh")
            ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Invoke(nullptr);
        else
            ZombluUserLoginUtil::OnLoginFlowFailure.Invoke(nullptr);
        EXPECT_EQ(app->RestartCount() - before, c.restarts);
        EXPECT_EQ(app->NeedsToRestartDueToLogin(), c.restarts == 1);
        // A later sign-in, of something else, is none of the menu's business.
        ZombluUserLoginUtil::OnLoginFlowSuccess.Invoke(nullptr);
        ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Invoke(nullptr);
        // The count stays put after a failure too. The login events are static and shared with
        // other sign-ins, so a handler left behind would restart the app for one the menu did not
        // start.
        EXPECT_EQ(app->RestartCount() - before, c.restarts);
    }
}

}  // namespace
