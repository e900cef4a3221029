// The app context's developer menu: the cheats, the environment switch, the partial-win cheats and
// the account rows of the app menu.
#include <fmt/format.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/promo/BasePromoService.h"
#include "assets/caching/DownloadFileRESTService.h"
#include "assets/caching/TextureManager.h"
#include "devtools/DeveloperAdUnits.h"
#include "devtools/DeveloperScreens.h"
#include "devtools/ViewDebugController.h"
#include "devtools/live/ViewLottoLiveController.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/net/Uri.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Settings.h"
#include "framework/core/Subscriber.h"
#include "framework/net/RESTService.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "lobby/entrance/ShowPartialWinsCommand.h"
#include "lobby/entrance/ShowRewardsWelcomeTokensCommand.h"
#include "lobby/giftpack/ShowGiftPackModalCommand.h"
#include "lobby/records/AppLobbySRVO.h"
#include "path/engine/IPathScreen.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "platform/device/ExternalURL.h"
#include "server/data/CopyConstants.h"
#include "server/data/EnvironmentVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/UserDataVO.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/BaseLottoService.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/LoadAppLobbyService.h"
#include "shell/app/SaveLocalEnvironmentCommand.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

namespace {

using AppMenu::AppMenuItemVO;

// Settings keys for the share rows. Each is read at the tap with a fallback, so a changed setting
// takes effect without the menu being rebuilt.
constexpr char SETTING_FACEBOOK_APP_ID[] = "DevTools.FACEBOOK_APP_ID";
constexpr char SETTING_FACEBOOK_FEED_URL[] = "DevTools.FACEBOOK_FEED_DIALOG_URL";
constexpr char SETTING_TEST_LINK_URL[] = "DevTools.TEST_LINK_URL";
constexpr char SETTING_TEST_IMAGE_URL[] = "DevTools.TEST_IMAGE_URL";
constexpr char CLIPBOARD_TEST_TEXT[] = "Vexlo clipboard test: 1000";
constexpr char GIFT_PACK_CACHE_GROUP[] = "CG_LottoDS";

// For single query values only: run over a whole address it would also escape the separators.
std::string Escape(const std::string& text) {
    return Engine::Uri::EscapeDataString(text);
}

// A filler claim code of 32 to 39 lower-case letters.
std::string FillerClaimCode(uint32_t seed) {
    std::string code;
    const size_t length = 32 + seed % 8;
    // Two steps of 13 make 26, so the letters alternate between two values. Seed 1 starts at 7 and
    // gives "huhu..." over 33 letters; seed 2 starts at 14 and gives "obob..." over 34. The same
    // seed gives the same code each time.
    for (size_t i = 0; i < length; ++i)
        code += static_cast<char>('a' + (seed * 7 + i * 13) % 26);
    return code;
}

}  // namespace

// Builds the developer sections of the app menu. Two independent switches decide what is added:
// one for the cheats and partial wins, the other for the five ad sections. Child lists are filled
// first and then hung under parent rows, and the order in which the parents are pushed is the
// order of the sections.
void AppContent::AddAppMenuCheats(MenuItemList& items) {
    // Read once: a later switch or toggle does not rebuild the menu.
    const bool cheats = CheatsEnabled();
    const bool testAds = TestAdsEnabled();
    if (cheats) {
        // Cheats and environment switches share this one list, so both end up under the single
        // CHEATS parent.
        auto list = std::make_shared<AppMenuItemVO::ItemList>();
        AddCheats(*list);
        AddEnvironmentToggles(*list);
        auto partialWins = std::make_shared<AppMenuItemVO::ItemList>();
        AddPartialWInCheats(*partialWins);
        items.push_back(AppMenuItemVO::Create("CHEATS", AppMenuItemVO::PREFAB_PARENT, list));
        items.push_back(AppMenuItemVO::Create("PARTIAL WINS", AppMenuItemVO::PREFAB_PARENT, partialWins));
    }
    // Depends on the ad switch alone, so the ad sections can appear with the cheats turned off.
    if (!testAds) return;
    auto load = std::make_shared<AppMenuItemVO::ItemList>();
    auto show = std::make_shared<AppMenuItemVO::ItemList>();
    auto appNexus = std::make_shared<AppMenuItemVO::ItemList>();
    auto interstitial = std::make_shared<AppMenuItemVO::ItemList>();
    auto rewarded = std::make_shared<AppMenuItemVO::ItemList>();
    AddLoadAdPlacementCheats(*load);
    AddAdPlacementCheats(*show);
    AddAdsForNetwork(*appNexus, DevTools::DeveloperAdUnits::APPNEXUS);
    // Added after the rows taken from AppData, so this section has at least one entry even when
    // there is no app data and AddAdsForNetwork adds nothing.
    appNexus->push_back(
        AppMenuItemVO::Create("AppNexusTestAd", AppMenuItemVO::PREFAB_CHILD,
                              Engine::Bound(this, [this](const std::shared_ptr<AppMenuItemVO>&) {
                                  ShowAdTestHandle(DevTools::DeveloperAdUnits::APPNEXUS,
                                                   DevTools::DeveloperAdUnits::APPNEXUS_TEST_UNIT_NAME);
                              })));
    // Both MoPub sections take their units from DeveloperAdUnits, one list per ad type, and so do
    // not depend on AppData.
    AddNetworkTestPlacements(
        DevTools::DeveloperAdUnits::MOPUB,
        DevTools::DeveloperAdUnits::MoPubTestUnits(Tarsil::Ads::Data::AdType::Interstitial), *interstitial);
    AddNetworkTestPlacements(DevTools::DeveloperAdUnits::MOPUB,
                             DevTools::DeveloperAdUnits::MoPubTestUnits(Tarsil::Ads::Data::AdType::Rewarded),
                             *rewarded);
    items.push_back(AppMenuItemVO::Create("Load Ad Placements", AppMenuItemVO::PREFAB_PARENT, load));
    items.push_back(AppMenuItemVO::Create("Show Ad Placements", AppMenuItemVO::PREFAB_PARENT, show));
    items.push_back(
        AppMenuItemVO::Create("MoPub Mediated Interstitial", AppMenuItemVO::PREFAB_PARENT, interstitial));
    items.push_back(AppMenuItemVO::Create("MoPub Mediated Rewarded", AppMenuItemVO::PREFAB_PARENT, rewarded));
    items.push_back(AppMenuItemVO::Create("AppNexus Intersitial", AppMenuItemVO::PREFAB_PARENT, appNexus));
}

// Fills the list with one row per cheat, in the order of the calls below. The local helper
// captures the list by reference and is used just during this call, while each row owns its action
// and can be tapped long afterwards.
void AppContent::AddCheats(MenuItemList& items) {
    // Every tap item here hides the menu first.
    auto add = [&](const char* label, std::function<void()> action) {
        items.push_back(AppMenuItemVO::Create(
            label, AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, action = std::move(action)](const std::shared_ptr<AppMenuItemVO>&) {
                // The menu goes down before the action runs, since many of the actions put up a
                // screen, a modal or the loader.
                HideAppMenu();
                action();
            })));
    };
    add("Lotto Live", [this] { TestLottoLive(); });
    // Does no levelling itself: it issues a message, and the effect is up to whoever subscribes to
    // it.
    add("Rewards Level Up", [] { Tarsil::Util::Subscriber::Instance()->Issue("DEBUG AUTO LEVEL"); });
    add("Rewards Welcome Tokens", [] {
        Make<AppLobby::ShowRewardsWelcomeTokensCommand>(1234, "Vexlo Rewards WELCOME TOKENS!", 3.0f)
            ->Execute();
    });
    // These two rows are made elsewhere and may be null; when present they keep this place in the
    // list.
    if (m_CheatFakeCashWin) items.push_back(m_CheatFakeCashWin);
    if (m_CheatFakeSpinWheel) items.push_back(m_CheatFakeSpinWheel);
    add("Portrait Power Prize", [this] {
        auto numbers = Cards::LottoNumberManager::Create(1, 1);
        // All numbers are picked before the prompt receives the manager.
        numbers->QuickSelectAllNumbers();
        auto prompt = Make<Cards::VevazEdedeEncouragementPromptController>(
            numbers, nullptr, [] {}, Cards::VevazEdedeEncouragementPromptController::PORTRAIT_LAYOUT);
        if (ContentManager) ContentManager->Show(prompt);
    });
    // Portrait while the screen shows; landscape again once it has played out.
    auto portrait = [](const std::shared_ptr<Path::IPathScreen>& screen, const char* what) {
        // Checked before the orientation changes, so a missing screen leaves the app in landscape
        // and just logs an error.
        if (!screen) {
            Engine::Log::Error(std::string("[Cheats] - no ") + what + " to show");
            return;
        }
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        // The listener is stored in the screen's own event. A strong pointer captured there would
        // form a cycle and keep the screen alive.
        std::weak_ptr<Path::IPathScreen> weak = screen;
        // The listener needs its own token to remove itself, but the token is known only once Add
        // has returned. Both sides therefore share one heap slot, which is filled by the
        // assignment and read when the play-out ends.
        auto token = std::make_shared<Engine::ListenerToken>();
        *token = screen->OnPlayOutComplete().Add([weak, token] {
            // Landscape returns even if the screen is already gone; only the removal needs it
            // alive.
            Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
            if (auto done = weak.lock()) done->OnPlayOutComplete().Remove(*token);
        });
        // Comes last, so the play-out listener is in place before the screen can end.
        screen->Show();
    };
    // The helper is captured by copy, because the local one no longer exists when the row is
    // tapped. The name passed along with the screen is used just for the error log.
    add("Show Rewarded Ad Prompt", [portrait] {
        portrait(
            DevTools::DeveloperScreens::RewardedVideoPrompt(99, "ViewRewardededVideoPromptPortrait_TProc"),
            "ViewRewardedVideoPromptController");
    });
    add("Show Rewarded Ad Results", [portrait] {
        portrait(DevTools::DeveloperScreens::RewardedVideoResult(99, "ViewRewardedVideoResultPortrait_TProc"),
                 "ViewRewardedVideoResultController");
    });
    add("Copy to Clipboard", [] { Engine::Clipboard::SetSystemCopyBuffer(CLIPBOARD_TEST_TEXT); });
    add("TWITTER...", [] {
        // The score is appended after the escaped text and still belongs to the same parameter:
        // the end of it reads "score%3A%201000". Digits need no escaping, so 1000 goes in raw.
        const std::string intent =
            Tarsil::Core::Settings::Get(SETTING_TWEET_INTENT_URL, "https://share.vexlo.example/intent/tweet");
        Platform::ExternalURL::Open(intent + "?text=" + Escape("Hey Guys! Check out my score: ") +
                                    "1000&lang=" + Escape("en"));
    });
    add("FACEBOOK...", [] {
        using Tarsil::Core::Settings;
        // Each value is escaped by itself while the "&" and "=" between them stay raw. An
        // unescaped "&" inside a link would end its parameter early and start another.
        const std::string dialog =
            Settings::Get(SETTING_FACEBOOK_FEED_URL, "https://social.vexlo.example/dialog/feed");
        Platform::ExternalURL::Open(
            dialog + "?app_id=" + Escape(Settings::Get(SETTING_FACEBOOK_APP_ID, "100000000000000")) +
            "&link=" + Escape(Settings::Get(SETTING_TEST_LINK_URL, "https://www.vexlo.example/")) +
            "&picture=" +
            Escape(Settings::Get(SETTING_TEST_IMAGE_URL, "https://www.vexlo.example/share.png")) +
            "&caption=" + Escape("Check out My New Score: 1000") + "&description=" +
            Escape("Enjoy Fun, free games! Challenge yourself or share with friends. Fun and easy to use "
                   "games."));
    });
    add("Crossword Tile Data", [this] { StartTilePath(Make<Data::PathDataVO>(72, "TEST", "", "", false)); });
    add("Show Gift Pack Modal + Social", [this] {
        using Data::CopyConstants;
        // The two gift pack rows differ in their texts and in the last argument, which is true
        // here and false in the Continue row.
        Make<GiftPack::ShowGiftPackModalCommand>(
            Copy(CopyConstants::CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED_WIN_BIG),
            Copy(CopyConstants::CP_GIFT_PACK_MODAL_SHARE_THE_MAGIC),
            Copy(CopyConstants::CP_GIFT_PACK_MODAL_FRIENDS_WIN), true)
            ->Execute();
    });
    add("Show Gift Pack Modal + Continue", [this] {
        using Data::CopyConstants;
        Make<GiftPack::ShowGiftPackModalCommand>(Copy(CopyConstants::CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE),
                                                 Copy(CopyConstants::CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN), "",
                                                 false)
            ->Execute();
    });
    add("Instant Win Game Over", [] {
        // The factory may be unset, so it is tested before it is called. An unset factory and a
        // null screen take the same path: an error is logged and nothing is shown. Unlike the
        // portrait rows, this one leaves the orientation alone.
        const auto& factory = Path::PathGameScreens::InstantWinGameOverScreen;
        auto screen = factory ? factory(Make<Data::UserSelectionVO>(std::string(), std::string(), false),
                                        10000, 10000, "", "", GIFT_PACK_CACHE_GROUP)
                              : nullptr;
        if (!screen) {
            Engine::Log::Error("[Cheats] - no ViewInstantWinGameOverController to show");
            return;
        }
        screen->Show();
    });
    add("Debug View", [this] {
        ShowDebugView();
        // Each tap makes a new texture manager and puts it in the member, whether or not
        // ShowDebugView had a content manager to show the view with.
        m_TextureManager = Make<Lotto::TextureManager>();
    });
}

// Adds one row per server environment. A tap changes the request timeouts and then the
// environment; unlike the cheat rows it does not hide the menu itself.
void AppContent::AddEnvironmentToggles(MenuItemList& items) {
    const float defaultTimeout = 10.0f;
    // The largest float, about 3.4e38 seconds, which in practice never runs out; used for the
    // LOCAL environment alone.
    const float unlimitedTimeout = std::numeric_limits<float>::max();
    using Data::ServerConstants;
    auto add = [&](const char* label, std::string environment, float timeout) {
        items.push_back(AppMenuItemVO::Create(
            label, AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, environment, timeout](const std::shared_ptr<AppMenuItemVO>&) {
                // Set before the environment is saved, so requests started by the save already see
                // the new limit. It also applies when the chosen environment is the current one,
                // in which case the save returns early.
                SetRestServiceTimeout(timeout);
                SaveCheatEnvironment(environment);
            })));
    };
    add("Switch to DEV", ServerConstants::ENVIRONMENT_DEV(), defaultTimeout);
    add("Switch to QA", ServerConstants::ENVIRONMENT_QA(), defaultTimeout);
    add("Switch to STAGE", ServerConstants::ENVIRONMENT_STAGE(), defaultTimeout);
    add("Switch to PROD", ServerConstants::ENVIRONMENT_PROD(), defaultTimeout);
    add("Switch to LOCAL", ServerConstants::ENVIRONMENT_LOCAL(), unlimitedTimeout);
}

// Each family of services keeps its own static limit, so all five are set together; one left out
// would go on with its old value. The limit lives in these statics, and nothing here stores it for
// the next start.
void AppContent::SetRestServiceTimeout(float seconds) {
    Engine::Log::Info(fmt::format("SetRestServiceTimeout: {0}", seconds));
    Tarsil::Net::RESTService::GLOBAL_TIMEOUT_SECONDS = seconds;
    Net::BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS = seconds;
    Net::BaseLottoService::GLOBAL_TIMEOUT_SECONDS = seconds;
    ::Vexlo::Common::Promo::BasePromoService::GLOBAL_TIMEOUT_SECONDS = seconds;
    Tarsil::AssetManagement::DownloadFileRESTService::GLOBAL_TIMEOUT_SECONDS = seconds;
}

void AppContent::SaveCheatEnvironment(const std::string& environment) {
    // Choosing the current environment again saves nothing and runs no command.
    if (environment == Environment) return;
    // The member changes before the command runs, so code that reads it during the save sees the
    // new value, and a second tap on the same row ends at the check above.
    Environment = environment;
    auto vo = Make<Data::EnvironmentVO>();
    vo->Environment = environment;
    Make<Command::SaveLocalEnvironmentCommand>(vo, true)->Execute();
}

void AppContent::AddPartialWInCheats(MenuItemList& items) {
    // Pairs of row label and cheat code. The code is passed on unchanged to the lobby service, so
    // it has to match what the server knows; the label is free text.
    static constexpr const char* CHEATS[][2] = {
        {"Standard Partial Win Tokens", "partial-win-gained"},
        {"Standard Partial Win Tokens / Cash", "partial-win-cash-gained"},
        {"Power Prize Partial Win Tokens", "partial-win-pp-gained"},
        {"Power Prize Partial Win Tokens / Cash", "partial-win-pp-cash-gained"},
        {"Mega Prize Partial Win Tokens", "partial-win-mp-gained"},
        {"Mega Prize Partial Win Tokens / Cash", "partial-win-mp-cash-gained"},
    };
    for (const auto& cheat : CHEATS) {
        // Copied into a string that the row then captures by value.
        const std::string code = cheat[1];
        items.push_back(
            AppMenuItemVO::Create(cheat[0], AppMenuItemVO::PREFAB_CHILD,
                                  Engine::Bound(this, [this, code](const std::shared_ptr<AppMenuItemVO>&) {
                                      HideAppMenu();
                                      CheatPartialWins(code);
                                  })));
    }
}

// Adds rows that open the reward error modal with sample content. Each row supplies just the part
// that differs, its message and rewards, while the helper adds the buttons and shows the result.
void AppContent::AddErrorModalTriggers(MenuItemList& items) {
    using Data::CopyConstants;
    using Ext = Data::GenericErrorDataVOExtensions;
    using Rewards = Data::RewardErrorDataVOExtensions;
    auto add = [&](const char* label,
                   std::function<void(const std::shared_ptr<Data::RewardErrorDataVO>&)> fill) {
        items.push_back(AppMenuItemVO::Create(
            label, AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, fill = std::move(fill)](const std::shared_ptr<AppMenuItemVO>&) {
                HideAppMenu();
                // Made anew for each tap, so buttons and rewards do not pile up when a row is
                // tapped again.
                auto vo = Data::RewardErrorDataVO::Create();
                fill(vo);
                // The sample buttons have no action of their own, as a null one is passed for
                // each.
                for (const char* button : {"Button 1", "Button 2", "Button 3"})
                    Ext::AddButton(vo, button, nullptr, false, true);
                Ext::AddCloseButton(vo, nullptr);
                ShowRewardError(vo, std::nullopt);
            })));
    };
    add("Reward Error- Cash", [](const std::shared_ptr<Data::RewardErrorDataVO>& vo) {
        // True goes with a copy constant, while the calls in this code that pass literal text use
        // false. The seeds 1 to 4 across these rows give each sample reward a claim code of its
        // own.
        Ext::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE, true);
        Rewards::AddReward(vo, 1000000, Rewards::REWARD_TYPE_CASH, FillerClaimCode(1));
    });
    add("Reward Error- Token", [](const std::shared_ptr<Data::RewardErrorDataVO>& vo) {
        Ext::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE, true);
        Ext::AddSubHeader(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE, true);
        Rewards::AddReward(vo, 1000000, Rewards::REWARD_TYPE_TOKENS, FillerClaimCode(2));
    });
    // Covers a modal with two rewards: it uses the cash message without a subheader, and the
    // tokens are added before the cash.
    add("Reward Error- Cash & Token", [](const std::shared_ptr<Data::RewardErrorDataVO>& vo) {
        Ext::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE, true);
        Rewards::AddReward(vo, 1000000, Rewards::REWARD_TYPE_TOKENS, FillerClaimCode(3));
        Rewards::AddReward(vo, 1000000, Rewards::REWARD_TYPE_CASH, FillerClaimCode(4));
    });
}

// Fills the parent with rows of account details from two sources: name and email come from the
// locally saved user, the registration, GMT and EMH values from the current one. Either may be
// null, and its rows are then still listed with empty or default values.
void AppContent::AddUserDetailsToAppMenu(const std::shared_ptr<AppMenuItemVO>& parent) {
    if (!parent) return;
    // A new list replaces the old one, so calling this again refreshes the rows instead of
    // doubling them.
    parent->Children = std::make_shared<AppMenuItemVO::ItemList>();
    const auto& saved = PendingLocalLoadUserData;
    const auto& user = m_UserData;
    const std::pair<const char*, std::string> rows[] = {
        {"Name", saved && saved->FullName() ? *saved->FullName() : std::string()},
        {"Full Reg", user && user->IsFullRegistered() ? "True" : "False"},
        {"Email", saved ? saved->EmailAddress : std::string()},
        {"GMT", user ? user->GMT() : std::string()},
        {"EMH", user ? user->EmailHash() : std::string()},
        {"Platform", "Android"},
    };
    // The rows are created without an action. A missing value leaves just its key, as in "Email:
    // ".
    for (const auto& [key, value] : rows)
        parent->Children->push_back(
            AppMenuItemVO::Create(fmt::format("{0}: {1}", key, value), AppMenuItemVO::PREFAB_CHILD));
}

void AppContent::TestLottoLive() {
    if (!ContentManager) return;
    ContentManager->Show(Make<Live::UI::ViewLottoLiveController>(Make<Live::UI::LottoLiveInitData>()), false);
}

std::shared_ptr<Testbed::ViewDebugController> AppContent::ShowDebugView() {
    // Callers get null when there is no content manager, and the controller that was shown
    // otherwise.
    if (!ContentManager) return nullptr;
    return ContentManager->Show(Make<Testbed::ViewDebugController>(), false);
}

// Asks the lobby service for its data with a cheat code attached and shows the partial wins from
// the answer. The loader goes up here, and both outcome handlers take it down as their first step.
void AppContent::CheatPartialWins(const std::string& cheatCode) {
    // Without a current user the service gets no GMT value at all, which is distinct from an empty
    // one.
    auto service = Make<Zomblu::Net::LoadAppLobbyService>(
        m_UserData ? std::optional<std::string>(m_UserData->GMT()) : std::nullopt, cheatCode);
    // The callbacks go to the service itself, so they refer to it weakly; with a strong pointer, a
    // service that stores them would keep itself alive.
    std::weak_ptr<Zomblu::Net::LoadAppLobbyService> weak = service;
    // One outcome per call, however its events arrive.
    auto handled = std::make_shared<bool>(false);
    service->Call(
        Engine::Bound(this,
                      [this, weak, handled](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                          // The exchange returns the old flag and sets it in one step. The first
                          // event sees false and goes on; a later one, success or failure, sees
                          // true and stops, because both callbacks share the flag.
                          if (std::exchange(*handled, true)) return;
                          auto done = weak.lock();
                          // A response without data, or a service already gone, still counts as
                          // success and passes null on as the partial wins.
                          HandleCheatPartialWinsOnSuccess(
                              done && done->ResponseVO ? done->ResponseVO->PartialWins : nullptr);
                      }),
        Engine::Bound(this,
                      [this, handled](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                          if (std::exchange(*handled, true)) return;
                          HandleCheatPartialWinsOnFailure();
                      }),
        nullptr, true);
    ShowViewLottoLoader();
}

// The partial wins may be null here and are handed to the command as they are.
void AppContent::HandleCheatPartialWinsOnSuccess(const std::shared_ptr<Data::PartialWinDataVO>& partialWins) {
    HideViewLottoLoader();
    Make<AppLobby::ShowPartialWinsCommand>(partialWins)->Execute();
}

void AppContent::HandleCheatPartialWinsOnFailure() {
    HideViewLottoLoader();
    using Ext = Data::GenericErrorDataVOExtensions;
    // Built from literal text, with false passed where a copy constant would go with true, so the
    // modal does not depend on loaded copy.
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, "Error", false);
    Ext::AddMessage(vo, "There was an issue loading the partial wins.", false);
    Ext::AddButton(vo, "Okay", nullptr, false, true);
    ShowGenericError(vo, std::nullopt);
}

}  // namespace Vexlo::Lotto
