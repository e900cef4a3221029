/*
 * Runs the daily token bonus prompt from loading to payout. Once the layout is in, it fills the
 * labels and tiles; when the panel has slid in, it animates the tiles, rolls the banked amount up
 * and starts listening to the buttons. Either button clears the prompt, and the end of the
 * play-out credits the tokens and sends the claim. An app pause can trigger that payout earlier,
 * so a flag shared by both paths keeps it to one. Absent bonus data is treated as zero days and
 * zero tokens.
 */
#include "rewards/prompts/DailyTokenBonusPromptController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/application/TApplication.h"
#include "framework/audio/AudioManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "rewards/prompts/DailyTokenBonusDayElement.h"
#include "rewards/prompts/DailyTokenBonusPromptContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/ClaimDailyBonusService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;

// The roll-up's running value, shared by the tween's getter, setter and update.
struct DailyTokenBonusPromptController::RollState {
    // Lives behind a shared pointer so the tween's callbacks can hold it themselves instead of
    // reaching through the controller.
    uint64_t totalAmount = 0;
};

namespace {
// Falls back to the key itself when there is no locale manager, so the label shows something
// rather than nothing.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

DailyTokenBonusPromptController::DailyTokenBonusPromptController(
    std::shared_ptr<Data::DailyRewardBonusVO> data)
    : AbstractPromptController(GROUP, LAYOUT,
                               {"LibraryAudioExternalCommon", "LibraryL22DailyTokenBonusAssets"}),
      m_DataVO(std::move(data)),
      m_RollState(std::make_shared<RollState>()) {}

void DailyTokenBonusPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DailyTokenBonusPromptContent>();
    // Without content the pause listener is not added either, so a prompt that failed to load pays
    // nothing on a pause.
    if (!m_Content) return;
    const auto& c = *m_Content;
    if (c.Visuals) {
        c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
        ContentVisuals = c.Visuals;
    }
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = rect->rect().height;

    // Read once here and used for both the roll-up and the credit, so the amount shown and the
    // amount paid are the same.
    m_TokenReward = m_DataVO ? m_DataVO->BonusAmount : 0;
    // Only a first text: RollAmount replaces it with the number after the play-in.
    SetText(c.BankedTokenAmountLbl, Copy(CopyConstants::CP_DEF_BANKED_BONUS_TOKEN));
    SetText(c.CollectBtnLbl, Copy(CopyConstants::CP_COLLECT_BONUS));
    SetText(c.TTTodaysToken, Copy(CopyConstants::CP_DAILYTOKEN_TTTODAYS_TOKENS));
    SetText(c.TTReward, Copy(CopyConstants::CP_DAILYTOKEN_TTREWARD));
    for (const auto& label : c.DayLbls)
        SetText(label, Copy(CopyConstants::CP_DAILYTOKEN_DAY_LBL));
    for (const auto& label : c.TokenLbls)
        SetText(label, Copy(CopyConstants::CP_DAILYTOKEN_TOKENS_LBL));
    for (const auto& label : c.Tokens500Lbls)
        SetText(label, Copy(CopyConstants::CP_DAILYTOKEN_500_TOKENS_LBL));

    // Tile i shows entry i + 1 of the configured list; a tile past the list's end shows 0 rather
    // than read beyond it.
    auto app = AppContent::Instance();
    // Null when the app data or its config is absent, in which case the tiles show 0.
    const auto* bonuses =
        app->AppData && app->AppData->Config ? &app->AppData->Config->DailyRewardTokenBonus : nullptr;
    for (size_t i = 0; i < c.DailyTokenBonusDayElements.size(); ++i) {
        const auto& tile = c.DailyTokenBonusDayElements[i];
        if (!tile) continue;
        // Entry 0 of the list is not shown by any tile. With four entries, tiles 0 to 2 show
        // entries 1 to 3, and tile 3 fails the test 4 < 4 and shows 0.
        const int32_t amount = bonuses && i + 1 < bonuses->size() ? (*bonuses)[i + 1] : 0;
        tile->Init(Tarsil::System::Culture::FormatNumber(amount, "N0"));
    }
    UpdateWelcomeMessage();
    // The flag prevents a second subscription and tells DisposeSelf whether there is one to
    // remove.
    if (!m_PauseListening) {
        Tarsil::Core::TApplication::OnAppPaused.Add(this,
                                                    &DailyTokenBonusPromptController::HandleOnAppPaused);
        m_PauseListening = true;
    }
}

void DailyTokenBonusPromptController::UpdateWelcomeMessage() {
    const auto& pending = AppContent::Instance()->PendingLocalLoadUserData;
    // The name is escaped because the message is rich text, where markup characters in a name
    // would be read as tags. Without an actual full name the placeholder is filled with an empty
    // string.
    const std::string name = pending && pending->HasActualFullName()
                                 ? AppLobby::EscapeRichText(pending->FirstName())
                                 : std::string();
    const auto& locale = AppContent::Instance()->LocaleManager;
    SetText(m_Content->MessageLabel,
            locale ? locale->GetCopy(CopyConstants::CP_20_DAILY_TOKEN_BONUS_MESSAGE, {{"cv_name", name}})
                   : std::string(CopyConstants::CP_20_DAILY_TOKEN_BONUS_MESSAGE));
}

void DailyTokenBonusPromptController::PlayInComplete() {
    if (m_Content) {
        const int32_t days = m_DataVO ? m_DataVO->UserConsecutiveDays : 0;
        const auto& tiles = m_Content->DailyTokenBonusDayElements;
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (!tiles[i]) continue;
            // Signed on purpose: with zero days, days - 1 is -1, and compared with an unsigned
            // index it would turn into a huge number and mark the tiles as completed.
            const auto index = static_cast<int64_t>(i);
            // With three days, tiles 0 and 1 are completed, tile 2 is current and later ones stay
            // next. The delay grows with the position, so the tiles fill one after another.
            tiles[i]->Animate(static_cast<float>(i) * DAY_SECONDS, days == index + 1, index < days - 1);
        }
        RollAmount();
        // The buttons respond only from here on, so a press during the slide-in does nothing.
        AddListeners();
    }
    AbstractPromptController::PlayInComplete();
}

void DailyTokenBonusPromptController::ShowBanked(uint64_t amount) {
    SetText(m_Content->BankedTokenAmountLbl,
            Tarsil::System::Culture::FormatNumber(amount, "N0") + " Tokens!");
}

void DailyTokenBonusPromptController::RollAmount() {
    const int32_t days = m_DataVO ? m_DataVO->UserConsecutiveDays : 0;
    // The roll lasts one step per day, matching the tiles: with three days the current tile starts
    // after two steps and the number arrives after three.
    const float seconds = static_cast<float>(days) * DAY_SECONDS;
    m_RollState->totalAmount = 0;
    if (seconds <= 0) {
        // No length to roll over: the full amount at once.
        m_RollState->totalAmount = m_TokenReward;
        ShowBanked(m_TokenReward);
        return;
    }
    // The callbacks capture this copy, which keeps the state alive for as long as the tween holds
    // them.
    auto state = m_RollState;
    m_Tween = Engine::Tweening::Tweens::To<uint64_t>([state] { return state->totalAmount; },
                                                     [state](uint64_t value) { state->totalAmount = value; },
                                                     m_TokenReward, seconds);
    // Counts fast at first and slows towards the full amount.
    m_Tween->SetEase(Engine::Tweening::Ease::OutQuad);
    m_Tween->SetTarget(m_Content->BankedTokenAmountLbl);
    m_Tween->OnUpdate(Engine::Bound(this, [this, state] {
        // DisposeSelf drops the content, so an update that still arrives must not touch the label.
        if (m_Content) ShowBanked(state->totalAmount);
    }));
}

void DailyTokenBonusPromptController::AddListeners() {
    if (m_Listening) return;
    m_Listening = true;
    if (m_Content->CollectBtn)
        m_Content->CollectBtn->OnClick.Add(this, &DailyTokenBonusPromptController::HandleCollectBtnOnClick);
    if (m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Add(this, &DailyTokenBonusPromptController::HandleCloseBtnOnClick);
}

void DailyTokenBonusPromptController::RemoveListeners() {
    // Does nothing on a second call, which is the normal course: PlayOut removes the listeners and
    // DisposeSelf calls this again.
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    if (m_Content->CollectBtn)
        m_Content->CollectBtn->OnClick.Remove(this,
                                              &DailyTokenBonusPromptController::HandleCollectBtnOnClick);
    if (m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Remove(this, &DailyTokenBonusPromptController::HandleCloseBtnOnClick);
}

void DailyTokenBonusPromptController::HandleCollectBtnOnClick() {
    HandleButtonOnClick();
}

void DailyTokenBonusPromptController::HandleCloseBtnOnClick() {
    HandleButtonOnClick();
}

void DailyTokenBonusPromptController::HandleButtonOnClick() {
    // Both buttons lead here, so a second press while the prompt is already closing must not play
    // the sound or ask for clearing again.
    if (IsClearRequested()) return;
    if (const auto& audio = AppContent::Instance()->AudioManager)
        audio->Play(SOUND_BUTTON, -1, 0, 0, nullptr);
    Engine::Tweening::Tweens::Kill(TWEEN_ID);
    ClearSelf();
}

void DailyTokenBonusPromptController::PlayOut() {
    AbstractPromptController::PlayOut();
    // The label jumps to the full amount while the panel slides away.
    if (m_Tween && m_Tween->IsActive()) m_Tween->Complete();
    RemoveListeners();
}

void DailyTokenBonusPromptController::PlayOutComplete() {
    RewardUser();
    AbstractPromptController::PlayOutComplete();
}

// Called from the end of the play-out and from an app pause, and only the first call has an
// effect. Without a user no tokens are added, but the event is still tracked and the claim is sent
// without a GMT value.
void DailyTokenBonusPromptController::RewardUser() {
    if (m_HasRewarded) return;
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    if (user) user->AddTokens(static_cast<int64_t>(m_TokenReward));
    TrackDailyBonusCollected();
    // Set before the claim goes out, so a pause while the request is under way cannot credit the
    // tokens twice.
    m_HasRewarded = true;
    auto service =
        Make<Net::ClaimDailyBonusService>(user ? std::optional<std::string>(user->GMT()) : std::nullopt);
    // The failure needs no prompt: it is heard for as long as the call lives.
    service->OnFailure.Add(service.get(),
                           [](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
                               HandleDailyBonusOnFailure(sender, args);
                           });
    service->Call();
}

void DailyTokenBonusPromptController::TrackDailyBonusCollected() {
    const auto& tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Days"] = m_DataVO ? m_DataVO->UserConsecutiveDays : 0;
    tracking->TrackEvent(TRACK_COLLECTED, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void DailyTokenBonusPromptController::HandleOnAppPaused() {
    // Pays at once instead of waiting for the play-out, since a paused app may be ended before it
    // resumes.
    RewardUser();
}

// Runs from a callback that captures nothing, possibly after the prompt has gone, so it works only
// with the sender and the app-wide context.
void DailyTokenBonusPromptController::HandleDailyBonusOnFailure(Engine::Object* sender,
                                                                const Tarsil::Net::RESTServiceEventArgs&) {
    if (auto* service = dynamic_cast<Net::ClaimDailyBonusService*>(sender)) {
        // The handlers are cleared before the service is disposed, so it cannot report the same
        // failure again.
        service->OnFailure.Clear();
        service->Dispose();
    }
    auto vo = Data::GenericErrorDataVO::Create();
    Data::GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
    Data::GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    AppContent::Instance()->ShowFatalError(vo, "", "", FAILURE_CONTEXT, true, false);
}

void DailyTokenBonusPromptController::DisposeSelf() {
    // Must come before the content is released, because RemoveListeners reaches the buttons
    // through it and returns early without it.
    RemoveListeners();
    if (m_PauseListening)
        Tarsil::Core::TApplication::OnAppPaused.Remove(this,
                                                       &DailyTokenBonusPromptController::HandleOnAppPaused);
    m_PauseListening = false;
    // The member is emptied first, so nothing can reach the tween through it while it is being
    // stopped. Killing leaves the label as it is, unlike the completion in PlayOut.
    if (auto tween = std::exchange(m_Tween, nullptr); tween && tween->IsActive()) tween->Kill();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
