/*
 * Runs the partial-win prompt from loaded layout to closing. Once the prefab is loaded, it takes
 * the deposit total from the init data, starts the total's roll-up, sets up the particle picture
 * and shows the layout for the given state. PlayIn then chains the intro, the close button's
 * appearance and AddListeners, so buttons react only after the animations. The three main buttons
 * lead to ClosePrompt, which credits the tokens where the state calls for it, and PlayOut runs the
 * closing animation. m_Listening and m_Closing keep handlers and credit from being applied twice.
 */
#include "results/lotto/PartialWinPromptController.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "results/lotto/PartialWinElement.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinPromptContent.h"
#include "results/lotto/PartialWinPromptTransitionManager.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

constexpr char SOUND_IN[] = "ZMWOOSH2.wav";
constexpr char SOUND_OUT[] = "ZMWOOSH3.wav";
constexpr char SOUND_BUTTON[] = "ZMBTN3.wav";

template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}

// Falls back to the key when there is no locale manager, so a label shows the key instead of
// staying unset.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

}  // namespace

PartialWinPromptController::PartialWinPromptController(std::shared_ptr<PartialWinInitData> data)
    : AbstractPromptController(
          GROUP, LAYOUT,
          {"LibraryL22PartialWinAssets", "LibraryPartialWinsDSAssets", "LibraryAudioExternalCommon"}),
      m_DataVO(std::move(data)) {}

void PartialWinPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<PartialWinPromptContent>();
    // Without content nothing is set up; PlayIn and PlayOut check for this and go straight to
    // their next step.
    if (!m_Content) return;
    ContentVisuals = m_Content->Visuals;
    // The init data itself must be non-null, but the wins inside it may be null: the total is then
    // 0, and the matched layout gives way to the processing one.
    const auto& wins = m_DataVO->PartialWins;
    m_DepositTotal = wins ? wins->PartialAwardAmount : 0;
    m_Content->DisplayUserName();
    m_Content->DisplayTotal(m_DepositTotal);
    SetupParticles();
    // The layout is chosen before the transition manager's Init, so the choreography is prepared
    // with the visible parts already decided.
    SwitchState(m_DataVO->State);
    if (m_Content->TransitionManager) m_Content->TransitionManager->Init();
}

// Draws the token particles into a texture of the screen's size and shows that one texture in both
// the left and the right image. The particle camera is moved to the UI camera's position first.
// Without a particle camera no texture is made.
void PartialWinPromptController::SetupParticles() {
    const auto& c = *m_Content;
    if (!c.TokenParticlesCamera) return;
    if (const auto& ui = AppContent::Instance()->Camera2D_UGUI)
        c.TokenParticlesCamera->transform()->SetPosition(ui->transform()->position());
    m_TokenParticleRenderTexture = Make<Engine::RenderTexture>(
        Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
    // The texture is owned here and has to be released in DisposeSelf.
    m_TokenParticleRenderTexture->Create();
    c.TokenParticlesCamera->SetTargetTexture(m_TokenParticleRenderTexture);
    if (c.TokenParticlesLeftRawImage) c.TokenParticlesLeftRawImage->SetTexture(m_TokenParticleRenderTexture);
    if (c.TokenParticlesRightRawImage)
        c.TokenParticlesRightRawImage->SetTexture(m_TokenParticleRenderTexture);
    // Renders once right away, after the target is set, so the images have a picture to show.
    c.TokenParticlesCamera->Render();
}

void PartialWinPromptController::SetupAspectRatioScale() {
    if (!m_Content || !m_Content->TokenFountainParticles) return;
    const auto full = AspectRatioUtil::GetFullScale();
    // Each axis is scaled separately: a full scale of {1.5, 1, 1} gives {45, 30, 30}.
    m_Content->TokenFountainParticles->transform()->SetLocalScale({full.x * 30, full.y * 30, full.z * 30});
}

void PartialWinPromptController::SwitchState(WIN_STATES state) {
    // Starting from everything hidden means each layout method only has to show its own parts,
    // whatever was visible before.
    HideAllElements();
    switch (state) {
        case TODAYS_WINS:
            ShowTodayLayout();
            break;
        case PREVIOUS_DAYS_WINS:
            ShowMatchedLayout();
            break;
        case SERVER_PROCESSING:
            ShowProcessingLayout();
            break;
    }
    // Also when the matched layout fell back to the processing one: closing still credits.
    m_State = state;
}

void PartialWinPromptController::HideAllElements() {
    const auto& c = *m_Content;
    for (const auto& part : {c.MatchedLayout, c.TodayLayout, c.ProcessingLayout, c.BankedTokens})
        SetShown(part, false);
}

// Serves both its own state and the matched layout's fallback, so it hides the banked tokens again
// itself and relies on UseAlternateLayout to hide the matched layout.
void PartialWinPromptController::ShowProcessingLayout() {
    const auto& c = *m_Content;
    SetShown(c.BankedTokens, false);
    m_GoIntoLottoPathGame = false;
    SetShown(c.ProcessingLayout, true);
    m_Content->UseAlternateLayout(true);
    if (c.ProcessingDescriptionLbl)
        c.ProcessingDescriptionLbl->SetText(Copy(CopyConstants::CP_20_PW_PROCESSING_SUB_HEADER));
    if (c.ProcessingDidIWinLbl)
        c.ProcessingDidIWinLbl->SetText(Copy(CopyConstants::CP_20_PW_PROCESSING_BODY));
}

void PartialWinPromptController::ShowMatchedLayout() {
    const auto& c = *m_Content;
    m_GoIntoLottoPathGame = false;
    SetShown(c.MatchedLayout, true);
    SetShown(c.BankedTokens, true);
    // All five rows start hidden and only the won ones are brought back below.
    for (const auto& row : {c.PartialWinJackpot, c.PartialWinCash, c.PartialWinVevazEdede,
                            c.PartialWinElement, c.PartialWinMegaprize})
        SetShown(row, false);
    ParentParticleToBankedTokens();

    const auto& wins = m_DataVO->PartialWins;
    // The state stays PREVIOUS_DAYS_WINS on this path, because SwitchState stores the state it was
    // asked for.
    if (!wins || !wins->HasWins()) {
        ShowProcessingLayout();
        return;
    }
    // The delay staggers the roll-ups of the counted rows. Cash replaces the starting value while
    // jackpot adds a step, so cash must be handled first or the jackpot's step would be lost. With
    // both won, the first counted row starts at ROW_DELAY_CASH + ROW_STEP and the next one
    // ROW_STEP later.
    float delay = ROW_DELAY;
    if (wins->HasCash()) {
        SetShown(c.PartialWinCash, true);
        // The cash and jackpot rows keep the layout's texts, so only their buttons are connected.
        if (c.PartialWinCash) c.PartialWinCash->Init();
        delay = ROW_DELAY_CASH;
    }
    if (wins->HasJackpot()) {
        SetShown(c.PartialWinJackpot, true);
        if (c.PartialWinJackpot) c.PartialWinJackpot->Init();
        delay += ROW_STEP;
    }
    // The element is a reference into the content, which outlives this local table.
    struct Row {
        int32_t cards;
        int32_t tokens;
        const char* copyKey;
        const std::shared_ptr<PartialWinElement>& element;
    };
    const Row rows[] = {
        {wins->VevazEdedeCards, wins->VevazEdedeTokens, CopyConstants::CP_20_PW_MATCHED_POWER_PRIZE,
         c.PartialWinVevazEdede},
        {wins->MegaPrizeCards, wins->MegaPrizeTokens, CopyConstants::CP_20_PW_MATCHED_MEGA_PRIZE,
         c.PartialWinMegaprize},
        {wins->PartialWinCards, wins->PartialWinTokens, CopyConstants::CP_20_PW_MATCHED_CARDS,
         c.PartialWinElement},
    };
    for (const Row& row : rows) {
        // A skipped row takes no step, so no gap opens in the stagger: with only the first and
        // third rows won, the third starts one ROW_STEP after the first.
        if (row.cards <= 0 || !row.element) continue;
        const std::string text = Tarsil::Util::StringContextualizer::ParseVars(
            Copy(row.copyKey), {{"cv_number", Tarsil::System::Culture::FormatNumber(row.cards, "N0")}});
        // Init comes before showing, so the row appears with its own text and a 0 instead of the
        // layout's placeholder.
        row.element->Init(text, row.tokens, delay, false);
        SetShown(row.element, true);
        delay += ROW_STEP;
    }
}

void PartialWinPromptController::ShowTodayLayout() {
    const auto& c = *m_Content;
    m_GoIntoLottoPathGame = true;
    SetShown(c.TodayLayout, true);
    SetShown(c.BankedTokens, true);
    m_Content->UseAlternateLayout(true);
    ParentParticleToBankedTokens();
    if (c.TodayDescriptionLbl) c.TodayDescriptionLbl->SetText(Copy(CopyConstants::CP_20_PW_TODAY_BODY));
    if (c.TodayHeaderLbl) c.TodayHeaderLbl->SetText(Copy(CopyConstants::CP_PARTIAL_WIN_TODAY_HEADER));
    if (c.TodayuserNameLbl)
        c.TodayuserNameLbl->SetText(AppLobby::EscapeRichText(AppContent::Instance()->GetFullUserName()));
    if (c.PlayNowBtnLbl) c.PlayNowBtnLbl->SetText(Copy(CopyConstants::CP_20_PW_TODAY_BTN));
}

// Moves only the two images; the particle camera stays where it is and keeps drawing into the same
// texture.
void PartialWinPromptController::ParentParticleToBankedTokens() {
    const auto& c = *m_Content;
    if (!c.ParticleBankedTokenContainer) return;
    for (const auto& image : {c.TokenParticlesLeftRawImage, c.TokenParticlesRightRawImage})
        if (image) image->transform()->SetParent(c.ParticleBankedTokenContainer, true);
}

void PartialWinPromptController::PlaySound(const char* clip) const {
    if (const auto& audio = AppContent::Instance()->AudioManager) audio->Play(clip, -1, 0, 0, nullptr);
}

void PartialWinPromptController::PlayIn() {
    PlaySound(SOUND_IN);
    // The loader is hidden before the content check, so it goes away even when there is nothing to
    // animate.
    AppContent::Instance()->HideViewLottoLoader();
    if (!m_Content || !m_Content->TransitionManager) {
        InitAfterPlayInComplete();
        return;
    }
    // The group hears of no play-in: the prompt goes on to its own next step.
    m_Content->TransitionManager->StartIntro()->OnComplete(
        Engine::Bound(this, [this] { InitAfterPlayInComplete(); }));
}

void PartialWinPromptController::InitAfterPlayInComplete() {
    // With no close button to animate, the listeners are connected at once; AddListeners itself
    // returns if there is no content.
    if (!m_Content || !m_Content->TransitionManager) {
        AddListeners();
        return;
    }
    m_Content->TransitionManager->ShowCloseButton()->OnComplete(
        Engine::Bound(this, [this] { AddListeners(); }));
}

void PartialWinPromptController::AddListeners() {
    // Blocks a second connection, which would run each handler twice per press, and keeps an
    // animation that ends late from connecting a prompt that is already closing.
    if (m_Listening || !m_Content || m_Closing) return;
    m_Listening = true;
    const auto& c = *m_Content;
    c.PlayNowBtn->OnClick.Add(this, &PartialWinPromptController::HandlePlayNowBtnOnClick);
    c.DidIWinBtn->OnClick.Add(this, &PartialWinPromptController::HandleDidIWinBtnOnClick);
    c.CloseBtn->OnClick.Add(this, &PartialWinPromptController::HandleCloseBtnOnClick);
    // Of the five rows, only these two are listened to for the info bubble.
    for (const auto& row : {c.PartialWinJackpot, c.PartialWinCash}) {
        if (!row) continue;
        row->OnClick.Add(this, &PartialWinPromptController::HandleShowInfoPanel);
        row->CloseMessageWindow.Add(this, &PartialWinPromptController::HandleHideInfoPanel);
    }
    if (c.InfoPanelCloseBtn)
        c.InfoPanelCloseBtn->OnClick.Add(this, &PartialWinPromptController::HandleInfoPanelCloseBtnOnClick);
}

// Called from ClosePrompt, PlayOut and DisposeSelf, so it has to work when repeated and when the
// content is gone. A handler added in AddListeners needs its counterpart here.
void PartialWinPromptController::RemoveListeners() {
    m_Listening = false;
    if (!m_Content) return;
    const auto& c = *m_Content;
    if (c.PlayNowBtn)
        c.PlayNowBtn->OnClick.Remove(this, &PartialWinPromptController::HandlePlayNowBtnOnClick);
    if (c.DidIWinBtn)
        c.DidIWinBtn->OnClick.Remove(this, &PartialWinPromptController::HandleDidIWinBtnOnClick);
    if (c.CloseBtn) c.CloseBtn->OnClick.Remove(this, &PartialWinPromptController::HandleCloseBtnOnClick);
    for (const auto& row : {c.PartialWinJackpot, c.PartialWinCash}) {
        if (!row) continue;
        row->OnClick.Remove(this, &PartialWinPromptController::HandleShowInfoPanel);
        row->CloseMessageWindow.Remove(this, &PartialWinPromptController::HandleHideInfoPanel);
    }
    if (c.InfoPanelCloseBtn)
        c.InfoPanelCloseBtn->OnClick.Remove(this,
                                            &PartialWinPromptController::HandleInfoPanelCloseBtnOnClick);
}

void PartialWinPromptController::HandlePlayNowBtnOnClick() {
    ClosePrompt();
}

// Opens nothing else: the player finds the results through the menu.
void PartialWinPromptController::HandleDidIWinBtnOnClick() {
    ClosePrompt();
}

void PartialWinPromptController::HandleCloseBtnOnClick() {
    ClosePrompt();
}

void PartialWinPromptController::HandleShowInfoPanel() {
    const auto& c = *m_Content;
    if (!c.InfoPanel) return;
    if (c.InfoPanelMessage)
        c.InfoPanelMessage->SetText(Copy(CopyConstants::CP_PARTIAL_WIN_CHAT_BUBBLE_MESSAGE));
    if (c.InfoPanelHelpCopy)
        c.InfoPanelHelpCopy->SetText(Copy(CopyConstants::CP_PARTIAL_WIN_CHAT_BUBBLE_HELP_LINK));
    // A shrink still running would work against the growth, and its completion would hide the
    // panel again. Setting the scale to zero before growing lets a bubble that is already open pop
    // up anew.
    Tweens::Kill(c.InfoPanel);
    SetShown(c.InfoPanel, true);
    c.InfoPanel->SetLocalScale({0, 0, 0});
    Engine::Tweening::Scale(c.InfoPanel, 1.0f, INFO_GROW_SECONDS)->SetEase(Ease::OutBack);
}

void PartialWinPromptController::HandleHideInfoPanel() {
    CloseInfoPanel();
}

void PartialWinPromptController::HandleInfoPanelCloseBtnOnClick() {
    CloseInfoPanel();
}

void PartialWinPromptController::CloseInfoPanel() {
    if (!m_Content || !m_Content->InfoPanel) return;
    // The callback holds the panel itself, so it does not go through m_Content, which DisposeSelf
    // resets. The panel is hidden only once it has shrunk to nothing.
    auto panel = m_Content->InfoPanel;
    Tweens::Kill(panel);
    Engine::Tweening::Scale(panel, 0.0f, INFO_SHRINK_SECONDS)->OnComplete(Engine::Bound(this, [panel] {
        SetShown(panel, false);
    }));
}

void PartialWinPromptController::ClosePrompt() {
    // The flag is never cleared here, so quick presses on several buttons credit the tokens once.
    if (m_Closing) return;
    m_Closing = true;
    PlaySound(SOUND_BUTTON);
    if (m_State == PREVIOUS_DAYS_WINS) {
        // The full deposit is credited, not the rolling number on screen, so closing during the
        // roll-up loses nothing. The total is unsigned and AddTokens gets a signed value: 500
        // passes unchanged, while 9223372036854775808 is capped to 9223372036854775807 where a
        // plain cast would turn negative.
        if (const auto& user = AppContent::Instance()->UserData())
            user->AddTokens(static_cast<int64_t>(std::min<uint64_t>(
                m_DepositTotal, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))));
    }
    if (m_Content && m_Content->TokenFountainParticles) m_Content->TokenFountainParticles->Stop();
    RemoveListeners();
    ClearSelf();
}

void PartialWinPromptController::PlayOut() {
    PlaySound(SOUND_OUT);
    RemoveListeners();
    // PlayOutComplete is reached on both paths, at once without a manager and otherwise after the
    // outro.
    if (!m_Content || !m_Content->TransitionManager) {
        PlayOutComplete();
        return;
    }
    m_Content->TransitionManager->StartOurtro()->OnComplete(
        Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void PartialWinPromptController::DisposeSelf() {
    // The order matters: removing listeners and stopping the bubble's tween both need m_Content,
    // so it is reset only afterwards.
    RemoveListeners();
    if (m_Content && m_Content->InfoPanel) Tweens::Kill(m_Content->InfoPanel);
    m_Content.reset();
    // Emptying the member before the release means a repeated call finds null and does not release
    // the texture twice.
    if (auto texture = std::exchange(m_TokenParticleRenderTexture, nullptr)) texture->Release();
    if (auto texture = std::exchange(m_FireWorkParticleRenderTexture, nullptr)) texture->Release();
    m_DataVO.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
