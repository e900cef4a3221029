/*
 * Prepares a complete app context around the bar, so that a test only sets what it is about. SetUp
 * fills in player, configuration, links and prize and replaces the bar's outside calls with
 * lambdas that count or record. The bar is not made there: a test calls LoadBar, or OpenBar for a
 * started one, after it has changed the data it needs. The helpers content(), shelf() and uniNav()
 * reach through the loaded bar and must not be used earlier.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/GameServer.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Settings.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/records/DailyPrizeVO.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/MidTierServiceUrlsVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/navbar/IShowVIPModalCommand.h"
#include "shell/navbar/NavBarServices.h"
#include "shell/navbar/ShelfController.h"
#include "shell/navbar/ShelfIcon.h"
#include "shell/navbar/UniNavControlButton.h"
#include "shell/navbar/UniNavController.h"
#include "shell/navbar/ViewNavBarContent.h"
#include "shell/navbar/ViewNavBarController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace NavBarTesting {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::UI::Lobby::ControlType;
using Vexlo::Lotto::UI::Lobby::NavBarServices;
using Vexlo::Lotto::UI::Lobby::ShelfController;
using Vexlo::Lotto::UI::Lobby::UniNavController;

constexpr int32_t GUEST = 0;
constexpr int32_t GOLD = 1;
// The three addresses fill the link map in SetUp, and tests compare opened pages with the same
// constants.
constexpr char REDEEM_URL[] = "https://rewards.test/redeem";
constexpr char PAGE_URL[] = "https://rewards.test/page";
constexpr char SPIN_URL[] = "https://rewards.test/spin";

// A VIP modal that shows until the test closes it, or shows nothing when told so.
class ScriptedVIPModal : public Vexlo::Lotto::UI::Lobby::IShowVIPModalCommand {
public:
    explicit ScriptedVIPModal(bool showsSomething) : m_ShowsSomething(showsSomething) {}
    void CloseModal() override {
        // Counted before finishing and even if the modal is already done, so a test can tell a
        // requested close from one it made itself.
        ++closeRequests;
        Finish();
    }
    void Finish() {
        // Only an executing command may complete. This makes a second Finish, or a Finish after
        // CloseModal, do nothing.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }
    int closeRequests = 0;

protected:
    void ExecuteActual() override {
        // With nothing to show, the command completes before its start returns. Otherwise it stays
        // executing until Finish or CloseModal.
        if (!m_ShowsSomething) CompleteCommand();
    }

private:
    bool m_ShowsSomething;
};

// The app context with a signed-in player, the configuration, the rewards links and today's prize,
// the bar's outside calls recorded, and the bar made through the app context.
class NavBarTest : public ScreenTesting::ScreenTest {
protected:
    struct VIPModalRequest {
        bool handleAcknowledgement, force, autoClose;
        // Lets a whole list of requests be compared in one EXPECT_EQ, which checks number, order
        // and flags together.
        bool operator==(const VIPModalRequest&) const = default;
    };

    // The order counts: the base first, then the key and Init, then the app data that config()
    // reads, and last the services. user() rests on a record being there after Init, since none is
    // made here.
    void SetUp() override {
        ScreenTest::SetUp();
        // Set ahead of Init, so that the key is in place whenever the app context asks for it.
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        app = AppContent::Instance();
        app->Init();
        // The group for shelf icons is set up before a shelf can ask for an image. It has no size
        // limit and no expiry, so nothing drops out during a test.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            Vexlo::Lotto::UI::Lobby::ShelfIcon::CACHE_GROUP,
            Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        config().SetIsRewardsEnabled(true);
        config().VexloRewardsURL = "https://rewards.test/?from=app";
        auto urls = Make<Vexlo::Lotto::Data::MidTierServiceUrlsVO>();
        Vexlo::Lotto::Data::MidTierServiceUrlsVO::UrlMap map;
        map["rewards_redeem_url"] = REDEEM_URL;
        map["rewards_page_url"] = PAGE_URL;
        map["rewards_spin_wheel_game_url"] = SPIN_URL;
        urls->SetUrls(map);
        app->AppData->SetMidTierServiceUrls(urls);
        // There is a prize by default, so Rewards opens the shelf. Tests of the redeem page take
        // it away with SetPrize(false).
        SetPrize(true);
        user().SetGMT("G1");
        user().SetEmailHash("H1");
        // A gold player with a password gets the new row and the user controls, so no account
        // button is on unless a test changes this.
        user().SetUserType(GOLD);
        user().SetIsPasswordPresent(true);

        // The three callbacks are asking, showing and hiding, in that order. Show and hide also
        // update menuShowing, so the next press sees the result of the last one.
        NavBarServices::SetAppMenu({[this] { return menuShowing; },
                                    [this] {
                                        ++menuShows;
                                        menuShowing = true;
                                    },
                                    [this] {
                                        ++menuHides;
                                        menuShowing = false;
                                    }});
        NavBarServices::SetShowAppLobby([this] { ++lobbyShows; });
        NavBarServices::SetVexloLoginFlowSuccess([this] { ++loginSuccesses; });
        NavBarServices::SetVIPModalFactory([this](bool ack, bool force, bool autoClose) {
            vipRequests.push_back({ack, force, autoClose});
            // vipModalShows is read as the modal is made, so changing it affects the next request
            // and not a modal already showing.
            auto modal = Make<ScriptedVIPModal>(vipModalShows);
            lastVIPModal = modal;
            return modal;
        });
    }
    void TearDown() override {
        // The fixture gives up its own references before the base tears down, so it does not keep
        // the bar or the app context alive past that point.
        bar.reset();
        lastVIPModal.reset();
        app.reset();
        ScreenTest::TearDown();
    }

    Vexlo::Lotto::Data::ConfigVO& config() { return *app->AppData->Config; }
    // Asks the app context each time, so after SetUserData it gives the new player's record.
    Vexlo::Lotto::Data::UserDataVO& user() { return *app->UserData(); }
    void SetPrize(bool hasPrize) {
        // "No prize" is an empty record, not a null one. The old record is replaced as a whole, so
        // nothing of an earlier prize remains.
        auto prize = Make<Vexlo::Lotto::Data::DailyPrizeVO>();
        if (hasPrize) {
            prize->Title = "Smart speaker";
            prize->Description = "A speaker for the kitchen";
            // Not served: the icon shows the cache's placeholder, which these tests do not look at.
            prize->Image = server->BaseURL() + "shelf-test/prize.png";
            prize->Tokens = 25000;
        }
        app->AppData->DailyPrize = prize;
    }
    // Fills both pairs of messages, so the text a popup shows tells which pair it chose. A
    // maxTokens of 0 stands for a level without an upper bound.
    void SetLevel(bool hasSpin, uint64_t maxTokens = 99999) {
        auto details = Make<Vexlo::Lotto::Data::RewardsDetailsVO>();
        details->HasRewardsSpin = hasSpin;
        details->LevelDetails = Make<Vexlo::Lotto::Data::LevelDetailsVO>();
        auto& level = *details->LevelDetails;
        level.Name = "Ruby";
        level.HexColor = "#FF0000";
        level.MinTokens = 10000;
        level.MaxTokens = maxTokens;
        level.NoSpinMessageHeadline = "Keep going";
        level.NoSpinMessageBody = "Earn more tokens";
        level.WithSpinMessageHeadline = "Level up!";
        level.WithSpinMessageBody = "Spin the wheel";
        // Handed over last, once the record is complete.
        app->SetRewardsDetailsData(details);
    }

    // The bar, made by the app context and loaded (no engine time passes).
    void LoadBar() {
        app->InitNavBar();
        bar = std::dynamic_pointer_cast<ViewNavBarController>(app->NavController);
        // The cast gives null if the app context made some other kind of bar, and this stops
        // before WaitLoaded would use it.
        ASSERT_NE(bar, nullptr);
        WaitLoaded(bar);
        ASSERT_TRUE(bar->IsReady());
    }
    // ... and its components started.
    void OpenBar() {
        LoadBar();
        Frames(1);
    }
    ViewNavBarContent& content() { return *bar->Content(); }
    ShelfController& shelf() { return *content().ShelfController; }
    UniNavController& uniNav() { return *content().UniNavController; }
    std::shared_ptr<Vexlo::Lotto::UI::Lobby::UniNavControlButton> button(ControlType type) {
        return uniNav().ButtonFor(type);
    }
    // The uni-nav buttons that show as selected.
    std::vector<ControlType> Selected() {
        std::vector<ControlType> selected;
        // The result keeps the order of Buttons(), not the order of the presses.
        for (const auto& b : uniNav().Buttons())
            if (b->IsSelected()) selected.push_back(b->ControlType());
        return selected;
    }
    // Looks at the object's own switch and not at its parents. A button can therefore count as on
    // while the bar's top part, which holds it, is hidden.
    static bool IsOn(const std::shared_ptr<Engine::SceneObject>& object) { return object->activeSelf(); }
    template <typename C>
    static bool IsOn(const std::shared_ptr<C>& component) {
        return component->sceneObject()->activeSelf();
    }
    static std::shared_ptr<Platform::WebView::InAppBrowserStandIn> Browser() {
        return std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
            Platform::WebView::InAppBrowser::Current());
    }
    static std::vector<std::string> NativePages() {
        auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
            Platform::WebView::NativeWebView::Current());
        return view ? view->Opened() : std::vector<std::string>{};
    }
    // Runs the shelf's open or close to its end.
    static void Settle() { Advance(1.0); }

    std::shared_ptr<AppContent> app;
    std::shared_ptr<ViewNavBarController> bar;
    std::shared_ptr<ScriptedVIPModal> lastVIPModal;
    // Requests pile up over a whole test in the order they were made; nothing clears them in
    // between.
    std::vector<VIPModalRequest> vipRequests;
    bool vipModalShows = true;
    bool menuShowing = false;
    // googletest builds a new fixture object for each test, so the counters start at zero every
    // time.
    int menuShows = 0, menuHides = 0, lobbyShows = 0, loginSuccesses = 0;
};

}  // namespace NavBarTesting
