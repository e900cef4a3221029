/*
 * Fetches the player's weekly entries while the prompt preloads, fills the layout from them and
 * runs the entrance and exit. HandleEntriesFetched stores the record that
 * InitAfterPrefabLoadComplete later reads, with fallbacks for when there is none. That method also
 * shrinks the pop elements to nothing and takes the height that PlayIn and PlayOut slide by.
 * PlayInComplete pops the elements, starts the balloons and passes completion to the base class.
 * m_Listening keeps adding and removing the close listener paired through to DisposeSelf.
 */
#include "rewards/prompts/SweepsPromptController.h"

#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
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
#include "framework/command/SequentialCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/commands/GetKenoWeeklyEntriesCommand.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"
#include "lobby/RichTextEscape.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "rewards/prompts/SweepsPromptContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Falls back to the key itself when there is no locale manager, so a label shows the key instead
// of staying blank.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

// Switches the label's whole scene object, not just its text, and ignores a label the layout left
// unassigned.
void Show(const std::shared_ptr<Engine::UI::Label>& label, bool show) {
    if (label) label->sceneObject()->SetActive(show);
}

}  // namespace

SweepsPromptController::SweepsPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT, {LIBRARY}) {}

// Puts the entries request into the preload sequence behind whatever the base class has queued
// there.
void SweepsPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) {
    AbstractPromptController::PreloadContentHook(preload, libraryHandle);
    m_GetKenoWeeklyEntriesCommand = Make<Keno::Command::GetKenoWeeklyEntriesCommand>();
    // The listener goes on before the command is queued, so a quick completion can't be missed.
    m_GetKenoWeeklyEntriesCommand->OnComplete().Add(this, &SweepsPromptController::HandleEntriesFetched);
    preload->AppendCommand(m_GetKenoWeeklyEntriesCommand);
}

void SweepsPromptController::HandleEntriesFetched() {
    // DisposeSelf moves the command out of the member before disposing it, so a completion raised
    // from then on stops here.
    if (!m_GetKenoWeeklyEntriesCommand) return;
    m_GetKenoWeeklyEntriesCommand->OnComplete().Remove(this, &SweepsPromptController::HandleEntriesFetched);
    m_WeeklyEntriesData = m_GetKenoWeeklyEntriesCommand->ResponseVO;
}

void SweepsPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<SweepsPromptContent>();
    const auto& c = *m_Content;
    ContentVisuals = c.Visuals;
    // If the transform isn't a RectTransform, ScreenHeight keeps the value it had, and the slides
    // use that.
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;

    const auto scale = AspectRatioUtil::GetFullScale();
    c.Visuals->SetLocalScale(scale);
    c.Close->SetLocalScale(scale);
    for (const auto& particles : c.CircleParticles)
        if (particles) particles->transform()->SetLocalScale(scale);
    const float headerY = AspectRatioUtil::GetScaledScreenHeight(HEADER_MIN, 0);
    const float footerY = AspectRatioUtil::GetScaledScreenHeight(FOOTER_MIN, 0);
    c.HeaderText->SetAnchoredPosition({c.HeaderText->anchoredPosition().x, headerY});
    c.FooterText->SetAnchoredPosition({c.HeaderText->anchoredPosition().x, footerY});

    // The server's texts go into labels that read markup: escaped, they show as typed.
    const auto& entries = m_WeeklyEntriesData;
    // Without a record the contest name and drawing date are empty and the entry count reads 0, so
    // the prompt still opens.
    c.ContestNameLbl->SetText(entries ? AppLobby::EscapeRichText(entries->ContestName) : std::string());
    c.EntriesAmountLbl->SetText(std::to_string(entries ? entries->ContestEntriesCount : 0));
    c.DrawDateLbl->SetText(entries ? entries->DrawingDate.ToString("MM/dd/yy") : std::string());
    c.NextDrawLbl->SetText(Copy(CopyConstants::CP_SWEEPS_NEXT_DRAW_LBL));
    c.TotalEntriesLbl->SetText(Copy(CopyConstants::CP_SWEEPS_TOTAL_ENTRY_LBL));

    // The winner's name alone decides: a record with a location but an empty name counts as having
    // no winner, and the no-winner label takes the place of both winner labels.
    const bool hasWinner = entries && !entries->WinningName.empty();
    if (hasWinner) {
        c.NameLbl->SetText(AppLobby::EscapeRichText(entries->WinningName));
        c.StateLbl->SetText(AppLobby::EscapeRichText(entries->WinningLocation));
    }
    Show(c.NameLbl, hasWinner);
    Show(c.StateLbl, hasWinner);
    Show(c.NoWinnerLbl, !hasWinner);

    // Elements start at zero scale so that PlayInComplete can grow them to full size; until then
    // they take their place in the panel unseen.
    for (const auto& element : c.Elements)
        if (element) element->SetLocalScale({0, 0, 0});

    // The particle camera draws into this screen-sized texture and the raw image displays the same
    // texture, which puts the particles inside the UI as a picture. The member keeps hold of it
    // until DisposeSelf releases it.
    m_BackgroundRenderTexture = Make<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(),
                                                            24, Engine::RenderTextureFormat::ARGB32);
    m_BackgroundRenderTexture->Create();
    if (c.BackgroundParticleCamera) {
        c.BackgroundParticleCamera->SetTargetTexture(m_BackgroundRenderTexture);
        c.BackgroundParticleCamera->Render();
    }
    if (c.BackgroundParticlesRawImage) c.BackgroundParticlesRawImage->SetTexture(m_BackgroundRenderTexture);
    for (const auto& particles : c.CircleParticles)
        if (particles) particles->Play();
    if (c.ParticlesContainer && c.ParticleMaskContainer)
        c.ParticlesContainer->SetParent(c.ParticleMaskContainer, false);

    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(TRACK_OPEN);
}

// Starts the background and close button one ScreenHeight above their layout positions and drops
// them into place. With a resting y of 40 and a height of 1000, a rect jumps to 1040 and moves
// back to 40.
void SweepsPromptController::PlayIn() {
    const auto& c = *m_Content;
    for (const auto& rect : {c.Background, c.Close}) {
        // A running move is stopped before the position is read, so the resting place can't shift
        // between reading it and using it.
        Tweens::Kill(rect);
        const auto at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y + ScreenHeight});
        Engine::Tweening::MoveAnchoredY(rect, at.y, SLIDE_SECONDS)->SetEase(Ease::OutBack);
    }
    AbstractPromptController::PlayIn();
}

// Holds back the base class's completion until the pop sequence has ended. Without content there
// is nothing to animate, so completion passes on at once.
void SweepsPromptController::PlayInComplete() {
    if (!m_Content) {
        AbstractPromptController::PlayInComplete();
        return;
    }
    auto pop = Tweens::NewSequence();
    const auto& elements = m_Content->Elements;
    // The delay comes from the index, so elements overlap: with three of them the pops start at 0,
    // 0.05 and 0.1 seconds and the last ends at 0.6. A null entry is skipped but its slot still
    // counts in the timing.
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i])
            pop->Insert(static_cast<float>(i) * POP_STAGGER_SECONDS,
                        Engine::Tweening::Scale(elements[i], 1.0f, POP_SECONDS)->SetEase(Ease::OutBack));
    // The content is checked again because DisposeSelf may have dropped it between the start of
    // the sequence and its end.
    pop->OnComplete(Engine::Bound(this, [this] {
        if (m_Content) m_Content->RisingBalloonAnimation();
        AbstractPromptController::PlayInComplete();
    }));
}

void SweepsPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // A second call returns here, so one click can't run the close handler twice.
    if (!m_Content || m_Listening) return;
    m_Listening = true;
    m_Content->CloseButton->OnClick.Add(this, &SweepsPromptController::HandleCloseButton);
}

// The listener comes off before the prompt is cleared, so further taps during the exit have no
// effect.
void SweepsPromptController::HandleCloseButton() {
    RemoveListeners();
    ClearSelf();
}

// Sends both rects to y = -ScreenHeight, so what came in from above leaves downwards. The target
// is absolute, not an offset from where each rect rests.
void SweepsPromptController::PlayOut() {
    if (m_Content) {
        for (const auto& rect : {m_Content->Background, m_Content->Close}) {
            // Stops an entrance slide that is still running, which would otherwise pull the rect
            // against the exit.
            Tweens::Kill(rect);
            Engine::Tweening::MoveAnchoredY(rect, -ScreenHeight, SLIDE_SECONDS)->SetEase(Ease::InBack);
        }
    }
    AbstractPromptController::PlayOut();
}

// Handles the notice that a keno live drawing is about to start and leaves other messages to the
// base class. The callback given to the notice clears this prompt, and true marks the message as
// handled.
bool SweepsPromptController::ReceiveMessage(const std::string& message, const Mediator::MessageData& data) {
    if (message != Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY)
        return AbstractPromptController::ReceiveMessage(message, data);
    KenoPreDrawNotice::Send(*this, data, Engine::Bound(this, [this] { ClearSelf(); }));
    return true;
}

void SweepsPromptController::HandleKenoLiveDraw() {
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    if (!mediator) return;
    auto notice = Make<Data::KenoLiveDrawNotificationVO>();
    notice->Redirect = true;
    notice->Dismiss = true;
    notice->RedirectCallback = Engine::Bound(this, [this] { ClearSelf(); });
    SendMessage(*mediator, Data::MediatorConstants::SHOW_KENO_LIVE_DRAW_NOTIFICATION,
                Mediator::MessageData(notice));
}

// May be called repeatedly: HandleCloseButton calls it and DisposeSelf calls it again, and the
// flag makes the second call do nothing.
void SweepsPromptController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    m_Content->CloseButton->OnClick.Remove(this, &SweepsPromptController::HandleCloseButton);
}

// Listeners and tweens go first because both are reached through m_Content, which is reset further
// down.
void SweepsPromptController::DisposeSelf() {
    RemoveListeners();
    if (m_Content) {
        if (m_Content->Background) Tweens::Kill(m_Content->Background);
        if (m_Content->Close) Tweens::Kill(m_Content->Close);
        for (const auto& element : m_Content->Elements)
            if (element) Tweens::Kill(element);
    }
    // Moving the command out empties the member first, so HandleEntriesFetched finds null if
    // disposing the command raises its completion.
    if (auto fetch = std::move(m_GetKenoWeeklyEntriesCommand)) {
        fetch->OnComplete().Remove(this, &SweepsPromptController::HandleEntriesFetched);
        fetch->Dispose();
    }
    m_WeeklyEntriesData.reset();
    if (auto target = std::move(m_BackgroundRenderTexture)) target->Release();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
