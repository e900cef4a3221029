/*
 * Takes the overlay through play-in, play mode and play-out, with the end of the background fade
 * marking the end of the first and the last. Play mode waits for two flags, the request and the
 * finished play-in, and whichever is set second starts it. Meanwhile an update handle refreshes
 * the countdown, and a click on the button reports, unhooks and closes.
 */
#include "games/keno/hud/TimeWasterHUDController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/hud/TimeWasterHUDContent.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Keno {

using Lotto::Data::UIConstants;

TimeWasterHUDController::TimeWasterHUDController()
    : BaseLottoUGUIController(UIConstants::LAYER_UGUI_KENO_TIME_WASTER_HUD, LAYOUT, {LIBRARY}) {}

// Setup places the bar and hides the button before any move can start. The request at the end is
// only noted if play-in has not finished yet.
void TimeWasterHUDController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<TimeWasterHUDContent>();
    if (m_Content) m_Content->Setup();
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    m_UpdateHandle->OnUpdate.Add(this, [this] { UpdateCountdown(); });
    StartPlayMode();
}

void TimeWasterHUDController::PlayIn() {
    if (!m_Content) return BaseLottoUGUIController::PlayIn();
    // Completion hangs on the fade because it is the longest part: 2 s against 1.5 s for the bar.
    m_Content->BackgroundIn()->OnComplete(Engine::Bound(this, [this] { HandlePlayInComplete(); }));
    m_Content->BarInToBottom();
    if (m_ContentManager) m_ContentManager->Clear(UIConstants::LAYER_UGUI_HUD);
}

void TimeWasterHUDController::HandlePlayInComplete() {
    PlayInComplete();
    // Finishing play-in may dispose the overlay, and then there is nothing left to hook or run.
    if (IsDisposed()) return;
    // The button gets its handler only after the fade, and the flag keeps it from being added
    // twice.
    if (m_Content && m_Content->PlayNowBtn && !m_ButtonHooked) {
        m_Content->PlayNowBtn->OnClick.Add(this, &TimeWasterHUDController::HandlePlayNowClick);
        m_ButtonHooked = true;
    }
    m_IsPlayModeReady = true;
    if (m_IsPlayModeRequested) RunPlayMode();
}

void TimeWasterHUDController::StartPlayMode() {
    m_IsPlayModeRequested = true;
    if (m_IsPlayModeReady) RunPlayMode();
}

// The button starts at 0.6 s and grows for 0.4 s, so it is done at 1 s, just as the bar reaches
// the top.
void TimeWasterHUDController::RunPlayMode() {
    if (!m_Content) return;
    ++m_PlayModeRuns;
    m_Content->BarBottomToTop();
    m_Content->ButtonIn(BUTTON_DELAY_SECONDS);
}

void TimeWasterHUDController::PlayOut() {
    if (!m_Content) return BaseLottoUGUIController::PlayOut();
    m_Content->BackgroundOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
    m_Content->BarOutFromTop();
    m_Content->ButtonOut();
}

// The event goes out before Close because disposal clears its handlers. Unhooking first keeps a
// second click during play-out from reporting again.
void TimeWasterHUDController::HandlePlayNowClick() {
    Dispatch(OnPlayClicked, this);
    UnhookButton();
    Close();
}

// Can run twice, from the click and again from disposal; the flag makes the second call do
// nothing.
void TimeWasterHUDController::UnhookButton() {
    if (m_ButtonHooked && m_Content && m_Content->PlayNowBtn)
        m_Content->PlayNowBtn->OnClick.Remove(this, &TimeWasterHUDController::HandlePlayNowClick);
    m_ButtonHooked = false;
}

void TimeWasterHUDController::UpdateCountdown() {
    if (IsDisposed() || !m_Content || !m_Content->TimeLbl) return;
    const auto clock = m_Clock ? m_Clock : KenoCardSupport::AppClock();
    if (!clock) return;
    // Rounds to whole milliseconds before splitting: 125.4 s becomes 125,400 ms, which shows as
    // "02:05".
    const auto milliseconds = static_cast<int64_t>(
        std::llround(static_cast<double>(clock->GetSecondsUntilNextDrawShutdown()) * 1000.0));
    const int64_t minutes = (milliseconds / 60000) % 60;
    const int64_t seconds = (milliseconds / 1000) % 60;
    // Division truncates towards zero, so -0.5 s still shows "00:00", while from -1 s on the label
    // normally keeps its last text.
    if (minutes < 0 || seconds < 0) return;
    m_Content->TimeLbl->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

// Unhooking needs the content, so it comes before the content is released.
void TimeWasterHUDController::DisposeSelf() {
    UnhookButton();
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    OnPlayClicked.Clear();
    m_Clock.reset();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Keno
