/*
 * Shows the level-up message and opens the spin wheel page from its button. OnBegin picks the
 * texts by whether a rewards spin is waiting and hooks up the button; OnShowComplete starts the
 * gem effects once the shelf has finished opening. When the web page closes, a notice asks for a
 * lobby refresh. DisposeSelf removes the button handler and stops the gem tween before the base
 * class cleans up.
 */
#include "shell/navbar/RewardsLevelUpPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Subscriber.h"
#include "framework/net/URLUtil.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/NavBarServices.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<RewardsLevelUpPopup, AbstractShelfContent>(
    "Vexlo.Lotto.UI.Lobby.RewardsLevelUpPopup");

void Log(const std::string& text) {
    Engine::Log::Info("[RewardsLevelUpPopup] - " + text);
}
}  // namespace

void RewardsLevelUpPopup::DescribeFields(Engine::FieldTable<RewardsLevelUpPopup>& f) {
    f.Field("m_PlayNowButton", &RewardsLevelUpPopup::m_PlayNowButton);
    f.Field("m_Header", &RewardsLevelUpPopup::m_Header);
    f.Field("m_Description", &RewardsLevelUpPopup::m_Description);
    f.Field("m_GemIcon", &RewardsLevelUpPopup::m_GemIcon);
    f.Field("m_PlayNowButtonLbl", &RewardsLevelUpPopup::m_PlayNowButtonLbl);
    f.Field("m_GemBurst", &RewardsLevelUpPopup::m_GemBurst);
}

void RewardsLevelUpPopup::OnBegin() {
    const auto& details = AppContent::Instance()->RewardsDetailsData();
    // Without level details the message texts and colours stay as they were; the button below is
    // set up all the same.
    if (const auto level = details ? details->LevelDetails : nullptr) {
        const bool spin = details->HasRewardsSpin;
        if (m_Header) m_Header->SetText(spin ? level->WithSpinMessageHeadline : level->NoSpinMessageHeadline);
        if (m_Description)
            m_Description->SetText(spin ? level->WithSpinMessageBody : level->NoSpinMessageBody);
        SetTextColour(m_Header, level->HexColor);
        SetTextColour(m_Description, level->HexColor);
    }
    if (m_PlayNowButtonLbl)
        m_PlayNowButtonLbl->SetText(Copy(Data::CopyConstants::CP_APPLOBBY_SHELF_PLAY_NOW));
    if (m_PlayNowButton) {
        // Removing before adding keeps a single handler if OnBegin runs again, so one click opens
        // one page.
        m_PlayNowButton->OnClick.Remove(this, &RewardsLevelUpPopup::HandlePlayNowOnClick);
        m_PlayNowButton->OnClick.Add(this, &RewardsLevelUpPopup::HandlePlayNowOnClick);
    }
}

void RewardsLevelUpPopup::OnShowComplete(float autoCloseDelay) {
    AbstractShelfContent::OnShowComplete(autoCloseDelay);
    if (m_GemBurst) m_GemBurst->SetTrigger("GemBurst");
    // The second yoyo loop plays the first backwards: the gem grows to 1.3 in 0.4 seconds and
    // returns in another 0.4, ending after 0.8 seconds at the size it started from.
    if (m_GemIcon)
        Engine::Tweening::Scale(m_GemIcon, Engine::Vector3::one() * 1.3f, 0.4f)
            ->SetEase(Engine::Tweening::Ease::InQuad)
            ->SetLoops(2, Engine::Tweening::LoopType::Yoyo)
            ->SetId(GEM_TWEEN_ID);
}

void RewardsLevelUpPopup::HandlePlayNowOnClick() {
    Log("HandlePlayNowOnClick");
    std::string url = MidTierURL("rewards_spin_wheel_game_url");
    // The two extra parameters go on the address only while the developer menu's fake wheel is
    // selected; otherwise the configured address is used as it is.
    if (NavBarServices::CheatFakeSpinWheel()) {
        url = Tarsil::Util::URLUtil::AppendQueryParams(url, "override-level", "true");
        url = Tarsil::Util::URLUtil::AppendQueryParams(url, "no-end-call", "true");
    }
    ShowURL(url, false);
}

void RewardsLevelUpPopup::HandleOnWebViewClosed() {
    AbstractShelfContent::HandleOnWebViewClosed();
    Log("LevelUp HandleOnWebViewClosed");
    Tarsil::Util::Subscriber::Instance()->Issue("AppLobbyRefresh");
}

void RewardsLevelUpPopup::DisposeSelf() {
    if (m_PlayNowButton) m_PlayNowButton->OnClick.Remove(this, &RewardsLevelUpPopup::HandlePlayNowOnClick);
    // The pulse may still be running if the popup goes early, so it is stopped by its target
    // before the popup is torn down.
    if (m_GemIcon) Engine::Tweening::Tweens::Kill(m_GemIcon);
    AbstractShelfContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
