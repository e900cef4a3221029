/*
 * Runs the great-job modal from load to disposal. Once the layout is loaded it scales the parts,
 * routes the particle camera through a render texture, fills the texts, credits the reward and
 * lets the transition manager park the moving parts. PlayIn and PlayOut start that manager's
 * sequences and report completion when they end, or at once when there is no manager. Continue is
 * hooked only after the intro and unhooked on the first click, on the way out and at disposal. A
 * separate token counter runs from the update handle and can be restarted or stopped at any time.
 */
#include "rewards/modals/GreatJobModalController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "path/data/INodeData.h"
#include "path/data/MessageDataVO.h"
#include "rewards/modals/GreatJobModalContent.h"
#include "rewards/modals/GreatJobModalInitData.h"
#include "rewards/modals/GreatJobTransitionManager.h"
#include "rewards/modals/RewardModalCopy.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GreatJobDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {

// A message step's quantity is its record's own; the interface's view of that record answers 0.
uint64_t RewardQuantity(const Data::INodeData& node) {
    // The record's field hides behind the interface type, so the node's runtime type decides;
    // other node types fall through to the interface call.
    if (const auto* message = dynamic_cast<const AppLobby::MessageDataVO*>(&node))
        return message->MessageRewardQuantity;
    return node.MessageRewardQuantity();
}

constexpr int32_t GROUP_SFX = -1;

// Without an audio manager the call does nothing, so the modal's flow does not depend on sound.
void PlaySound(const char* clip) {
    if (const auto& audio = AppContent::Instance()->AudioManager) audio->Play(clip, GROUP_SFX, 0, 0);
}

// No decimals, digits grouped by the culture: 12500 reads "12,500 Tokens" where the separator is a
// comma.
std::string Tokens(uint64_t amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "N0") + " Tokens";
}

void SetShown(const std::shared_ptr<Engine::UI::RectTransform>& rect, bool shown) {
    if (rect) rect->sceneObject()->SetActive(shown);
}
}  // namespace

// Only names the layout and its libraries and makes the update handle; the content stays null
// until the layout has loaded, which is why later methods test m_Content.
GreatJobModalController::GreatJobModalController(std::shared_ptr<GreatJobModalInitData> initData)
    : AbstractModalController(GROUP, PREFAB_ID, {LIBRARY, AUDIO_LIBRARY}),
      m_InitData(std::move(initData)),
      m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create("Great Job Modal")) {}

// Must run once per modal, since each run credits the reward again. If the layout lacks the
// expected content it stops early: no tokens are credited and PlayIn later completes without an
// animation.
void GreatJobModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<GreatJobModalContent>();
    if (!m_Content) return;
    auto& c = *m_Content;
    ContentVisuals = c.Visuals;

    const auto scale = AspectRatioUtil::GetFullScale();
    for (const auto& rect :
         {c.Visuals, c.ParticleContainer, c.DisclaimerContainer, c.BottomEffectsBack, c.BottomEffectsFront})
        if (rect) rect->SetLocalScale(scale);

    // Sized to the screen as it is now; a later change of resolution does not resize it. The
    // camera draws into it and both raw images show the same picture, one behind and one in front.
    m_ParticleRenderTexture = Make<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(),
                                                          24, Engine::RenderTextureFormat::ARGB32);
    m_ParticleRenderTexture->Create();
    if (c.ParticleCamera) c.ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
    if (c.ParticleRawImageBack) c.ParticleRawImageBack->SetTexture(m_ParticleRenderTexture);
    if (c.ParticleRawImageFront) c.ParticleRawImageFront->SetTexture(m_ParticleRenderTexture);
    // Drawn by hand once the target is set, so the texture holds a picture from the camera before
    // the intro starts.
    if (c.ParticleCamera) c.ParticleCamera->Render();

    SetLayout();

    const auto& locale = AppContent::Instance()->LocaleManager;
    if (const auto& node = m_InitData ? m_InitData->Node : nullptr) {
        // The credit is given at load and not on Continue, so closing the modal in another way
        // does not lose it. The amount is unsigned but AddTokens takes a signed value: it is
        // capped at 9223372036854775807, because a larger one, such as 18446744073709551615, would
        // turn into -1 in the cast.
        if (const auto& user = AppContent::Instance()->UserData())
            user->AddTokens(static_cast<int64_t>(
                std::min<uint64_t>(RewardQuantity(*node), std::numeric_limits<int64_t>::max())));
        if (c.ContinueBtnLbl)
            c.ContinueBtnLbl->SetText(RewardModalCopy::Get(locale, "CP_GE_CONTINUE", "Continue"));
    }
    // Has to come before PlayIn, because the intro moves the parts to the places recorded here. A
    // null record is accepted and means that no icon is animated.
    if (auto manager = c.TransitionManager()) manager->Init(m_InitData ? m_InitData->GreatJobData : nullptr);
    if (c.DisclaimerLbl)
        c.DisclaimerLbl->SetText(RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_DISCLAIMER",
                                                      "Tokens can be redeemed for additional prize "
                                                      "opportunities in the Vexlo Rewards Token Exchange."));
}

// Each container follows its own flag, and without a record all three are hidden. The texts are
// filled for one layout only, tested in the order 2X, tokens, VIP. m_Content must be set, which
// the caller has checked.
void GreatJobModalController::SetLayout() {
    auto& c = *m_Content;
    const auto& vo = m_InitData ? m_InitData->GreatJobData : nullptr;
    const bool show2X = vo && vo->ShouldShow2X;
    const bool showVIP = vo && vo->ShouldShowVIP;
    const bool showTokens = vo && vo->ShouldShowTokens;
    SetShown(c.Container2X, show2X);
    SetShown(c.ContainerVIP, showVIP);
    SetShown(c.ContainerTokens, showTokens);

    const auto& locale = AppContent::Instance()->LocaleManager;
    const auto& node = m_InitData->Node;
    if (show2X) {
        c.Header2XLbl->SetText(
            RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_HEADER_2X", "Your Score is Twice as NICE,"));
        const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
        // The first name is used only when a pending local user exists and reports an actual full
        // name.
        c.Name2XLbl->SetText(local && local->HasActualFullName() ? local->FirstName() : "");
        c.Message2XLbl->SetText(RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_MESSAGE_2X",
                                                     "You just <#EF5C58FF>DOUBLED</color> Your Tokens! Good "
                                                     "Job!\nContinue Now for your Chance to Win Instantly"));
    } else if (showTokens) {
        c.HeaderTokensLbl->SetText(
            RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_HEADER_TOKENS", "Nice Job! You've scored"));
        // Without a node there is no quantity to show, and the label keeps the text it already
        // has.
        if (node) c.TokensAmountLbl->SetText(Tokens(RewardQuantity(*node)));
        c.MessageTokensLbl->SetText(RewardModalCopy::Get(
            locale, "CP_20_GREAT_JOB_MESSAGE_TOKENS",
            "For Playing Your Quibbo Cards!\nContinue Now for Your Chance to Win Instantly!"));
    } else if (showVIP) {
        c.HeaderVIPLbl->SetText(RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_HEADER_VIP", "Way to Go!"));
        c.SubHeaderVIPLbl->SetText(
            RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_SUB_HEADER_VIP", "You've scored and EXTRA"));
        if (node) c.TokensAmountVIPLbl->SetText(Tokens(RewardQuantity(*node)));
        c.MessageVIPLbl->SetText(
            RewardModalCopy::Get(locale, "CP_20_GREAT_JOB_MESSAGE_VIP",
                                 "for Playing Your VIP Cards Today! Continue Now for More ways to Win!"));
    }
}

void GreatJobModalController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    PlaySound(SOUND_PLAY_IN);
    auto manager = m_Content ? m_Content->TransitionManager() : nullptr;
    // With nothing to animate, completion is reported directly; otherwise Continue would never be
    // hooked.
    if (!manager) {
        PlayInComplete();
        return;
    }
    manager->StartIntro()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

// Hooking here keeps Continue inactive during the intro. The removal before the add leaves exactly
// one handler if this runs again, so a click is not handled twice.
void GreatJobModalController::InitAfterPlayInComplete() {
    if (m_Content && m_Content->ContinueBtn) {
        m_Content->ContinueBtn->OnClick.Remove(this, &GreatJobModalController::HandleContinue);
        m_Content->ContinueBtn->OnClick.Add(this, &GreatJobModalController::HandleContinue);
    }
}

// The handler is removed before anything is raised or closed, so a quick second click cannot raise
// the event again. The dispatch or close comes last and no member is used after it, as a listener
// may begin tearing the modal down.
void GreatJobModalController::HandleContinue() {
    PlaySound(SOUND_CONTINUE);
    if (m_Content && m_Content->ContinueBtn)
        m_Content->ContinueBtn->OnClick.Remove(this, &GreatJobModalController::HandleContinue);
    if (m_InitData && m_InitData->IsFromPathController)
        Dispatch(OnMessageComplete, this);
    else
        ClearSelf();
}

// Also unhooks Continue, for the case where the modal is closed without a click on it.
void GreatJobModalController::PlayOut() {
    PlaySound(SOUND_PLAY_OUT);
    if (m_Content && m_Content->ContinueBtn)
        m_Content->ContinueBtn->OnClick.Remove(this, &GreatJobModalController::HandleContinue);
    auto manager = m_Content ? m_Content->TransitionManager() : nullptr;
    if (!manager) {
        PlayOutComplete();
        return;
    }
    manager->StartOutro()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void GreatJobModalController::StartTokenRollup(const std::shared_ptr<Engine::UI::Label>& label,
                                               uint64_t current, uint64_t target) {
    // Comes first because it clears the label that is set below, and because it drops the handler
    // of a running count before a new one is added. A null label therefore still stops the earlier
    // count.
    StopRollup();
    if (!label || !m_UpdateHandle) return;
    m_RollupLabel = label;
    m_RollupCurrent = current;
    m_RollupTarget = target;
    // A target at or below current gives a gap of 0 instead of a wrapped unsigned value; the first
    // update then shows the target.
    const uint64_t gap = target > current ? target - current : 0;
    m_RollupSpeed = ROLLUP_SPEED;
    // A gap of 600 takes exactly 2 seconds and keeps 300 a second; a gap of 5000 would take over
    // 16, so it runs at 2500 a second.
    if (static_cast<double>(gap) / ROLLUP_SPEED > MAX_ROLLUP_LENGTH)
        m_RollupSpeed = static_cast<uint64_t>(std::ceil(static_cast<double>(gap) * 0.5));
    m_UpdateHandle->OnUpdate.Add(this, &GreatJobModalController::HandleRollupUpdate);
}

void GreatJobModalController::HandleRollupUpdate() {
    if (!m_RollupLabel) return;
    // The fraction is dropped: at 300 a second, a frame of 0.015625 s gives 4.6875 and moves the
    // count by 4.
    const auto step = static_cast<uint64_t>(static_cast<double>(m_RollupSpeed) * Engine::Time::deltaTime());
    // Compares what is left with the step instead of adding first, so the sum cannot overflow, and
    // the first test keeps the subtraction from wrapping. At 996 of 1000 with a step of 5, 4 are
    // left, so the count lands on 1000 and not 1001.
    const bool done = m_RollupCurrent >= m_RollupTarget || m_RollupTarget - m_RollupCurrent <= step;
    m_RollupCurrent = done ? m_RollupTarget : m_RollupCurrent + step;
    m_RollupLabel->SetText(Tarsil::System::Culture::FormatNumber(m_RollupCurrent, "N0"));
    if (done) StopRollup();
}

// Clearing the label is what makes IsRollingUp answer false. It may be called with no count
// running.
void GreatJobModalController::StopRollup() {
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(this, &GreatJobModalController::HandleRollupUpdate);
    m_RollupLabel.reset();
}

void GreatJobModalController::DisposeSelf() {
    if (m_Content && m_Content->ContinueBtn)
        m_Content->ContinueBtn->OnClick.Remove(this, &GreatJobModalController::HandleContinue);
    OnMessageComplete.Clear();
    // Needs the update handle to take its handler off, so it precedes the handle's disposal.
    StopRollup();
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    if (auto texture = std::exchange(m_ParticleRenderTexture, nullptr)) {
        // The camera lets go of the texture before it is released, so it is not left drawing into
        // a released target.
        if (m_Content && m_Content->ParticleCamera) m_Content->ParticleCamera->SetTargetTexture(nullptr);
        texture->Release();
    }
    // The manager is reached through the content, so its tweens are killed before m_Content is
    // dropped. The content itself disposes the manager.
    if (m_Content)
        if (auto manager = m_Content->TransitionManager()) manager->Clear();
    m_InitData.reset();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
