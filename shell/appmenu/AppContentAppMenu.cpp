// The app context's app menu: its items, their actions and the menu's sign-in.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "accounts/signin/LocalUserSaveCommand.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentManager.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/AppMenuItemsVO.h"
#include "server/data/AudioConstants.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/TRUSTeSDK.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/appmenu/AppMenuActions.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/appmenu/ViewAppMenuInitData.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto {

namespace {

using AppMenu::AppMenuActions;
using AppMenu::AppMenuItemVO;
using Data::CopyConstants;
using Login::ZombluUserLoginUtil;

// Path handed to the account page, sign-in and token redeeming flows.
constexpr char REG_PATH[] = "api/1.0/lotto/";
constexpr char SOUND_BUTTON[] = "ZMBTN2.wav";
constexpr char SOUND_CHIP[] = "ZMCHIP1.wav";
constexpr int32_t GROUP_MUSIC = Data::AudioConstants::GROUP_MUSIC;
constexpr int32_t GROUP_SFX = Data::AudioConstants::GROUP_SFX;
// Compared with UserDataVO's UserType. InitAppMenu uses -1 when there is no user data, which
// matches neither type.
constexpr int32_t USER_TYPE_GUEST = 0;
constexpr int32_t USER_TYPE_GOLD = 1;
// Zero-based position given to AddItemAt for the redeem item.
constexpr int32_t REDEEM_TOKENS_INDEX = 2;

}  // namespace

std::string AppContent::Copy(const std::string& key) const {
    // Without a locale manager the key itself becomes the text, so labels are never left blank for
    // that reason.
    return LocaleManager ? LocaleManager->GetCopy(key) : key;
}

void AppContent::PlayButtonSound() {
    if (AudioManager) AudioManager->Play(SOUND_BUTTON, GROUP_SFX, 0, 0);
}

// Fills in an item made by the caller. An empty callback leaves the item's Callback as it was, and
// a null list means the caller keeps the item and places it itself, as the sign-in, sign-out,
// build and redeem items do.
void AppContent::AddAppMenuItem(const std::shared_ptr<AppMenuItemVO>& item, const std::string& label,
                                const std::string& layout, AppMenuCallback callback,
                                std::vector<std::shared_ptr<AppMenuItemVO>>* list) {
    item->Label = label;
    item->Prefab = layout;
    if (callback) item->Callback = std::move(callback);
    if (list) list->push_back(item);
}

// Builds the whole item list first and then hands it to a new controller. The user's registration,
// user type and configuration are read here once, so they settle which items exist; a later change
// in them does not add or remove any while m_AppMenu is set. The order of the calls below is the
// order of the items in the list.
void AppContent::InitAppMenu() {
    if (m_AppMenu) {
        Log("InitAppMenu: the menu is already built");
        return;
    }
    auto data = std::make_shared<AppMenu::ViewAppMenuInitData>();
    data->Username = GetFullUserName();
    data->MenuItems = std::make_shared<AppMenuItemVO::ItemList>();
    auto& items = *data->MenuItems;

    const bool fullRegistered = m_UserData && m_UserData->IsFullRegistered();
    const int32_t userType = m_UserData ? m_UserData->UserType() : -1;
    // Each step tolerates a missing predecessor: no AppData gives no config, and no config gives
    // no item switches.
    const auto config = AppData ? AppData->Config : nullptr;
    const auto menuItems = config ? config->AppMenuItems() : nullptr;
    // A top-level item that hides the menu and opens what another part of the app registered.
    auto opener = [&](const char* label, const char* action) {
        // The stored callback keeps only this and the action pointer, which stays valid because
        // the action names are static constants. The references the outer lambda captures are used
        // only while this function runs. The action is looked up by name at the press, so a part
        // may register it after the menu is built.
        AddAppMenuItem(AppMenuItemVO::Create(), Copy(label), AppMenuItemVO::PREFAB_ITEM,
                       Engine::Bound(this,
                                     [this, action](const std::shared_ptr<AppMenuItemVO>&) {
                                         HideAppMenu();
                                         AppMenuActions::Run(action);
                                     }),
                       &items);
    };
    // Users who are not fully registered get none of these three, and their list starts with the
    // winners items.
    if (fullRegistered) {
        opener(CopyConstants::CP_APP_MENU_LOTTO_DID_I_WIN, AppMenuActions::LOTTO_CHECK_MY_NUMBERS);
        opener(CopyConstants::CP_APP_MENU_KENO_DID_I_WIN, AppMenuActions::KENO_DID_I_WIN);
        opener(CopyConstants::CP_APP_MENU_KENO_PREVIOUS_LIVE_DRAWINGS,
               AppMenuActions::PREVIOUS_LIVE_DRAWINGS);
    }
    // The configuration switches items off by name; one it does not name (or no list) leaves them on.
    auto enabled = [&menuItems](const char* key) { return !menuItems || menuItems->IsEnabled(key); };
    if (enabled("LottoWinners"))
        opener(CopyConstants::CP_APP_MENU_LOTTO_WINNERS, AppMenuActions::LOTTO_WINNERS);
    opener(CopyConstants::CP_APP_MENU_KENO_WINNERS, AppMenuActions::KENO_WINNERS);
    // The opposite default to the named switches around it: without a configuration this item is
    // left out, while those stay on.
    if (config && config->ShouldShowWeeklyEntires)
        opener(CopyConstants::CP_APP_MENU_KENO_WEEKY_ENTRIES, AppMenuActions::WEEKLY_ENTRIES);
    if (enabled("KenoTokenLeaderboard"))
        opener(CopyConstants::CP_APP_MENU_KENO_TOKEN_LEADERBOARD, AppMenuActions::TOKEN_LEADERBOARD);
    AddAppMenuItem(AppMenuItemVO::Create(), Copy(CopyConstants::CP_APP_MENU_VIEW_VEXLO_ACCOUNT),
                   AppMenuItemVO::PREFAB_ITEM,
                   Engine::Bound(this,
                                 [this](const std::shared_ptr<AppMenuItemVO>& item) {
                                     HandleAppMenuViewVexloAccount(item, REG_PATH);
                                 }),
                   &items);
    // The page addresses are read at the press: the configuration may be replaced meanwhile.
    auto page = [this](std::string Data::ConfigVO::*url) {
        // Takes a pointer to a member rather than a string, so one helper serves the support,
        // privacy and terms items. Both captures are copies, so the callback outlives this helper.
        // Unlike the opener items, it does not hide the menu itself.
        return Engine::Bound(this, [this, url](const std::shared_ptr<AppMenuItemVO>&) {
            PlayButtonSound();
            if (AppData && AppData->Config) ShowNativeWebview((*AppData->Config).*url, true);
        });
    };
    AddAppMenuItem(AppMenuItemVO::Create(), Copy(CopyConstants::CP_APP_MENU_SUPPORT),
                   AppMenuItemVO::PREFAB_ITEM, page(&Data::ConfigVO::SupportURL), &items);

    auto settings = AppMenuItemVO::Create();
    // The list has to exist before it is dereferenced below. It is shared, so children pushed
    // after the settings item has joined the top-level list still show up under it.
    settings->Children = std::make_shared<AppMenuItemVO::ItemList>();
    AddAppMenuItem(settings, Copy(CopyConstants::CP_APP_MENU_SETTINGS), AppMenuItemVO::PREFAB_PARENT, nullptr,
                   &items);
    auto& children = *settings->Children;
    const auto& saved = PendingLocalLoadUserData;
    auto music = AppMenuItemVO::Create();
    // Selected means audible, the reverse of the saved flag: IsMusicMuted true gives an unselected
    // toggle, and no saved data gives a selected one. Setting it here runs no callback, since only
    // a cell's click does that, so building the menu neither mutes nor saves anything.
    music->SetIsSelected(!(saved && saved->IsMusicMuted));
    AddAppMenuItem(
        music, Copy(CopyConstants::CP_APP_MUSIC), AppMenuItemVO::PREFAB_CHILD_TOGGLE,
        Engine::Bound(this,
                      [this](const std::shared_ptr<AppMenuItemVO>& item) { HandleMuteToggle(item, true); }),
        &children);
    auto sfx = AppMenuItemVO::Create();
    // Same inversion as for the music toggle, from the sound effects flag.
    sfx->SetIsSelected(!(saved && saved->IsSFXMuted));
    AddAppMenuItem(
        sfx, Copy(CopyConstants::CP_APP_SFX), AppMenuItemVO::PREFAB_CHILD_TOGGLE,
        Engine::Bound(this,
                      [this](const std::shared_ptr<AppMenuItemVO>& item) { HandleMuteToggle(item, false); }),
        &children);
    AddAppMenuItem(AppMenuItemVO::Create(), Copy(CopyConstants::CP_APP_PRIVACY_POLICY),
                   AppMenuItemVO::PREFAB_CHILD, page(&Data::ConfigVO::PrivacyPolicyURL), &children);
    AddAppMenuItem(AppMenuItemVO::Create(), Copy(CopyConstants::CP_APP_TERMS_OF_SERVICE),
                   AppMenuItemVO::PREFAB_CHILD, page(&Data::ConfigVO::TermsOfUseURL), &children);
    // The server's flag decides whether the item exists at all; whether the SDK is there and
    // enabled is asked again at each press.
    if (AppData && AppData->Api && AppData->Api->IsTRUSTeEnabled)
        AddAppMenuItem(AppMenuItemVO::Create(), Copy(CopyConstants::CP_APP_AD_PREFERENCES),
                       AppMenuItemVO::PREFAB_CHILD,
                       Engine::Bound(this,
                                     [this](const std::shared_ptr<AppMenuItemVO>&) {
                                         if (TRUSTeSDK && TRUSTeSDK->IsEnabled())
                                             TRUSTeSDK->ShowPreferences();
                                     }),
                       &children);

    // Both the sign-in and the sign-out item are made and kept in members, but only one of them
    // joins the list below.
    m_SignInAppMenuItem = AppMenuItemVO::Create();
    AddAppMenuItem(m_SignInAppMenuItem, Copy(CopyConstants::CP_APP_SIGN_IN), AppMenuItemVO::PREFAB_ITEM,
                   Engine::Bound(this,
                                 [this](const std::shared_ptr<AppMenuItemVO>& item) {
                                     HandleAppMenuConnectWithVexloAccount(item, REG_PATH);
                                 }),
                   nullptr);
    m_SignOutAppMenuItem = AppMenuItemVO::Create();
    AddAppMenuItem(
        m_SignOutAppMenuItem, Copy(CopyConstants::CP_APP_SIGN_OUT), AppMenuItemVO::PREFAB_ITEM,
        Engine::Bound(this,
                      [this](const std::shared_ptr<AppMenuItemVO>& item) { HandleAppMenuSignOut(item); }),
        nullptr);
    // A gold user gets the sign-out item even without full registration. A guest (0) or a missing
    // user (-1) who is not fully registered gets the sign-in item.
    items.push_back(fullRegistered || userType == USER_TYPE_GOLD ? m_SignOutAppMenuItem
                                                                 : m_SignInAppMenuItem);

    // Uses the parent layout but has no callback, and outside test-ads mode no children either, so
    // HasChildren is false and it only shows the build text.
    auto build = AppMenuItemVO::Create();
    AddAppMenuItem(build, fmt::format("Build {0} {1}", BuildNumber, GetEnvironmentDescriptiveName()),
                   AppMenuItemVO::PREFAB_PARENT, nullptr, nullptr);
    if (TestAdsEnabled()) {
        // Created before the hook runs so that the hook has a list to add to;
        // AppMenuItemVOExtensions::AddChild, for one, throws without it.
        build->Children = std::make_shared<AppMenuItemVO::ItemList>();
        AppMenuActions::AddUserDetailsToAppMenu(build);
    }
    items.push_back(build);
    // Runs last and receives the list itself, so whatever the hook appends comes after the build
    // item.
    AppMenuActions::AddAppMenuCheats(items);

    m_AppMenu = Make<AppMenu::ViewAppMenuController>(data);
    if (ContentManager)
        ContentManager->Show(m_AppMenu, false);
    else
        Log("No content manager to show the app menu");
}

// Adds the redeem item to a menu that is already built, so InitAppMenu has to come first;
// otherwise only the index is stored. It can be called again: the item from the previous call is
// taken out before a new one goes in, and the menu does not collect duplicates.
void AppContent::InitLottoModeAppMenu() {
    m_LottoModeRedeemTokensIndex = REDEEM_TOKENS_INDEX;
    if (!m_AppMenu) {
        Log("InitLottoModeAppMenu: no app menu");
        return;
    }
    // Must come before the member is reassigned, because the old item is identified by this
    // pointer.
    m_AppMenu->RemoveItem(m_LottoModeAppMenuRedeemTokensItem);
    m_LottoModeAppMenuRedeemTokensItem = AppMenuItemVO::Create();
    AddAppMenuItem(
        m_LottoModeAppMenuRedeemTokensItem, Copy(CopyConstants::CP_APP_MENU_REDEEM_TOKENS),
        AppMenuItemVO::PREFAB_ITEM,
        Engine::Bound(
            this, [this](const std::shared_ptr<AppMenuItemVO>& item) { HandleAppMenuRedeemTokens(item); }),
        nullptr);
    // Goes through the controller rather than a list, since the menu has already been handed its
    // items.
    m_AppMenu->AddItemAt(static_cast<size_t>(m_LottoModeRedeemTokensIndex),
                         m_LottoModeAppMenuRedeemTokensItem);
}

void AppContent::ShowAppMenu() {
    if (m_AppMenu) m_AppMenu->Show();
}

void AppContent::HideAppMenu() {
    if (m_AppMenu) m_AppMenu->Hide();
}

bool AppContent::IsAppMenuShowing() const {
    return m_AppMenu && m_AppMenu->IsShowing();
}

void AppContent::HandleMuteToggle(const std::shared_ptr<AppMenuItemVO>& item, bool music) {
    // The click has flipped the selection before this runs, so the item holds the new state.
    // Tapping a music toggle that was on leaves it unselected, muted becomes true and IsMusicMuted
    // is set to true.
    const bool muted = !item->IsSelected();
    // The flag and the live mute are set before the save starts, and neither is rolled back if it
    // fails: the player hears the new setting either way.
    if (PendingLocalLoadUserData)
        (music ? PendingLocalLoadUserData->IsMusicMuted : PendingLocalLoadUserData->IsSFXMuted) = muted;
    if (AudioManager) AudioManager->SetGroupIsMuted(music ? GROUP_MUSIC : GROUP_SFX, muted);
    auto save = Make<Command::SaveLocalUserDataCommand>();
    // The listener is stored in the command's own event, so a strong pointer there would make the
    // command keep itself alive.
    std::weak_ptr<Command::SaveLocalUserDataCommand> weak = save;
    save->OnComplete().Add(this, [this, weak] {
        // A command that is already gone counts as a failed save.
        auto done = weak.lock();
        HandleSaveLocalUserDataOnComplete(done && done->WasSuccessful);
    });
    // Started only after the listener is in place, so a save that completes at once is still
    // reported.
    save->Execute();
}

// Success is silent; a failure is shown as an error, and the toggle keeps its new state.
void AppContent::HandleSaveLocalUserDataOnComplete(bool wasSuccessful) {
    if (wasSuccessful) return;
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
    Ext::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SAVE, true);
    ShowFatalError(vo, "", "", "HandleSaveLocalUserDataOnComplete", true, false);
}

void AppContent::HandleAppMenuRedeemTokens(const std::shared_ptr<AppMenuItemVO>&) {
    HideAppMenu();
    if (AudioManager) {
        AudioManager->PlayUnique(SOUND_BUTTON, GROUP_SFX, 0, 0);
        AudioManager->PlayUnique(SOUND_CHIP, GROUP_SFX, 0, 0);
    }
    RedeemTokens(REG_PATH);
}

// Only asks for confirmation. Logout runs from the Yes button's callback alone; No and the close
// button carry no action, so the user stays signed in with the menu hidden.
void AppContent::HandleAppMenuSignOut(const std::shared_ptr<AppMenuItemVO>&) {
    HideAppMenu();
    PlayButtonSound();
    // Chooses the wording of the question. Missing user data counts as not being a guest and gets
    // the same message as a registered user.
    const bool guest = m_UserData && m_UserData->UserType() == USER_TYPE_GUEST;
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, CopyConstants::CP_GE_ARE_YOU_SURE, true);
    Ext::AddMessage(vo, guest ? CopyConstants::CP_GE_ARE_YOU_SURE3 : CopyConstants::CP_GE_ARE_YOU_SURE2,
                    true);
    Ext::AddButton(vo, CopyConstants::CP_GE_NO, nullptr, true, true);
    Ext::AddButton(vo, CopyConstants::CP_GE_YES, Engine::Bound(this, [this] { Logout(); }), true, true);
    Ext::AddCloseButton(vo, nullptr);
    ShowGenericError(vo, std::nullopt);
}

// Starts the sign-in flow and listens for its outcome. Success and main view refresh lead to the
// same handler, which drops all three listeners, so whichever comes first ends the flow; a failure
// only drops the listeners.
void AppContent::HandleAppMenuConnectWithVexloAccount(const std::shared_ptr<AppMenuItemVO>&,
                                                      const std::string& regPath) {
    Log("[QMB] - HandleAppMenuConnectWithVexloAccount");
    HideAppMenu();
    PlayButtonSound();
    // One subscription per flow, however often the item is pressed.
    UnsubscribeConnectSignIn();
    auto success = [this] { HandleOnVexloLoginFlowSuccess(); };
    // The order is relied on: UnsubscribeConnectSignIn removes the tokens by position, success at
    // 0, refresh at 1 and failure at 2. A new listener has to be added in both places.
    m_ConnectSignInTokens = {
        ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, success),
        ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Add(this, success),
        // A failed sign-in ends the flow too: nothing of it may wait for a later one.
        ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, [this] { UnsubscribeConnectSignIn(); })};
    // Last, so that an outcome reported during the call already finds its listeners.
    StartAccountSignIn(ZombluUserLoginUtil::VEXLO_LOGIN_CONTEXT_NORMAL, regPath);
}

// Ends the flow before restarting: the flag is set and the listeners are gone by the time
// HandleRestart runs, so a second success or refresh event cannot restart through them again.
void AppContent::HandleOnVexloLoginFlowSuccess() {
    m_NeedsToRestartDueToLogin = true;
    Log("[QMB] - HandleOnVexloLoginFlowSuccess");
    AppTracking::TrackEvent("ACTIVATE_SIGN_IN_SUCCESS");
    UnsubscribeConnectSignIn();
    // Flows that subscribe this handler itself (the keno registration modal's) let go of it too.
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(this, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(this, &AppContent::HandleOnVexloLoginFlowSuccess);
    HandleRestart();
}

void AppContent::UnsubscribeConnectSignIn() {
    // The tokens are assigned together, so the vector holds either none or three, and the fixed
    // indexes below are valid once it is not empty.
    if (m_ConnectSignInTokens.empty()) return;
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(m_ConnectSignInTokens[0]);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(m_ConnectSignInTokens[1]);
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(m_ConnectSignInTokens[2]);
    // Marks the flow as ended; a further call returns at the check above.
    m_ConnectSignInTokens.clear();
}

}  // namespace Vexlo::Lotto
