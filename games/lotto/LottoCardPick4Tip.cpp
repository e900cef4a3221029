/*
 * Tracks whether the tip is up and ends it by timer or by player action. Show starts the timer and
 * returns the bubble's data, Notice filters actions, and Close raises the event. A timeout only
 * resets the state, without raising the event.
 */
#include "games/lotto/LottoCardPick4Tip.h"

#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Tarsil::DelayedExecution::UpdateHandle;

CoachingBubbleInitData LottoCardPick4Tip::Show(float bottomBarY, float bottomBarHeight) {
    // A timer left from an earlier showing would otherwise end this one too soon.
    CancelTimer();
    if (!m_UpdateHandle) m_UpdateHandle = UpdateHandle::Create("LottoCardPick4Tip");
    m_IsShown = true;
    m_AutoCloseCall = m_UpdateHandle->CallLaterSeconds(AUTO_CLOSE_DELAY_SECONDS, Engine::Bound(this, [this] {
                                                           m_AutoCloseCall = 0;
                                                           m_IsShown = false;
                                                       }));
    const auto& locale = AppContent::Instance()->LocaleManager;
    const std::string key = Data::CopyConstants::CP_PICK_4_DESELECT_TIP;
    // A bar at y -500 with height 120 puts the bubble at -340. Without a locale manager the text
    // is the copy key itself.
    return {locale ? locale->GetCopy(key) : key,
            {0, bottomBarY + bottomBarHeight + BUBBLE_OFFSET_Y},
            AUTO_CLOSE_DELAY_SECONDS};
}

void LottoCardPick4Tip::Notice(CardAction action, bool submitEnabled) {
    switch (action) {
        case CardAction::Close:
        case CardAction::Clear:
        case CardAction::QuickPick:
            break;
        case CardAction::Submit:
            if (submitEnabled) break;
            return;
        default:
            return;
    }
    Close();
}

void LottoCardPick4Tip::Close() {
    if (!m_IsShown) return;
    CancelTimer();
    // Cleared before the event, so a handler that calls Close again returns at once.
    m_IsShown = false;
    OnCloseRequested.Invoke(this);
}

void LottoCardPick4Tip::CancelTimer() {
    if (m_AutoCloseCall && m_UpdateHandle) m_UpdateHandle->CancelCall(m_AutoCloseCall);
    // Zero means no call is pending.
    m_AutoCloseCall = 0;
}

// Resets the flag directly instead of calling Close, so disposal raises no close request.
void LottoCardPick4Tip::DisposeSelf() {
    CancelTimer();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    OnCloseRequested.Clear();
    m_IsShown = false;
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
