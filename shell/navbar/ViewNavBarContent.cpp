/*
 * Drives the look of the navigation bar: which containers and account buttons show, the VIP badge
 * level and a token label that counts. The count has one path: ShowCurrentTokenAmount, a change of
 * user and a change of the player's token properties end in CountTokensTo, which replaces the
 * running tween. FollowTokens sets up two listeners, one for the user being replaced and one on
 * the present user's bindings, and the first renews the second. DisposeSelf stops the tween and
 * takes the listeners off.
 */
#include "shell/navbar/ViewNavBarContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/BindingEventArgs.h"
#include "framework/data/BindingHelper.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "rewards/vip/VIPBadgeController.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/IShowVIPModalCommand.h"
#include "shell/navbar/NavBarServices.h"
#include "shell/navbar/ShelfController.h"
#include "shell/navbar/UniNavController.h"

using Vexlo::Lotto::AppContent;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewNavBarContent, Vexlo::Lotto::UI::BaseLottoUGUIContent>(
        "ViewNavBarContent");

constexpr int32_t USER_TYPE_GUEST = 0;
constexpr int32_t LEGACY_VIP_LEVEL = 2;

void SetActive(const std::shared_ptr<Engine::SceneObject>& object, bool active) {
    if (object && !object->IsDestroyed()) object->SetActive(active);
}
// For a component, the scene object that carries it is switched, and a component without one is
// left alone.
template <typename C>
void SetActive(const std::shared_ptr<C>& component, bool active) {
    if (component && !component->IsDestroyed())
        if (auto object = component->sceneObject()) object->SetActive(active);
}
const char* Bool(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void ViewNavBarContent::DescribeFields(Engine::FieldTable<ViewNavBarContent>& f) {
    f.Field("Visuals", &ViewNavBarContent::Visuals);
    f.Field("NewUniNav", &ViewNavBarContent::NewUniNav);
    f.Field("OldUniNav", &ViewNavBarContent::OldUniNav);
    f.Field("UserControlsContainer", &ViewNavBarContent::UserControlsContainer);
    f.Field("TopBarContainer", &ViewNavBarContent::TopBarContainer);
    f.Field("MenuButton", &ViewNavBarContent::MenuButton);
    f.Field("RankButton", &ViewNavBarContent::RankButton);
    f.Field("TokensButton", &ViewNavBarContent::TokensButton);
    f.Field("VIPButton", &ViewNavBarContent::VIPButton);
    f.Field("CompleteRegButton", &ViewNavBarContent::CompleteRegButton);
    f.Field("SignInButton", &ViewNavBarContent::SignInButton);
    f.Field("RegisterButton", &ViewNavBarContent::RegisterButton);
    f.Field("CurrentTokensLbl", &ViewNavBarContent::CurrentTokensLbl);
    f.Field("AllStatusGems", &ViewNavBarContent::AllStatusGems);
    f.Field("StatusGem", &ViewNavBarContent::StatusGem);
    f.Field("GemHolder", &ViewNavBarContent::GemHolder);
    f.Field("ShelfController", &ViewNavBarContent::ShelfController);
    f.Field("UniNavController", &ViewNavBarContent::UniNavController);
    f.Field("m_VipBadgeController", &ViewNavBarContent::m_VipBadgeController);
}

void ViewNavBarContent::Init() {
    // Half the height of Visuals: 240 gives 120, and a missing Visuals gives 0.
    m_FrameHeight = Visuals ? Visuals->rect().height / 2 : 0.0f;
    // The badge's button is the bar's own VIP button, whose tap the bar answers: answering the
    // badge too would ask for the modal twice.
    const bool sharesVipButton =
        m_VipBadgeController && VIPButton && m_VipBadgeController->m_VIPBtn == VIPButton;
    // A token that is already set keeps a second Init from adding the listener again.
    if (m_VipBadgeController && !m_BadgeToken && !sharesVipButton)
        m_BadgeToken = m_VipBadgeController->OnRequestShowModal.Add(this, [] {
            Vexlo::Lotto::UI::Lobby::NavBarServices::CreateShowVIPModalCommand(false, true, false)->Execute();
        });
}

void ViewNavBarContent::ShowTopBar() {
    SetActive(TopBarContainer, true);
}

void ViewNavBarContent::HideTopBar() {
    SetActive(TopBarContainer, false);
}

void ViewNavBarContent::SetVIPLevel(int32_t newLevel) {
    if (m_VipBadgeController && !m_VipBadgeController->IsDestroyed())
        m_VipBadgeController->SetVIPLevel(newLevel);
}

void ViewNavBarContent::ShowVipStatus() {
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    if (!user) return;
    const bool newVip = app->AppData && app->AppData->Config && app->AppData->Config->IsNewVIPActive();
    if (newVip && user->VIPStatus()) {
        // Under the new scheme the button depends on the user type, not on IsVIP: a guest does not
        // see it, other users do.
        SetActive(VIPButton, user->UserType() != USER_TYPE_GUEST);
        SetVIPLevel(static_cast<int32_t>(user->VIPStatus()->Badge()));
        return;
    }
    // Reached when the new scheme is off or the user has no status record; the badge then gets the
    // fixed level 2, and IsVIP decides whether the button shows.
    SetActive(VIPButton, user->IsVIP());
    SetVIPLevel(LEGACY_VIP_LEVEL);
}

void ViewNavBarContent::ShowCurrentTokenAmount() {
    if (CurrentTokensLbl) CurrentTokensLbl->SetText("0");
    // The counter is reset along with the label, since the tween starts from m_TokenCount and
    // would otherwise go on from the last amount.
    m_TokenCount = 0;
    const auto& user = AppContent::Instance()->UserData();
    CountTokensTo(user ? user->TokensDisplay() : uint64_t{0});
}

void ViewNavBarContent::CountTokensTo(uint64_t target) {
    // Two tweens writing m_TokenCount would fight over the label, so the old one goes first. The
    // value it reached stays: stopped at 300 on the way to 500, a new target of 800 counts from
    // 300 to 800.
    KillTokenTween();
    auto self = std::static_pointer_cast<ViewNavBarContent>(shared_from_this());
    m_TokenTween =
        Engine::Tweening::Tweens::To(self, &m_TokenCount, target, TOKEN_COUNT_SECONDS)
            ->OnUpdate(Engine::Bound(this, [this] {
                if (CurrentTokensLbl)
                    CurrentTokensLbl->SetText(Tarsil::System::Culture::FormatNumber(m_TokenCount, "N0"));
            }));
}

void ViewNavBarContent::FollowTokens() {
    // A set token means the listeners are in place, so repeated calls add nothing.
    if (m_UserChangedToken) return;
    m_UserChangedToken = AppContent::Instance()->OnUserChanged.Add(this, [this] {
        // The property listener sits on the former user's bindings, so it has to move to the new
        // user or later credits would go unnoticed.
        ListenToPlayer();
        const auto& user = AppContent::Instance()->UserData();
        CountTokensTo(user ? user->TokensDisplay() : uint64_t{0});
    });
    ListenToPlayer();
}

void ViewNavBarContent::ListenToPlayer() {
    // Must come before m_TokenPlayer is overwritten, as the removal looks up the old player's
    // bindings through it.
    StopListeningToPlayer();
    const auto& user = AppContent::Instance()->UserData();
    if (!user) return;
    auto bindings = user->Bindings();
    if (!bindings) return;
    m_TokenPlayer = user;
    m_TokenPlayerToken = bindings->OnPropertyChanged.Add(
        this, [this](Engine::Object*, const Tarsil::Data::BindingEventArgs& args) {
            // Both properties lead to a fresh read of TokensDisplay; changes to others are
            // ignored.
            if (args.PropertyName() != "Tokens" && args.PropertyName() != "TokensCreditTotal") return;
            if (auto player = m_TokenPlayer.lock()) CountTokensTo(player->TokensDisplay());
        });
}

void ViewNavBarContent::StopListeningToPlayer() {
    if (auto player = m_TokenPlayer.lock())
        if (auto bindings = player->Bindings()) bindings->OnPropertyChanged.Remove(m_TokenPlayerToken);
    m_TokenPlayer.reset();
    m_TokenPlayerToken = 0;
}

void ViewNavBarContent::UpdateUniNav() {
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    const bool rewards = app->AppData && app->AppData->Config && app->AppData->Config->IsRewardsEnabled();
    const bool guest = user && user->UserType() == USER_TYPE_GUEST;
    const bool password = user && user->IsPasswordPresent();
    Engine::Log::Info(std::string("[ViewNavBarContent] - InitUniNav isGuest=") + Bool(guest) +
                      ", isPassword=" + Bool(password));
    // Example: with rewards on, a registered user without a password gets the new row, the shelf
    // and CompleteRegButton, but not the user controls, SignInButton or RegisterButton. With
    // rewards off, just the old row is active among these.
    SetActive(OldUniNav, !rewards);
    SetActive(NewUniNav, rewards);
    SetActive(UserControlsContainer, rewards && !guest && password);
    SetActive(CompleteRegButton, rewards && !guest && !password);
    SetActive(SignInButton, rewards && guest);
    SetActive(RegisterButton, rewards && guest);
    SetActive(ShelfController, rewards);
    const auto& details = app->RewardsDetailsData();
    if (details && details->LevelDetails && ShelfController)
        ShelfController->SetUserLevelColor(details->LevelDetails->HexColor);
}

void ViewNavBarContent::KillTokenTween() {
    // Moving the pointer out leaves m_TokenTween null before Kill runs, so a second call does
    // nothing.
    if (auto tween = std::move(m_TokenTween)) tween->Kill(false);
}

void ViewNavBarContent::DisposeSelf() {
    KillTokenTween();
    StopListeningToPlayer();
    // The application content may be gone by now, so its existence is checked before Instance is
    // asked for it.
    if (m_UserChangedToken)
        if (AppContent::InstanceExists())
            AppContent::Instance()->OnUserChanged.Remove(std::exchange(m_UserChangedToken, 0));
    if (m_VipBadgeController) m_VipBadgeController->OnRequestShowModal.Remove(std::exchange(m_BadgeToken, 0));
    BaseLottoUGUIContent::DisposeSelf();
}
