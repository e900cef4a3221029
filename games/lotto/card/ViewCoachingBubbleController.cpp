/*
 * Fills a speech bubble with its text and position and closes it through ClearSelf, either on its
 * close button or when a timer runs out.
 */
#include "games/lotto/card/ViewCoachingBubbleController.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "framework/core/UpdateHandle.h"
#include "games/lotto/card/ViewCoachingBubbleContent.h"
#include "games/lotto/card/ViewLottoCardDSController.h"

namespace Vexlo::Lotto::Cards {

ViewCoachingBubbleController::ViewCoachingBubbleController(CoachingBubbleInitData initData)
    : BaseLottoUGUIController("UGUI MODAL", LAYOUT, {ViewLottoCardDSController::LIBRARY}),
      m_InitData(std::move(initData)),
      m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE_NAME)) {}

void ViewCoachingBubbleController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewCoachingBubbleContent>();
    m_Content->SetText(m_InitData.Text());
    m_Content->SetBubblePosition(m_InitData.Position());
    m_Content->OnClose.Add(this, &ViewCoachingBubbleController::HandleContentClose);
}

void ViewCoachingBubbleController::HandleContentClose() {
    ClearSelf();
}

void ViewCoachingBubbleController::PlayIn() {
    // With no content there is no bubble to scale, so the base play-in runs instead.
    if (!m_Content) {
        BaseLottoUGUIController::PlayIn();
        return;
    }
    m_Content->PlayIn()->OnComplete(Engine::Bound(this, [this] {
        // PlayInComplete comes before the timer is set. With a 0.4 second pop and a delay of 3,
        // the bubble closes itself about 3.4 seconds after the play-in began.
        PlayInComplete();
        // The delay counts from the end of the play-in.
        m_AutoCloseId =
            m_UpdateHandle->CallLaterSeconds(m_InitData.AutoCloseDelaySeconds(), Engine::Bound(this, [this] {
                                                 // This call has now run, so its id is dropped before
                                                 // ClearSelf; DisposeSelf then does not cancel by a
                                                 // used id.
                                                 m_AutoCloseId = 0;
                                                 ClearSelf();
                                             }));
    }));
}

void ViewCoachingBubbleController::PlayOut() {
    if (!m_Content) {
        BaseLottoUGUIController::PlayOut();
        return;
    }
    m_Content->PlayOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void ViewCoachingBubbleController::DisposeSelf() {
    if (m_Content) m_Content->OnClose.Remove(this, &ViewCoachingBubbleController::HandleContentClose);
    m_Content.reset();
    if (m_UpdateHandle) {
        // A bubble closed early still has its timer pending, which must not fire on a disposed
        // controller.
        m_UpdateHandle->CancelCall(m_AutoCloseId);
        m_UpdateHandle->Dispose();
    }
    m_UpdateHandle.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
