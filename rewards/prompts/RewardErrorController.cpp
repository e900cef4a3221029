/*
 * Runs a reward screen from one data record. When the layout has loaded, the set-up step arranges
 * it for tokens, cash or both, hooks up the buttons and starts a count-up that one per-frame
 * handler drives for both amounts. An action button first jumps the count to its end, then runs
 * its callback and may close the screen. The token target is also the sum credited to the player,
 * at an app pause or when the play-out ends, and a flag lets only the first of these through.
 * Listeners are removed through the content and the record, so both must last until then.
 */
#include "rewards/prompts/RewardErrorController.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/application/TApplication.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/ParticleLauncher.h"
#include "rewards/prompts/RewardErrorContent.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/ParticleLauncherDataVO.h"
#include "server/data/ParticleLauncherDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {

using Data::RewardErrorDataVOExtensions;

// Takes a part that is a scene object itself; the template below reaches the object through a
// component. Both skip a null part.
void SetShown(const std::shared_ptr<Engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}

// The whole texture as the image's picture, pivot at its centre.
void ShowPicture(const std::shared_ptr<Engine::UI::Image>& image,
                 const std::shared_ptr<Engine::Texture2D>& texture) {
    // Without a texture the image keeps the picture it already has.
    if (!image || !texture) return;
    image->SetSprite(Make<Engine::Sprite>(
        texture,
        Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Engine::Vector2{0.5f, 0.5f}));
}

// d / 300 seconds at 300 a second, or whatever speed ends it in two seconds when that is longer.
uint64_t RollupSpeed(uint64_t target, uint64_t current) {
    // The values are unsigned, so a target at or below the current amount must give 0 here instead
    // of wrapping round to a huge distance.
    const uint64_t d = target > current ? target - current : 0;
    // The limit is a distance of 600: 600 / 300 is exactly 2 and keeps the speed of 300. For 900
    // the quotient is 3, so the speed becomes 901 / 2 = 450 a second, which covers 900 in two
    // seconds. The added 1 rounds odd distances up: 901 gets 451, as 450 would fall just short.
    if (static_cast<double>(d) / RewardErrorController::ROLLUP_SPEED >
        RewardErrorController::MAX_ROLLUP_LENGTH)
        return (d + 1) / 2;
    return RewardErrorController::ROLLUP_SPEED;
}

}  // namespace

// An override group replaces the default error layer. The balance mark is taken here, before the
// layout loads, so that a balance read during loading already counts as later than the mark.
RewardErrorController::RewardErrorController(std::shared_ptr<Data::RewardErrorDataVO> data,
                                             const std::optional<std::string>& overrideGroup)
    : AbstractErrorController(
          overrideGroup.value_or(Data::UIConstants::LAYER_UGUI_ERROR), PREFAB,
          {"LibraryAudioExternalCommon", "LibraryGenericErrorAssets", "LibraryL30RewardErrorAssets"}),
      m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create("Reward Error")),
      m_DataVO(std::move(data)),
      m_BalanceReadMark(Data::UserDataVO::BalanceReadMark()) {}

void RewardErrorController::InitAfterPrefabLoadComplete() {
    AbstractErrorController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<RewardErrorContent>();
    const auto& c = *m_Content;
    const auto& vo = *m_DataVO;
    auto app = AppContent::Instance();

    ContentVisuals = c.Visuals;
    // Copied out of the record because the count-up, the amount labels and the credit all branch
    // on these two flags.
    m_IsTokens = vo.HasTokens;
    m_IsCash = vo.HasCash;

    // The lotto look.
    for (const auto& part : {c.LottoCongratsHeader, c.LottoNiceJobHeader, c.KenoCongratsHeader,
                             c.KenoGreatJobHeader, c.LottoAmperstamp, c.KenoAmperstamp, c.KenoBG})
        SetShown(part, false);
    SetShown(c.LottoBG, true);
    for (const auto& part : c.LottoNumberContainers)
        SetShown(part, true);
    for (const auto& part : c.KenoNumberContainers)
        SetShown(part, false);

    // At most one of the three is true, and each has its own container with its own labels. With
    // neither prize all three containers stay hidden and no branch below runs.
    const bool both = m_IsTokens && m_IsCash;
    const bool tokensOnly = m_IsTokens && !m_IsCash;
    const bool cashOnly = m_IsCash && !m_IsTokens;
    SetShown(c.CashAndTokenContainer, both);
    SetShown(c.TokenContainer, tokensOnly);
    SetShown(c.CashContainer, cashOnly);
    SetShown(c.DividerImage, m_IsCash);
    c.DividerImage->SetColor(vo.CopyColor);

    struct Slot {
        bool shown;
        const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button;
        void (RewardErrorController::*handler)();
        const std::shared_ptr<Engine::UI::Label>& label;
        const std::string& text;
        float rowWidth;
    };
    // Listed in ascending order of row width, which the loop below depends on. The entries hold
    // references into the content and the record, so the table is only good within this method.
    const Slot slots[] = {
        {vo.ShouldShowActionBtnOne, c.ActionButtonOne, &RewardErrorController::HandleActionButtonOneOnClick,
         c.ActionButtonOneLabel, vo.ActionKeyOne, ONE_BUTTON_SIZE},
        {vo.ShouldShowActionBtnTwo, c.ActionButtonTwo, &RewardErrorController::HandleActionButtonTwoOnClick,
         c.ActionButtonTwoLabel, vo.ActionKeyTwo, TWO_BUTTON_SIZE},
        {vo.ShouldShowActionBtnThree, c.ActionButtonThree,
         &RewardErrorController::HandleActionButtonThreeOnClick, c.ActionButtonThreeLabel, vo.ActionKeyThree,
         THREE_BUTTON_SIZE},
    };
    for (const Slot& slot : slots) {
        SetShown(slot.button, slot.shown);
        // A hidden button gets no listener; RemoveListeners tests the same flags to undo exactly
        // what is added here.
        if (!slot.shown) continue;
        slot.button->OnClick.Add(this, slot.handler);
        if (auto image = slot.button->sceneObject()->GetComponent<Engine::UI::Image>())
            image->SetColor(vo.ButtonColor);
        slot.label->SetColor(vo.ButtonColor);
        slot.label->SetText(slot.text);
        // Each shown button overwrites the width, so the last one shown decides it: with buttons
        // one and two the row is set to 450 and then to 700, and stays at 700.
        c.ButtonContainer->SetSizeDelta({slot.rowWidth, c.ButtonContainer->sizeDelta().y});
    }

    c.PromptVisuals->SetSizeDelta({c.PromptVisuals->sizeDelta().x, vo.PromptHeight});

    if (both) {
        SetShown(c.LottoCongratsHeader, true);
        SetShown(c.LottoAmperstamp, true);
        c.CashAndTokensHeaderLbl->SetColor(vo.CopyColor);
        c.CashAndTokensHeaderLbl->SetText(vo.MessageKey);
        ShowPicture(c.CashAndTokenCashImage, app->IWECashImage());
        SetClaimCode(vo.ClaimCode, c.CashAndTokensClaimCodeLbl);
    } else if (tokensOnly) {
        m_ParticleLauncher =
            Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<ParticleLauncher>(
                PARTICLE_LAUNCHER_ASSET);
        // The launcher can be null, in which case the prize is shown without particles. It is set
        // up even for a small prize, but plays only from the threshold up.
        if (m_ParticleLauncher) {
            m_ParticleLauncher->Init(
                c.ParticleContainer,
                Data::ParticleLauncherDataVOExtensions::AddRandomTokenEffect(
                    Data::ParticleLauncherDataVO::Create(), std::shared_ptr<Engine::Transform>()));
        }
        // With no app data or no config the threshold is 0, which a token prize of any size
        // reaches.
        const uint64_t threshold =
            app->AppData && app->AppData->Config ? app->AppData->Config->BigHitThresholdTokens : 0;
        if (vo.TokenReward >= threshold) {
            app->TrackCatchAllBigWinTokens();
            if (m_ParticleLauncher) m_ParticleLauncher->PlayParticles();
        }
        SetShown(c.LottoNiceJobHeader, true);
        c.TokensHeaderLbl->SetColor(vo.CopyColor);
        c.TokensHeaderLbl->SetText(vo.MessageKey);
        c.TokensMessageLbl->SetText(vo.SubHeaderKey);
    } else if (cashOnly) {
        SetShown(c.LottoCongratsHeader, true);
        c.CashHeaderLbl->SetColor(vo.CopyColor);
        c.CashHeaderLbl->SetText(vo.MessageKey);
        ShowPicture(c.CashImage, app->IWECashImage());
        app->TrackCatchAllWinCash(vo.CashReward);
        SetClaimCode(vo.ClaimCode, c.CashClaimCodeLbl);
    }

    // The targets must be set before UpdateTotal, which derives the speeds from them. The token
    // target is also what RewardUser credits later.
    if (m_IsCash) {
        m_CashTargetTotal = vo.CashReward;
        m_CashCurrentTotal = 0;
    }
    if (m_IsTokens) {
        m_TokenTargetTotal = vo.TokenReward;
        m_TokenCurrentTotal = 0;
    }
    // Puts the starting zeros on the labels before the first frame of the count-up.
    WriteAmounts();

    // Subscribed only once the token target is known. A pause handled earlier would set the
    // rewarded flag without crediting anything, and the real credit would then be skipped.
    Tarsil::Core::TApplication::OnAppPaused.Add(this, &RewardErrorController::HandleOnAppPaused);
    UpdateTotal();
}

// An empty code hides the label. Otherwise the code replaces the cv_number variable in the
// localised copy, or in the key itself when there is no locale manager.
void RewardErrorController::SetClaimCode(const std::string& claimCode,
                                         const std::shared_ptr<Engine::UI::Label>& label) {
    SetShown(label, !claimCode.empty());
    if (claimCode.empty()) return;
    auto locale = AppContent::Instance()->LocaleManager;
    const std::string key = Data::CopyConstants::CP_INSTANT_WIN_CLAIM_CODE;
    const Tarsil::Util::StringContextualizer::LookupTable lookup = {{"cv_number", claimCode}};
    label->SetText(locale ? locale->GetCopy(key, lookup)
                          : Tarsil::Util::StringContextualizer::ParseVars(key, lookup));
}

void RewardErrorController::SetAmountLabel(const std::shared_ptr<Engine::UI::Label>& label, uint64_t amount,
                                           int32_t rewardType) {
    if (!label) return;
    const std::string number = Tarsil::System::Culture::FormatNumber(amount, "N0");
    label->SetText(rewardType == RewardErrorDataVOExtensions::REWARD_TYPE_CASH ? "$" + number : number);
}

// Writes only to the labels in the container chosen at set-up, so the flags are tested in the same
// combinations as there.
void RewardErrorController::WriteAmounts() {
    const auto& c = *m_Content;
    constexpr int32_t cash = RewardErrorDataVOExtensions::REWARD_TYPE_CASH;
    constexpr int32_t tokens = RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS;
    if (m_IsCash && m_IsTokens) {
        SetAmountLabel(c.CashAndTokensCashAmountLbl, m_CashCurrentTotal, cash);
        SetAmountLabel(c.CashAndTokensTokenAmountLbl, m_TokenCurrentTotal, tokens);
    } else if (m_IsTokens) {
        SetAmountLabel(c.TokensAmountLbl, m_TokenCurrentTotal, tokens);
    } else if (m_IsCash) {
        SetAmountLabel(c.CashAmountLbl, m_CashCurrentTotal, cash);
    }
}

// Fixes each speed once, from the full distance still to go; the speed is not recalculated as the
// amount nears its target.
void RewardErrorController::UpdateTotal() {
    if (m_IsTokens) m_TokenRollupSpeedTotal = RollupSpeed(m_TokenTargetTotal, m_TokenCurrentTotal);
    if (m_IsCash) m_CashRollupSpeedTotal = RollupSpeed(m_CashTargetTotal, m_CashCurrentTotal);
    // Removed before it is added, so that a repeated call cannot leave the handler registered
    // twice and advance the amounts twice a frame.
    m_UpdateHandle->OnUpdate.Remove(this, &RewardErrorController::HandleOnUpdateTotal);
    m_UpdateHandle->OnUpdate.Add(this, &RewardErrorController::HandleOnUpdateTotal);
}

void RewardErrorController::HandleOnUpdateTotal() {
    // The step is elapsed time times speed, so the pace does not depend on the frame rate: at 450
    // a second, a frame of 0.1 seconds adds 45.
    const double frame = Engine::Time::deltaTime();
    // Each amount stops at its prize: a small cash prize beside a big token prize must not count on
    // past its own value while the tokens finish.
    m_TokenCurrentTotal = std::min(
        m_TokenTargetTotal,
        m_TokenCurrentTotal + static_cast<uint64_t>(frame * static_cast<double>(m_TokenRollupSpeedTotal)));
    m_CashCurrentTotal = std::min(
        m_CashTargetTotal,
        m_CashCurrentTotal + static_cast<uint64_t>(frame * static_cast<double>(m_CashRollupSpeedTotal)));
    // A prize that is not there has a target and a current amount of 0, so it counts as finished
    // and the other one alone decides when to stop.
    if (m_TokenCurrentTotal >= m_TokenTargetTotal && m_CashCurrentTotal >= m_CashTargetTotal) {
        m_TokenCurrentTotal = m_TokenTargetTotal;
        m_CashCurrentTotal = m_CashTargetTotal;
        m_UpdateHandle->OnUpdate.Remove(this, &RewardErrorController::HandleOnUpdateTotal);
        if (m_ParticleLauncher) m_ParticleLauncher->StopParticles();
    }
    WriteAmounts();
}

// Skips to the final amounts. The handler comes off first, as there is nothing left to count, and
// the particles stop just as they do when the count ends by itself.
void RewardErrorController::CompleteTotal() {
    m_UpdateHandle->OnUpdate.Remove(this, &RewardErrorController::HandleOnUpdateTotal);
    if (m_ParticleLauncher) m_ParticleLauncher->StopParticles();
    m_TokenCurrentTotal = m_TokenTargetTotal;
    m_CashCurrentTotal = m_CashTargetTotal;
    WriteAmounts();
}

void RewardErrorController::HandleActionButtonOneOnClick() {
    RunAction(m_DataVO->ActionCallbackOne, m_DataVO->AutoCloseActionBtnOne);
}

void RewardErrorController::HandleActionButtonTwoOnClick() {
    RunAction(m_DataVO->ActionCallbackTwo, m_DataVO->AutoCloseActionBtnTwo);
}

void RewardErrorController::HandleActionButtonThreeOnClick() {
    RunAction(m_DataVO->ActionCallbackThree, m_DataVO->AutoCloseActionBtnThree);
}

// The amounts are completed before the callback runs, so the player has seen the full prize
// whatever the callback does. autoClose is passed by value and stays valid even if the callback
// drops the record.
void RewardErrorController::RunAction(const std::function<void()>& callback, bool autoClose) {
    CompleteTotal();
    // A copy: the callback may take the screen, and so the record, down.
    const std::function<void()> run = callback;
    if (run) run();
    // The callback may already have disposed of the screen, which must then not be closed again.
    if (autoClose && !IsDisposed()) ClearSelf();
}

// The buttons are disconnected as the play-out starts, so a tap while the screen is leaving cannot
// run an action.
void RewardErrorController::PlayOut() {
    AbstractErrorController::PlayOut();
    RemoveListeners();
}

void RewardErrorController::PlayOutComplete() {
    // Credits the tokens before the base class finishes the play-out.
    RewardUser();
    AbstractErrorController::PlayOutComplete();
}

void RewardErrorController::RewardUser() {
    // The server pays a reward before the screen shows it, so a balance read from the server while
    // the screen was up holds it already: adding it again would count it twice on the token bar.
    if (m_IsTokens && !m_bHasRewarded) {
        // Only the local balance is touched, and only if no balance has been read since the mark.
        // The full target is added, not the amount counted so far, so a pause halfway through the
        // count still credits the whole prize.
        const auto& user = AppContent::Instance()->UserData();
        if (user && !user->BalanceReadSince(m_BalanceReadMark))
            user->AddTokens(static_cast<int64_t>(m_TokenTargetTotal));
    }
    // Set even when nothing was added, so the decision is made once: a pause settles it and the
    // later play-out does nothing more.
    m_bHasRewarded = true;
}

void RewardErrorController::HandleOnAppPaused() {
    RewardUser();
}

void RewardErrorController::RemoveListeners() {
    // The content is null until the layout has loaded and again after DisposeSelf; in both cases
    // there are no buttons to disconnect.
    if (!m_Content || !m_DataVO) return;
    const auto& c = *m_Content;
    if (m_DataVO->ShouldShowActionBtnOne)
        c.ActionButtonOne->OnClick.Remove(this, &RewardErrorController::HandleActionButtonOneOnClick);
    if (m_DataVO->ShouldShowActionBtnTwo)
        c.ActionButtonTwo->OnClick.Remove(this, &RewardErrorController::HandleActionButtonTwoOnClick);
    if (m_DataVO->ShouldShowActionBtnThree)
        c.ActionButtonThree->OnClick.Remove(this, &RewardErrorController::HandleActionButtonThreeOnClick);
}

// Listeners go first because removing them needs the content and the record that are released
// further down. This also covers a screen that is disposed of without a play-out.
void RewardErrorController::DisposeSelf() {
    RemoveListeners();
    // Moving the pointer out leaves the member null before Dispose runs, so nothing called from
    // there can reach the handle through this object. The launcher is treated the same way.
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    if (auto launcher = std::move(m_ParticleLauncher)) launcher->Dispose();
    // This event is static and outlives the screen, so the registration has to be taken back
    // explicitly.
    Tarsil::Core::TApplication::OnAppPaused.Remove(this, &RewardErrorController::HandleOnAppPaused);
    m_Content.reset();
    m_DataVO.reset();
    AbstractErrorController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
