/*
 * Slides a bar in, keeps its token count in step with the current user and slides it out again. A
 * change of user or of the user's tokens only sets a new target and speed in HandleTokensChanged;
 * HandleFrame then moves m_CurrentTokens towards it on later updates and ShowCount writes the
 * text. The listeners on the user, the app and the frame update are set up once the prefab is
 * loaded and end in DisposeSelf.
 */
#include "games/lotto/hud/LottoHUDController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/BindingEventArgs.h"
#include "framework/data/BindingHelper.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/hud/LottoHUDContent.h"
#include "games/lotto/hud/LottoHUDInitData.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;

LottoHUDController::LottoHUDController(const LottoHUDInitData& initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_HUD, LAYOUT, {LIBRARY}),
      m_ShowKenoLogo(initData.ShowKenoLogo) {}

void LottoHUDController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<LottoHUDContent>();
    if (!m_Content) return;
    if (m_Content->KenoLogo) m_Content->KenoLogo->sceneObject()->SetActive(m_ShowKenoLogo);
    m_Content->Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    // Read before PlayIn shifts the bar, because this is the height the slide has to return to.
    m_LaidOutY = m_Content->Visuals->anchoredPosition().y;
    m_UpdateHandle =
        Tarsil::DelayedExecution::UpdateHandle::Create("Zomblu Main HUD " + m_Content->sceneObject()->name());
    m_UpdateHandle->OnUpdate.Add(this, [this] { HandleFrame(); });
    ListenToUser();
    auto app = AppContent::Instance();
    m_UserChangedToken = app->OnUserChanged.Add(this, [this] { HandleUserChanged(); });
    m_CurrentTokens = m_User ? m_User->TokensDisplay() : 0;
    // Equal from the start, so the opening balance appears at once instead of counting up from 0.
    m_TargetTokens = m_CurrentTokens;
    ShowCount();
    m_HudHeight = HUD_HEIGHT;
}

void LottoHUDController::ListenToUser() {
    // The old user is let go first, while m_User and m_UserToken still belong together; once
    // m_User is reassigned, the token could no longer be taken off the right user.
    StopListeningToUser();
    m_User = AppContent::Instance()->UserData();
    if (!m_User) return;
    m_UserToken = m_User->Bindings()->OnPropertyChanged.Add(
        this, [this](Engine::Object*, const Tarsil::Data::BindingEventArgs& args) {
            if (args.PropertyName() == "Tokens") HandleTokensChanged();
        });
}

void LottoHUDController::StopListeningToUser() {
    // A disposed user is not touched; only the token and the reference are dropped.
    if (m_User && m_UserToken && !m_User->IsDisposed())
        m_User->Bindings()->OnPropertyChanged.Remove(m_UserToken);
    m_UserToken = 0;
    m_User.reset();
}

void LottoHUDController::HandleUserChanged() {
    ListenToUser();
    // The new user's balance may differ without any Tokens event, so the target is worked out
    // afresh.
    HandleTokensChanged();
}

void LottoHUDController::HandleTokensChanged() {
    m_TargetTokens = m_User ? m_User->TokensDisplay() : 0;
    // Taken as doubles, because subtracting the unsigned counts would wrap when the balance drops.
    const double difference = static_cast<double>(m_TargetTokens) - static_cast<double>(m_CurrentTokens);
    // Gains above 900 get a higher speed: 1500 / 300 = 5 exceeds 3, so the speed becomes ceil(1500
    // / 3) = 500 a second, while 600 / 300 = 2 keeps 300.
    if (difference / ROLLUP_SPEED > MAX_ROLLUP_LENGTH)
        m_RollupSpeed = static_cast<int32_t>(std::ceil(difference / MAX_ROLLUP_LENGTH));
    else
        m_RollupSpeed = ROLLUP_SPEED;
    m_Counting = true;
}

void LottoHUDController::HandleFrame() {
    if (!m_Counting) return;
    m_CurrentTokens += static_cast<uint64_t>(static_cast<double>(m_RollupSpeed) * Engine::Time::deltaTime());
    // Also true at once when the balance fell: from 500 to 200 the count jumps to 200 in the next
    // update instead of counting down.
    if (m_CurrentTokens >= m_TargetTokens) {
        m_CurrentTokens = m_TargetTokens;
        m_Counting = false;
    }
    ShowCount();
}

void LottoHUDController::ShowCount() {
    if (m_Content && m_Content->TokenAmountLbl)
        m_Content->TokenAmountLbl->SetText(
            Tarsil::System::Culture::FormatNumber(static_cast<int64_t>(m_CurrentTokens), "N0"));
}

void LottoHUDController::PlayIn() {
    if (!m_Content) return BaseLottoUGUIController::PlayIn();
    const auto& visuals = m_Content->Visuals;
    auto at = visuals->anchoredPosition();
    visuals->SetAnchoredPosition({at.x, m_LaidOutY + m_HudHeight});
    // Ends a slide still under way, which would otherwise go on moving the same bar.
    Engine::Tweening::Tweens::Kill(visuals);
    Engine::Tweening::MoveAnchoredY(visuals, m_LaidOutY, SLIDE_SECONDS)
        ->SetEase(Ease::OutQuad)
        ->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void LottoHUDController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    if (m_Content && m_Content->TokensBtn)
        m_Content->TokensBtn->OnClick.Add(this, &LottoHUDController::HandleTokensClick);
}

void LottoHUDController::PlayOut() {
    // PlayOutComplete is still called without visuals, so closing is not left waiting for a tween.
    if (!m_Content || !m_Content->Visuals) return PlayOutComplete();
    Engine::Tweening::Tweens::Kill(m_Content->Visuals);
    Engine::Tweening::MoveAnchoredY(m_Content->Visuals, m_HudHeight, SLIDE_SECONDS)
        ->SetEase(Ease::InQuad)
        ->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void LottoHUDController::HandleAppMenuToggle() {
    auto app = AppContent::Instance();
    if (app->IsAppMenuShowing())
        app->HideAppMenu();
    else
        app->ShowAppMenu();
}

void LottoHUDController::DisposeSelf() {
    StopListeningToUser();
    if (AppContent::InstanceExists()) AppContent::Instance()->OnUserChanged.Remove(m_UserChangedToken);
    m_UserChangedToken = 0;
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    if (m_Content) {
        if (m_Content->TokensBtn)
            m_Content->TokensBtn->OnClick.Remove(this, &LottoHUDController::HandleTokensClick);
        if (m_Content->Visuals) Engine::Tweening::Tweens::Kill(m_Content->Visuals);
    }
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
