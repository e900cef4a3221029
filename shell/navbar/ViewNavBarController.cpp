/*
 * Connects the bar's content to the rest of the application: it attaches handlers to the buttons,
 * the uni-nav row and the shelf, and answers them with commands, navigation calls or login flows.
 * Work starts in InitAfterPrefabLoadComplete, where the content is fetched. Button listeners are
 * added and removed as one set guarded by m_ListenersAttached, while the menu button and the login
 * flow keep tokens of their own. Those login tokens and a flag are set before a flow starts and
 * cleared when it ends.
 */
#include "shell/navbar/ViewNavBarController.h"

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/Log.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/records/DailyPrizeVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/IShowVIPModalCommand.h"
#include "shell/navbar/NavBarServices.h"
#include "shell/navbar/ShelfController.h"
#include "shell/navbar/UniNavController.h"
#include "shell/navbar/ViewNavBarContent.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Login::ZombluUserLoginUtil;
using Vexlo::Lotto::UI::Lobby::ControlType;
using Vexlo::Lotto::UI::Lobby::NavBarServices;

namespace {

void Log(const std::string& text) {
    Engine::Log::Info("[ViewNavBarController] - " + text);
}

// Static initialisation installs the factory through this constant, so the default bar needs no
// explicit call to Register.
const bool s_Registered = [] {
    ViewNavBarController::Register();
    return true;
}();

template <typename M>
void Listen(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, ViewNavBarController* bar,
            M method) {
    if (button) button->OnClick.Add(bar, method);
}
template <typename M>
void StopListening(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
                   ViewNavBarController* bar, M method) {
    if (button) button->OnClick.Remove(bar, method);
}

}  // namespace

ViewNavBarController::ViewNavBarController()
    : BaseLottoUGUIController(
          Vexlo::Lotto::Data::UIConstants::LAYER_UGUI_NAVBAR, PREFAB_ID,
          {"LibraryViewAppLobbyAssets", "LibraryViewAppLobbyBG", "LibraryGems", "LibraryVipStatusAssets",
           "LibraryL23KenoCommonAssets", "LibraryL23ViewMainMenuKenoAssets", "LibraryLottoHUDAssets",
           "LibraryAppLobbyShelfAssets", "LibraryVipUIAssets"}) {}

void ViewNavBarController::Register() {
    AppContent::SetDefaultNavBarFactory([] { return Make<ViewNavBarController>(); });
}

void ViewNavBarController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewNavBarContent>();
    // Without the content no listener is attached, and the steps below, which dereference it, are
    // skipped.
    if (!m_Content) return;
    m_Content->Init();
    m_Content->HideTopBar();
    m_ShouldShow = true;
    m_Content->UpdateUniNav();
    // The count from 0 is started here because FollowTokens reacts to later changes and does not
    // start one itself.
    m_Content->ShowCurrentTokenAmount();
    m_Content->FollowTokens();
    if (m_Content->GemHolder) m_Content->GemHolder->SetActive(false);
    AddListeners();
}

void ViewNavBarController::ShowNavBar() {
    if (!IsReady()) return;
    m_Content->ShowTopBar();
    EnableHamburger();
}

void ViewNavBarController::HideNavBar() {
    if (!IsReady()) return;
    m_Content->HideTopBar();
    // Just the menu handler comes off; the other buttons stay attached, so ShowNavBar has this one
    // alone to put back.
    DisableHamburger();
}

void ViewNavBarController::ShowVipBadges() {
    if (!IsReady()) return;
    m_Content->ShowVipStatus();
    // The bar and the uni-nav row may have a badge each, so both are told.
    if (m_Content->UniNavController) m_Content->UniNavController->ShowVipStatus();
}

void ViewNavBarController::UpdateUniNav() {
    if (m_Content) m_Content->UpdateUniNav();
}

void ViewNavBarController::ShowVipModal() {
    NavBarServices::CreateShowVIPModalCommand(false, true, false)->Execute();
}

void ViewNavBarController::EnableHamburger() {
    // ShowNavBar and AddListeners both come here, and the token check keeps one press from opening
    // and at once closing the menu through two handlers.
    if (!m_Content || !m_Content->MenuButton || m_MenuToken) return;
    m_MenuToken = m_Content->MenuButton->OnClick.Add(this, [this] { HandleMenuClick(); });
}

void ViewNavBarController::DisableHamburger() {
    if (!m_Content || !m_Content->MenuButton) return;
    // exchange zeroes the token as it is read, which lets EnableHamburger attach again.
    m_Content->MenuButton->OnClick.Remove(std::exchange(m_MenuToken, 0));
}

void ViewNavBarController::Enable() {
    AddListeners();
}

void ViewNavBarController::AddListeners() {
    // Enable may follow InitAfterPrefabLoadComplete, which has added the set already; a second set
    // could run a handler twice for one press.
    if (!m_Content || m_ListenersAttached) return;
    m_ListenersAttached = true;
    Listen(m_Content->RankButton, this, &ViewNavBarController::HandleRankClick);
    Listen(m_Content->TokensButton, this, &ViewNavBarController::HandleTokensClick);
    Listen(m_Content->VIPButton, this, &ViewNavBarController::HandleVIPClick);
    Listen(m_Content->CompleteRegButton, this, &ViewNavBarController::HandleCompleteRegClick);
    Listen(m_Content->SignInButton, this, &ViewNavBarController::HandleSignInClick);
    Listen(m_Content->RegisterButton, this, &ViewNavBarController::HandleRegisterClick);
    EnableHamburger();
    if (m_Content->ShelfController)
        m_Content->ShelfController->OnClosingShelf.Add(this, &ViewNavBarController::HandleClosingShelf);
    if (m_Content->UniNavController)
        m_Content->UniNavController->OnClickButton.Add(this, &ViewNavBarController::HandleUniNavClick);
}

void ViewNavBarController::RemoveListeners() {
    if (!m_Content) return;
    // Cleared so that Enable can attach the set again later.
    m_ListenersAttached = false;
    StopListening(m_Content->RankButton, this, &ViewNavBarController::HandleRankClick);
    StopListening(m_Content->TokensButton, this, &ViewNavBarController::HandleTokensClick);
    StopListening(m_Content->VIPButton, this, &ViewNavBarController::HandleVIPClick);
    StopListening(m_Content->CompleteRegButton, this, &ViewNavBarController::HandleCompleteRegClick);
    StopListening(m_Content->SignInButton, this, &ViewNavBarController::HandleSignInClick);
    StopListening(m_Content->RegisterButton, this, &ViewNavBarController::HandleRegisterClick);
    DisableHamburger();
    if (m_Content->ShelfController)
        m_Content->ShelfController->OnClosingShelf.Remove(this, &ViewNavBarController::HandleClosingShelf);
    if (m_Content->UniNavController)
        m_Content->UniNavController->OnClickButton.Remove(this, &ViewNavBarController::HandleUniNavClick);
}

void ViewNavBarController::HandleMenuClick() {
    if (NavBarServices::IsAppMenuShowing())
        NavBarServices::HideAppMenu();
    else
        NavBarServices::ShowAppMenu();
}

void ViewNavBarController::HandleRankClick() {
    m_TrackingCalls.MainmenuRewards();
    AppContent::Instance()->ShowRewards();
}

void ViewNavBarController::HandleTokensClick() {
    AppContent::Instance()->RedeemTokens(REG_PATH);
}

void ViewNavBarController::HandleVIPClick() {
    ShowVipModal();
}

// Each flow's listeners go when it ends, either way: a later flow that the bar did not start
// neither shows the lobby nor restarts the app, and a second press does not double them.
void ViewNavBarController::StopListeningForLoginFlow() {
    // The flag drops first, so a success or refresh handler that is still called in the same round
    // of events finds it false and returns.
    m_AwaitingLoginFlow = false;
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(std::exchange(m_LoginSuccessToken, 0));
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(std::exchange(m_LoginFailureToken, 0));
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(std::exchange(m_LoginRefreshToken, 0));
}

size_t ViewNavBarController::LoginFlowListenerCount() const {
    // Each comparison adds 0 or 1: after ListenForCompleteRegistration the sum is 2, after
    // ListenForAccountSignIn it is 3, and with no flow awaited it is 0.
    return (m_LoginSuccessToken != 0) + (m_LoginFailureToken != 0) + (m_LoginRefreshToken != 0);
}

void ViewNavBarController::ListenForCompleteRegistration() {
    // Tokens from an earlier press go first; overwriting them would leave their handlers attached
    // with no token to remove them by.
    StopListeningForLoginFlow();
    m_AwaitingLoginFlow = true;
    m_LoginSuccessToken = ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, [this] {
        if (!m_AwaitingLoginFlow) return;
        StopListeningForLoginFlow();
        Log("HandleLoginSuccess");
        NavBarServices::ShowAppLobby();
    });
    // Failure leads to the lobby just as success does; the log line is what tells them apart.
    m_LoginFailureToken = ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, [this] {
        if (!m_AwaitingLoginFlow) return;
        StopListeningForLoginFlow();
        Log("HandleLoginFailure");
        NavBarServices::ShowAppLobby();
    });
}

void ViewNavBarController::ListenForAccountSignIn() {
    StopListeningForLoginFlow();
    m_AwaitingLoginFlow = true;
    // Success and main view refresh share one handler, and whichever comes first ends the wait, so
    // HandleOnVexloLoginFlowSuccess runs once per flow.
    auto succeeded = [this] {
        if (!m_AwaitingLoginFlow) return;
        StopListeningForLoginFlow();
        NavBarServices::HandleOnVexloLoginFlowSuccess();
    };
    m_LoginSuccessToken = ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, succeeded);
    m_LoginRefreshToken = ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Add(this, succeeded);
    // A failed sign-in or registration ends the wait and leads to no navigation from here.
    m_LoginFailureToken =
        ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, [this] { StopListeningForLoginFlow(); });
}

void ViewNavBarController::HandleCompleteRegClick() {
    // Listening starts before the flow, so an outcome reported during the call below is not
    // missed.
    ListenForCompleteRegistration();
    ZombluUserLoginUtil::RegisterViaVexlo(REG_PATH);
}

void ViewNavBarController::HandleSignInClick() {
    ListenForAccountSignIn();
    ZombluUserLoginUtil::AfterLoginViaVexlo(ZombluUserLoginUtil::VEXLO_LOGIN_CONTEXT_NORMAL, REG_PATH);
}

void ViewNavBarController::HandleRegisterClick() {
    ListenForAccountSignIn();
    ZombluUserLoginUtil::HandleVexloRegister(REG_PATH);
}

void ViewNavBarController::HandleClosingShelf() {
    // A closing shelf leaves no type on show, so no button of the row stays lit.
    if (m_Content && m_Content->UniNavController) m_Content->UniNavController->DeselectAll();
}

void ViewNavBarController::HandleUniNavClick(Engine::Object*,
                                             const Vexlo::Lotto::UI::Lobby::UniNavEventArgs& args) {
    if (!m_Content) return;
    const auto& shelf = m_Content->ShelfController;
    const auto& uniNav = m_Content->UniNavController;
    if (!shelf || !uniNav) return;
    switch (args.ControlType) {
        case ControlType::AppMenu:
            uniNav->DeselectAll();
            shelf->Hide();
            NavBarServices::ShowAppMenu();
            break;
        case ControlType::Rewards: {
            auto app = AppContent::Instance();
            // The null arm covers missing application data, which then counts as having no prize.
            const auto& prize = app->AppData ? app->AppData->DailyPrize : nullptr;
            if (prize && prize->HasPrize())
                uniNav->Toggle(ControlType::Rewards);
            else
                uniNav->DeselectAll();
            // The shelf toggles in both cases; the prize decides just whether the Rewards button
            // lights.
            shelf->Toggle(ControlType::Rewards);
            break;
        }
        default:
            // The row follows the shelf: when the shelf's Toggle returns false, the row's Toggle
            // is skipped and the press on Tokens, for example, lights nothing from here.
            if (shelf->Toggle(args.ControlType)) uniNav->Toggle(args.ControlType);
            break;
    }
}

void ViewNavBarController::DisposeSelf() {
    // RemoveListeners reaches the buttons through m_Content and returns at once without it, so it
    // has to run before the reset below.
    RemoveListeners();
    StopListeningForLoginFlow();
    // The group lets go of the bar too, unless it is already doing so.
    if (m_ContentManager && !IsClearRequested())
        if (auto group = m_ContentManager->GetContentGroup(ContentGroupID());
            group && group->ActiveController().get() == this)
            m_ContentManager->Clear(ContentGroupID());
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}
