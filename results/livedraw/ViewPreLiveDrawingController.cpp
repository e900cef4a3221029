/*
 * Runs the countdown screen shown before a live drawing. Once the layout is loaded it fills the
 * labels, picks the cash or token bar, has the transition manager park the parts off screen and
 * subscribes UpdateTimer to an update handle. The buttons are connected only after the entrance
 * has finished. Leaving through the play button runs the exit animation first and then starts the
 * keno path, while close goes straight to the lobby. DisposeSelf undoes the subscriptions and
 * tweens before it lets go of the content.
 */
#include "results/livedraw/ViewPreLiveDrawingController.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/services/DateTimeUtil.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "results/livedraw/ViewPreLiveDrawingContent.h"
#include "results/livedraw/ViewPreLiveDrawingInitData.h"
#include "results/livedraw/ViewPreLiveDrawingTransitionManager.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;
using Data::CopyConstants;
using Tarsil::DelayedExecution::UpdateHandle;

namespace {

// Without a locale manager the key itself is returned, so a label shows the key rather than
// staying blank.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

// The copy's "{0}", "{1}" ... replaced by the arguments, as plain text (copy from the server is not a
// format of ours to interpret).
std::string FillSlots(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own slot
        // cannot loop forever. "Hi{0}" with "!" gives "Hi!"; a slot with no argument stays in the
        // text as it is.
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
            text.replace(at, slot.size(), args[i]);
    }
    return text;
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

ViewPreLiveDrawingController::ViewPreLiveDrawingController(
    std::shared_ptr<ViewPreLiveDrawingInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT,
                              {LIBRARY, MAIN_MENU_KENO_LIBRARY, GENERIC_ERROR_LIBRARY}),
      m_InitData(std::move(initData)) {
    // From here on m_InitData and its DrawVO are never null in this class, which lets later code
    // dereference them unchecked. KenoController may still be null and is tested at each use. A
    // default record is written into the caller's own init data object, since that is shared.
    if (!m_InitData) m_InitData = std::make_shared<ViewPreLiveDrawingInitData>(nullptr, nullptr);
    if (!m_InitData->DrawVO) m_InitData->DrawVO = Make<Data::KenoLiveDrawVO>();
}

std::string ViewPreLiveDrawingController::TimerText(float seconds) {
    // Fractions are cut off, not rounded: 125.9 becomes 125 and shows as 02:05. Whole hours are
    // dropped by the second % 60, so 3725 also shows as 02:05.
    const auto total = static_cast<int64_t>(std::trunc(static_cast<double>(seconds)));
    // The minutes and seconds parts of the span, each raised to 0 when negative.
    const int64_t minutes = std::max<int64_t>(0, (total / 60) % 60);
    // In C++ the remainder keeps the sign of the dividend, so -5 gives -5 here and is raised to 0.
    const int64_t secs = std::max<int64_t>(0, total % 60);
    return fmt::format("{:02d}:{:02d}", minutes, secs);
}

// Returns early when the layout has no content component. m_Content and m_UpdateHandle then stay
// null, which is why the other methods test for them.
void ViewPreLiveDrawingController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewPreLiveDrawingContent>();
    if (!m_Content) {
        Engine::Log::Error("[ViewPreLiveDrawingController] - the layout has no ViewPreLiveDrawingContent");
        return;
    }
    const auto& c = *m_Content;
    m_UpdateHandle = UpdateHandle::Create("ViewPreLiveDrawings");
    m_UpdateHandle->OnUpdate.Add(this, &ViewPreLiveDrawingController::UpdateTimer);

    auto app = AppContent::Instance();
    const auto& user = app->PendingLocalLoadUserData;
    // The punctuation travels with the name, so the copy must not put a comma before its slot.
    // Without a usable first name the slot receives just "!".
    const std::string name = user && user->HasActualFullName() && !user->FirstName().empty()
                                 ? ", " + user->FirstName() + "!"
                                 : "!";
    SetText(c.HeaderLbl, FillSlots(Copy(CopyConstants::CP_PRELIVE_DRAW_HEADER), {name}));
    const auto& draw = *m_InitData->DrawVO;
    const std::string drawingTime = ViewLiveDrawingContent::DisplayedDrawingTime(draw.DrawingDate);
    ViewLiveDrawingContent::NoteDisplayedDrawingTime(draw.DrawingDate);
    const int32_t cards = m_InitData->KenoController ? m_InitData->KenoController->CardIndex() : 0;
    SetText(c.SubHeaderLbl,
            FillSlots(Copy(CopyConstants::CP_PRELIVE_DRAW_SUBHEADER), {std::to_string(cards), drawingTime}));
    if (m_ContentManager) m_ContentManager->Clear(Data::UIConstants::LAYER_UGUI_HUD);
    SetText(c.TimerHeaderLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_TIMER_HEADER));
    SetText(c.TimeLeftLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_TIMER_TIME_LEFT));
    SetText(c.MinsLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_TIMER_MINS));
    SetText(c.SecsLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_TIMER_SECS));
    SetText(c.OrLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_OR));
    SetText(c.LiveCashBarLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_CASH_BAR));
    SetText(c.LiveTokenBarLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_TOKEN_BAR));
    SetText(c.DrawingTimeLbl, drawingTime);
    // The next contest's time, without the drawing time's rounding.
    const std::string next = DateTimeUtil::FormatDateString(draw.DrawingDate.AddMinutes(20), "h:mm tt", true);
    SetText(c.KeepPlayingHeaderLbl, Copy(CopyConstants::CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER));
    SetText(c.KeepPlayingHeaderTimeLbl,
            FillSlots(Copy(CopyConstants::CP_PRELIVE_DRAW_KEEP_PLAYING_HEADER_TIME), {next}));
    if (c.TokenBarLayout) c.TokenBarLayout->SetActive(!draw.IsCash);
    if (c.CashBarLayout) c.CashBarLayout->SetActive(draw.IsCash);
    // Records the laid-out positions and moves the parts off screen, so it has to come before
    // PlayIn.
    if (c.TransitionManager) c.TransitionManager->Init(draw.IsCash);
    // Puts the current time on the label at once instead of waiting for the first update.
    UpdateTimer();
}

// Runs on each update of the handle but sets the label only when the text differs, which is when
// the whole second changes. Without a keno controller the label keeps the layout's text.
void ViewPreLiveDrawingController::UpdateTimer() {
    if (!m_Content || !m_Content->TimerLbl || !m_InitData->KenoController) return;
    const std::string text = TimerText(m_InitData->KenoController->GetSecondsUntilNextDraw());
    if (m_Content->TimerLbl->text() != text) m_Content->TimerLbl->SetText(text);
}

void ViewPreLiveDrawingController::PlayIn() {
    // With nothing to animate, completion is reported directly; otherwise the screen would wait
    // for a callback that never comes.
    if (!m_Content || !m_Content->TransitionManager) return PlayInComplete();
    m_Content->TransitionManager->PlayIn()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
    if (m_Content->DrawingTimeLbl) {
        // This pulse is separate from the transition manager's sequence, so KillSequence does not
        // stop it. It is kept in m_Pulse for DisposeSelf to kill.
        m_Pulse = T::Fade(m_Content->DrawingTimeLbl, 0.5f, 0.5f);
        m_Pulse->SetEase(T::Ease::InOutQuad)->SetLoops(-1, T::LoopType::Yoyo);
    }
}

// Connecting the buttons here means that clicks during the entrance do not reach the handlers.
// m_Listening prevents a second call from adding them twice.
void ViewPreLiveDrawingController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    if (!m_Content || m_Listening) return;
    m_Listening = true;
    if (m_Content->PlayKenoBtn)
        m_Content->PlayKenoBtn->OnClick.Add(this, &ViewPreLiveDrawingController::HandlePlayKeno);
    if (m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Add(this, &ViewPreLiveDrawingController::HandleClose);
}

void ViewPreLiveDrawingController::HandlePlayKeno() {
    // Both buttons are disconnected before the exit starts, so a second click while it plays
    // cannot start the keno path again or open the lobby.
    RemoveListeners();
    if (!m_Content || !m_Content->TransitionManager) return AppContent::Instance()->StartKenoPath();
    m_Content->TransitionManager->PlayOut()->OnComplete(
        Engine::Bound(this, [] { AppContent::Instance()->StartKenoPath(); }));
}

void ViewPreLiveDrawingController::HandleClose() {
    AppContent::Instance()->ShowAppLobby();
}

void ViewPreLiveDrawingController::PlayOut() {
    if (!m_Content || !m_Content->TransitionManager) return PlayOutComplete();
    m_Content->TransitionManager->PlayOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

// The live draw notice is answered with true and goes no further; other messages are passed to the
// base class.
bool ViewPreLiveDrawingController::ReceiveMessage(const std::string& message,
                                                  const Mediator::MessageData& data) {
    Engine::Log::Info("ReceiveMessage: " + message + ", " +
                      std::to_string(KenoPreDrawNotice::CardsPlayed(data)));
    if (message == Data::MediatorConstants::NOTIFY_KENO_LIVE_DRAW_READY) return true;
    return BaseLottoUGUIController::ReceiveMessage(message, data);
}

// Can be called repeatedly, as HandlePlayKeno and later DisposeSelf do; the flag turns the second
// call into a no-op. It needs m_Content to reach the buttons.
void ViewPreLiveDrawingController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    if (m_Content->PlayKenoBtn)
        m_Content->PlayKenoBtn->OnClick.Remove(this, &ViewPreLiveDrawingController::HandlePlayKeno);
    if (m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Remove(this, &ViewPreLiveDrawingController::HandleClose);
}

void ViewPreLiveDrawingController::DisposeSelf() {
    // Has to precede m_Content.reset(), because without the content RemoveListeners returns before
    // removing anything.
    RemoveListeners();
    if (m_Pulse) m_Pulse->Kill();
    m_Pulse.reset();
    if (m_Content && m_Content->TransitionManager) m_Content->TransitionManager->KillSequence();
    // Moving the handle out leaves m_UpdateHandle null before Dispose is called, so it cannot be
    // disposed twice through this member.
    if (auto handle = std::move(m_UpdateHandle)) {
        handle->OnUpdate.Remove(this, &ViewPreLiveDrawingController::UpdateTimer);
        handle->Dispose();
    }
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
