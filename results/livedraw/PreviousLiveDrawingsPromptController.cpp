/*
 * Runs the prompt from loading to closing. The preload fetches the drawings,
 * InitAfterPrefabLoadComplete turns them into transparent rows and switches the filters on, and
 * the listeners are attached once the panel has slid in. A filter tap flips one flag and calls
 * RefreshList, which fades all rows out before it decides which to show. A row click or the close
 * button first removes the listeners and then calls ClearSelf. RefreshList and PlayOut share
 * m_FadeSequence, so starting one cancels the other.
 */
#include "results/livedraw/PreviousLiveDrawingsPromptController.h"

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/LottoImageSwapUGUIToggle.h"
#include "games/keno/commands/GetPreviousDrawingsCommand.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoPreviousDrawingVO.h"
#include "games/keno/records/LoadPreviousKenoDrawingsSRVO.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "results/livedraw/PreviousLiveDrawingsElement.h"
#include "results/livedraw/PreviousLiveDrawingsPromptContent.h"
#include "results/livedraw/ShowKenoPreviousLiveDrawCommand.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;
using Data::CopyConstants;
using Tarsil::UGUI::LottoImageSwapUGUIToggle;

namespace {
constexpr float FADE_SECONDS = 0.25f;
// Delay between neighbouring rows: with 100 rows the last one starts 99 * 0.005 = 0.495 seconds
// after the first.
constexpr float ROW_STAGGER = 0.005f;
constexpr float ROW_PLAY_IN_STAGGER = 0.01f;

// Turns a toggle to the opposite of its state and returns the new state.
bool Invert(const std::shared_ptr<LottoImageSwapUGUIToggle>& toggle) {
    // A missing toggle counts as off, so its filter flag stays false. Otherwise the state is read
    // back from the toggle, which keeps the flag and the picture in step.
    if (!toggle) return false;
    toggle->SetToggle(!toggle->IsActive());
    return toggle->IsActive();
}
}  // namespace

PreviousLiveDrawingsPromptController::PreviousLiveDrawingsPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT, {LIBRARY, DID_I_WIN_LIBRARY}) {}

void PreviousLiveDrawingsPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of whatever the preload already holds, while the fetch is
    // appended at the end. The rows are built from the fetched list, so the fetch belongs in the
    // preload and not after it.
    preload->InsertCommand(
        0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<PreviousLiveDrawingsPromptController>()));
    m_GetPreviousDrawingsCommand = Make<Keno::Command::GetPreviousDrawingsCommand>();
    m_GetPreviousDrawingsCommand->OnComplete().Add(
        this, &PreviousLiveDrawingsPromptController::HandleDrawingsFetched);
    preload->AppendCommand(m_GetPreviousDrawingsCommand);
}

// Listens for one completion only. With no response or no list in it, m_KenoPreviousDrawingVO
// stays empty and the prompt opens without rows. The vector is copied, but its records are still
// shared with the response.
void PreviousLiveDrawingsPromptController::HandleDrawingsFetched() {
    if (!m_GetPreviousDrawingsCommand) return;
    m_GetPreviousDrawingsCommand->OnComplete().Remove(
        this, &PreviousLiveDrawingsPromptController::HandleDrawingsFetched);
    const auto& response = m_GetPreviousDrawingsCommand->ResponseVO;
    if (response && response->PreviousDrawings) m_KenoPreviousDrawingVO = *response->PreviousDrawings;
}

// Builds everything that is seen, but attaches no filter, scroll or close listener yet; that waits
// for InitAfterPlayInComplete. Without content it stops here, and the later steps check m_Content
// for that reason.
void PreviousLiveDrawingsPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<PreviousLiveDrawingsPromptContent>();
    if (!m_Content) {
        Engine::Log::Error("[PreviousLiveDrawingsPromptController] - the layout has no content");
        return;
    }
    const auto& c = *m_Content;
    ContentVisuals = c.Visuals;
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;
    if (c.Visuals) c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    // One height goes to both the viewport and the scroll rect, and the scroll rect also takes the
    // viewport's width, so the two stay the same size.
    const float h = AspectRatioUtil::GetScaledScreenHeight(FULL_HEIGHT_MAX, FULL_HEIGHT_MIN);
    if (c.ScrollViewPort) c.ScrollViewPort->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});
    if (c.ScrollRect && c.ScrollViewPort)
        if (auto list = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.ScrollRect->transform()))
            list->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});

    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (const auto& drawing : m_KenoPreviousDrawingVO) {
        auto row = assets->CreateUnmanagedComponent<PreviousLiveDrawingsElement>(ELEMENT_LAYOUT);
        if (!row) {
            Engine::Log::Error("[PreviousLiveDrawingsPromptController] - no drawing row layout");
            // Every row uses the same layout, so one failure ends the loop instead of logging
            // again for each drawing. Rows already made are kept.
            break;
        }
        row->sceneObject()->SetActive(true);
        row->Init(c.ScrollContent, drawing);
        // One handler serves all rows and finds the clicked one through the sender. These
        // listeners are lambdas, so RemoveListeners drops them with Clear and not by method.
        row->OnClick.Add(this, [this](Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs&) {
            HandleRowClick(sender);
        });
        m_PreviousLiveDrawingsElements.push_back(row);
    }
    if (c.DrawingElementCopy) c.DrawingElementCopy->sceneObject()->SetActive(false);

    // Without a locale manager the key itself is shown as the text.
    const auto copy = [](const char* key) {
        const auto& locale = AppContent::Instance()->LocaleManager;
        return locale ? locale->GetCopy(key) : std::string(key);
    };
    if (c.HeaderLbl) c.HeaderLbl->SetText(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_HEADER));
    if (c.SubHeaderLbl) c.SubHeaderLbl->SetText(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_SUB_HEADER));
    if (c.SelectLbl) c.SelectLbl->SetText(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_SELECT_DRAWING));
    if (c.PlayedBtn) c.PlayedBtn->SetLabel(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_PLAYED_BTN));
    if (c.NotPlayedBtn)
        c.NotPlayedBtn->SetLabel(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_NOT_PLAYED_BTN));
    if (c.CashDrawingsBtn)
        c.CashDrawingsBtn->SetLabel(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_CASH_DRAWINGS_BTN));
    if (c.TokenDrawingsBtn)
        c.TokenDrawingsBtn->SetLabel(copy(CopyConstants::CP_PREVIOUS_LIVE_DRAWING_TOKEN_DRAWINGS_BTN));
    // The toggles start off in the layout: all four filters start on, as the full list is shown.
    m_IsPlayedToggled = Invert(c.PlayedBtn);
    m_IsNotPlayedToggled = Invert(c.NotPlayedBtn);
    m_IsCashToggled = Invert(c.CashDrawingsBtn);
    m_IsTokenToggled = Invert(c.TokenDrawingsBtn);
    if (const auto& tracking = AppContent::Instance()->TrackingManager)
        tracking->TrackEvent(Data::TrackingConstants::KENO_PREVIOUS_LIVE_DRAWINGS);
}

// The loader is hidden first, as the panel is now ready to be seen. The background is then lifted
// by BACKGROUND_DROP and tweened back to where the layout had it: with y at 0 it starts at 900 and
// settles at 0.
void PreviousLiveDrawingsPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    if (m_Content && m_Content->Background) {
        const auto& background = m_Content->Background;
        const auto at = background->anchoredPosition();
        background->SetAnchoredPosition({at.x, at.y + BACKGROUND_DROP});
        T::Tweens::Kill(background);
        // PlayInComplete is called from the end of this tween, so the play in counts as done only
        // when the panel has landed.
        T::MoveAnchoredY(background, at.y, 0.5f)
            ->SetEase(T::Ease::OutBack)
            ->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
    }
    AbstractPromptController::PlayIn();
}

void PreviousLiveDrawingsPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // m_Listening keeps a second call from adding every handler twice, which would flip a filter
    // on and straight off again with one tap.
    if (!m_Content || m_Listening) return;
    // Rows appear from the top down: row 0 at once, row 20 after 20 * 0.01 = 0.2 seconds.
    for (size_t i = 0; i < m_PreviousLiveDrawingsElements.size(); ++i)
        m_PreviousLiveDrawingsElements[i]->PlayIn()->SetDelay(ROW_PLAY_IN_STAGGER * static_cast<float>(i));
    m_Listening = true;
    const auto& c = *m_Content;
    if (c.PlayedBtn) c.PlayedBtn->OnClick.Add(this, &PreviousLiveDrawingsPromptController::HandlePlayed);
    if (c.NotPlayedBtn)
        c.NotPlayedBtn->OnClick.Add(this, &PreviousLiveDrawingsPromptController::HandleNotPlayed);
    if (c.CashDrawingsBtn)
        c.CashDrawingsBtn->OnClick.Add(this, &PreviousLiveDrawingsPromptController::HandleCash);
    if (c.TokenDrawingsBtn)
        c.TokenDrawingsBtn->OnClick.Add(this, &PreviousLiveDrawingsPromptController::HandleToken);
    if (c.CloseBtn) c.CloseBtn->OnClick.Add(this, &PreviousLiveDrawingsPromptController::HandleClose);
    // This listener is a lambda, so its token is kept as the means to remove it later.
    if (c.ScrollRect) m_ScrollToken = c.ScrollRect->onValueChanged.Add(this, [this] { HandleScroll(); });
    // Called once by hand so that the chevron is right before the first scroll.
    HandleScroll();
}

// The chevron shows while the normalized position is above 0 and fades out at 0. A value within
// 0.05 of its target is left alone: 0.97 with target 1 does nothing, while 0.5 starts a new fade
// from there. This keeps a stream of scroll events from restarting a finished fade.
void PreviousLiveDrawingsPromptController::HandleScroll() {
    if (!m_Content || !m_Content->Chevron || !m_Content->ScrollRect) return;
    const auto& chevron = m_Content->Chevron;
    const float target = m_Content->ScrollRect->verticalNormalizedPosition() > 0 ? 1.0f : 0.0f;
    if (std::abs(chevron->alpha() - target) <= 0.05f) return;
    T::Tweens::Kill(chevron);
    T::Fade(chevron, target, FADE_SECONDS);
}

// Turns the clicked row into a live draw record and hands that one record to both the keno
// mediator, if there is one, and the command that loads the drawing. A sender that is not a row,
// or a row already disposed, is ignored.
void PreviousLiveDrawingsPromptController::HandleRowClick(Engine::Object* sender) {
    auto* row = dynamic_cast<PreviousLiveDrawingsElement*>(sender);
    if (!row || !row->DataVO()) return;
    const auto& drawing = *row->DataVO();
    auto record = Make<Data::KenoLiveDrawVO>(drawing.DrawDate, false, drawing.WasCashDrawing);
    auto app = AppContent::Instance();
    if (const auto& bus = app->KenoPathMediator())
        SendMessage(*bus, Data::MediatorConstants::SHOW_KENO_LIVE_DRAW_VIEW, Mediator::MessageData(record));
    Make<Command::ShowKenoPreviousLiveDrawCommand>(record)->Execute();
    if (const auto& tracking = app->TrackingManager) {
        auto parameters = Make<Common::Tracking::TrackingParams>();
        (*parameters)["Option"] = std::string();
        tracking->TrackEvent(Data::TrackingConstants::KENO_LIVEDRAW_POPUP_SELECT, parameters,
                             Data::TrackingConstants::SDK_LOTTO_SET);
    }
    // Listeners go before ClearSelf, so another tap while the prompt is leaving can't open a
    // second drawing.
    RemoveListeners();
    ClearSelf();
}

// The last filter of a pair can't be turned off, since that would hide every row. With Played on
// and Not played off, a tap on Played returns at once; with both on, it turns Played off. The
// other three handlers follow the same rule for their pair. m_Content needs no check, as the
// handlers are removed before it is released.
void PreviousLiveDrawingsPromptController::HandlePlayed() {
    if (m_IsPlayedToggled && !m_IsNotPlayedToggled) return;
    m_IsPlayedToggled = Invert(m_Content->PlayedBtn);
    RefreshList();
}

void PreviousLiveDrawingsPromptController::HandleNotPlayed() {
    if (m_IsNotPlayedToggled && !m_IsPlayedToggled) return;
    m_IsNotPlayedToggled = Invert(m_Content->NotPlayedBtn);
    RefreshList();
}

void PreviousLiveDrawingsPromptController::HandleCash() {
    if (m_IsCashToggled && !m_IsTokenToggled) return;
    m_IsCashToggled = Invert(m_Content->CashDrawingsBtn);
    RefreshList();
}

void PreviousLiveDrawingsPromptController::HandleToken() {
    if (m_IsTokenToggled && !m_IsCashToggled) return;
    m_IsTokenToggled = Invert(m_Content->TokenDrawingsBtn);
    RefreshList();
}

// Fades all rows out from the bottom up, then applies the filters while nothing is visible. With
// 10 rows, row 9 starts at 0 and row 0 at 9 * 0.005 = 0.045 seconds. A new tap during the fade
// kills the sequence and starts over, and the flags are read only at the end, so the latest choice
// counts.
void PreviousLiveDrawingsPromptController::RefreshList() {
    if (m_FadeSequence) m_FadeSequence->Kill();
    m_FadeSequence = T::Tweens::NewSequence();
    const size_t n = m_PreviousLiveDrawingsElements.size();
    for (size_t k = 0; k < n; ++k)
        m_FadeSequence->Insert(ROW_STAGGER * static_cast<float>(k),
                               m_PreviousLiveDrawingsElements[n - 1 - k]->PlayOut());
    m_FadeSequence->OnComplete(Engine::Bound(this, [this] {
        m_FadeSequence.reset();
        for (size_t i = 0; i < m_PreviousLiveDrawingsElements.size(); ++i) {
            const auto& row = m_PreviousLiveDrawingsElements[i];
            const auto& d = *row->DataVO();
            // A row must pass both pairs. With Played, Not played and Cash on but Token off, a
            // played cash drawing is shown and a played token drawing is hidden.
            const bool shown =
                ((m_IsPlayedToggled && d.WasPlayed) || (m_IsNotPlayedToggled && !d.WasPlayed)) &&
                ((m_IsCashToggled && d.WasCashDrawing) || (m_IsTokenToggled && !d.WasCashDrawing));
            row->sceneObject()->SetActive(shown);
            // The delay uses the row's place in the full list, hidden rows included: if only rows
            // 0 and 40 are shown, row 40 still waits 0.2 seconds.
            row->PlayIn()->SetDelay(ROW_STAGGER * static_cast<float>(i));
        }
    }));
}

void PreviousLiveDrawingsPromptController::HandleClose() {
    RemoveListeners();
    ClearSelf();
}

// Killing the running sequence also stops a pending filter refresh from bringing rows back while
// the prompt closes. The rows fade first, and the panel moves only when the last one is done.
void PreviousLiveDrawingsPromptController::PlayOut() {
    if (m_FadeSequence) m_FadeSequence->Kill();
    m_FadeSequence = T::Tweens::NewSequence();
    const size_t n = m_PreviousLiveDrawingsElements.size();
    for (size_t k = 0; k < n; ++k)
        m_FadeSequence->Insert(ROW_STAGGER * static_cast<float>(k),
                               m_PreviousLiveDrawingsElements[n - 1 - k]->PlayOut());
    m_FadeSequence->OnComplete(Engine::Bound(this, [this] {
        m_FadeSequence.reset();
        if (m_Content && m_Content->Background) {
            // Ends a slide in that may still be running, so that two tweens don't pull on the same
            // y.
            T::Tweens::Kill(m_Content->Background);
            T::MoveAnchoredY(m_Content->Background, -BACKGROUND_DROP, 0.5f)->SetEase(T::Ease::InBack);
        }
        // The base play out starts together with the background's slide, not after it.
        AbstractPromptController::PlayOut();
    }));
}

void PreviousLiveDrawingsPromptController::PlayOutComplete() {
    AbstractPromptController::PlayOutComplete();
}

// Only the notice that a keno live draw is about to start is handled here; other messages go to
// the base class. ClearSelf is passed along as a callback and is not called directly.
bool PreviousLiveDrawingsPromptController::ReceiveMessage(const std::string& message,
                                                          const Mediator::MessageData& data) {
    Engine::Log::Info("ReceiveMessage: " + message + ", " +
                      std::to_string(KenoPreDrawNotice::CardsPlayed(data)));
    if (message != Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY)
        return AbstractPromptController::ReceiveMessage(message, data);
    KenoPreDrawNotice::Send(*this, data, Engine::Bound(this, [this] { ClearSelf(); }));
    return true;
}

void PreviousLiveDrawingsPromptController::RemoveListeners() {
    // Row clicks are attached before m_Listening is set, so they are cleared ahead of the check
    // below. Otherwise a prompt disposed before its play in ended would keep them.
    for (const auto& row : m_PreviousLiveDrawingsElements)
        if (row) row->OnClick.Clear();
    // A close is followed by disposal, which calls this again; the second call stops here.
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    const auto& c = *m_Content;
    if (c.PlayedBtn) c.PlayedBtn->OnClick.Remove(this, &PreviousLiveDrawingsPromptController::HandlePlayed);
    if (c.NotPlayedBtn)
        c.NotPlayedBtn->OnClick.Remove(this, &PreviousLiveDrawingsPromptController::HandleNotPlayed);
    if (c.CashDrawingsBtn)
        c.CashDrawingsBtn->OnClick.Remove(this, &PreviousLiveDrawingsPromptController::HandleCash);
    if (c.TokenDrawingsBtn)
        c.TokenDrawingsBtn->OnClick.Remove(this, &PreviousLiveDrawingsPromptController::HandleToken);
    if (c.CloseBtn) c.CloseBtn->OnClick.Remove(this, &PreviousLiveDrawingsPromptController::HandleClose);
    if (c.ScrollRect) c.ScrollRect->onValueChanged.Remove(m_ScrollToken);
    m_ScrollToken = 0;
}

void PreviousLiveDrawingsPromptController::DisposeSelf() {
    // Has to come before m_Content is released, as the buttons are reached through it.
    RemoveListeners();
    if (m_FadeSequence) m_FadeSequence->Kill();
    m_FadeSequence.reset();
    if (m_Content && m_Content->Background) T::Tweens::Kill(m_Content->Background);
    if (m_Content && m_Content->Chevron) T::Tweens::Kill(m_Content->Chevron);
    // Moving the pointer out empties the member first, so HandleDrawingsFetched would return at
    // once if it were called while the fetch is being disposed.
    if (auto fetch = std::move(m_GetPreviousDrawingsCommand)) {
        fetch->OnComplete().Remove(this, &PreviousLiveDrawingsPromptController::HandleDrawingsFetched);
        fetch->Dispose();
    }
    m_KenoPreviousDrawingVO.clear();
    m_PreviousLiveDrawingsElements.clear();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
