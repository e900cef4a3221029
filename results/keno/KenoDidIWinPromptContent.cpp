/*
 * Holds the references to the prompt's widgets and runs two small animations of its own: the fade
 * of the overlay on the time list and the slide of the info prompt. The widgets are bound by name
 * in DescribeFields and checked in AssertEditorAssignments. Scrolling the time list leads through
 * HandleTimeViewScroll to FadeTimeOverlay, which starts a fade only when the direction changes.
 * ShowInfoPrompt and HideInfoPrompt form a pair that shares the resting position, the close
 * button's listener and one tween target, and DisposeSelf stops whatever is still running.
 */
#include "results/keno/KenoDidIWinPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/SwipeArea.h"
#include "results/keno/KenoDidIWinCalendarPrompt.h"
#include "results/keno/KenoDidIWinCardElement.h"
#include "results/keno/KenoDidIWinNumberElement.h"
#include "results/keno/KenoPayTablePrompt.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
// The second template argument registers the class together with its base, BaseLottoUGUIContent.
const bool s_Registered = Engine::ComponentRegistry::Register<KenoDidIWinPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.KenoDidIWinPromptContent");
}

// Ties each name to its member, so a renamed member needs its string kept in step with whatever
// data uses that name. m_initialInfoPromptPosition is bound here too: the resting place of the
// info prompt is a described value and is not measured at run time.
void KenoDidIWinPromptContent::DescribeFields(Engine::FieldTable<KenoDidIWinPromptContent>& f) {
    using C = KenoDidIWinPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("DrawingNumbersContainer", &C::DrawingNumbersContainer);
    f.Field("KenoCardsContainer", &C::KenoCardsContainer);
    f.Field("LastDrawingNumbersContainer", &C::LastDrawingNumbersContainer);
    f.Field("LastKenoCardsContainer", &C::LastKenoCardsContainer);
    f.Field("DrawingNumbersPending", &C::DrawingNumbersPending);
    f.Field("DrawingNumbersPendingLbl", &C::DrawingNumbersPendingLbl);
    f.Field("CardsHeaderLeftPanel", &C::CardsHeaderLeftPanel);
    f.Field("CardsHeaderRightPanel", &C::CardsHeaderRightPanel);
    f.Field("ScrollRect", &C::ScrollRect);
    f.Field("Chevron", &C::Chevron);
    f.Field("TimeViewScrollRect", &C::TimeViewScrollRect);
    f.Field("TimeViewScrollOverlay", &C::TimeViewScrollOverlay);
    f.Field("SwipeArea", &C::SwipeArea);
    f.Field("DrawingHeaderLbl", &C::DrawingHeaderLbl);
    f.Field("ChooseDrawingLbl", &C::ChooseDrawingLbl);
    f.Field("YourPicksLbl", &C::YourPicksLbl);
    f.Field("AwardLbl", &C::AwardLbl);
    f.Field("PromptBlocker", &C::PromptBlocker);
    f.Field("CloseButton", &C::CloseButton);
    f.Field("PayTableBtn", &C::PayTableBtn);
    f.Field("TEMP_CashPayTableBtn", &C::TEMP_CashPayTableBtn);
    f.Field("InfoBtn", &C::InfoBtn);
    f.Field("ChooseTimeBtn", &C::ChooseTimeBtn);
    f.Field("CalendarCloseBtn", &C::CalendarCloseBtn);
    f.Field("LeftArrowBtn", &C::LeftArrowBtn);
    f.Field("RightArrowBtn", &C::RightArrowBtn);
    f.Field("KenoDidIWinNumberElementCopy", &C::KenoDidIWinNumberElementCopy);
    f.Field("KenoDidIWinCardElementCopy", &C::KenoDidIWinCardElementCopy);
    f.Field("KenoDidIWinCalendarPrompt", &C::KenoDidIWinCalendarPrompt);
    f.Field("KenoPayTablePrompt", &C::KenoPayTablePrompt);
    f.Field("InfoPromptRootGO", &C::InfoPromptRootGO);
    f.Field("InfoPromptRootRT", &C::InfoPromptRootRT);
    f.Field("InfoPromptHDRLbl", &C::InfoPromptHDRLbl);
    f.Field("InfoPromptBodyLbl", &C::InfoPromptBodyLbl);
    f.Field("InfoPromptCloseButton", &C::InfoPromptCloseButton);
    f.Field("m_initialInfoPromptPosition", &C::m_initialInfoPromptPosition);
}

// Covers the references the prompt counts on. The two card header panels, the labels
// ChooseDrawingLbl, YourPicksLbl and AwardLbl, and the info prompt's header and body labels are
// bound above but not asserted, so code that uses them should allow for null.
void KenoDidIWinPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(DrawingNumbersContainer, "DrawingNumbersContainer");
    AssertAssigned(KenoCardsContainer, "KenoCardsContainer");
    AssertAssigned(LastDrawingNumbersContainer, "LastDrawingNumbersContainer");
    AssertAssigned(LastKenoCardsContainer, "LastKenoCardsContainer");
    AssertAssigned(DrawingNumbersPending, "DrawingNumbersPending");
    AssertAssigned(DrawingNumbersPendingLbl, "DrawingNumbersPendingLbl");
    AssertAssigned(ScrollRect, "ScrollRect");
    AssertAssigned(Chevron, "Chevron");
    AssertAssigned(TimeViewScrollRect, "TimeViewScrollRect");
    AssertAssigned(TimeViewScrollOverlay, "TimeViewScrollOverlay");
    AssertAssigned(SwipeArea, "SwipeArea");
    AssertAssigned(DrawingHeaderLbl, "DrawingHeaderLbl");
    AssertAssigned(PromptBlocker, "PromptBlocker");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(PayTableBtn, "PayTableBtn");
    AssertAssigned(TEMP_CashPayTableBtn, "TEMP_CashPayTableBtn");
    AssertAssigned(InfoBtn, "InfoBtn");
    AssertAssigned(ChooseTimeBtn, "ChooseTimeBtn");
    AssertAssigned(CalendarCloseBtn, "CalendarCloseBtn");
    AssertAssigned(LeftArrowBtn, "LeftArrowBtn");
    AssertAssigned(RightArrowBtn, "RightArrowBtn");
    AssertAssigned(KenoDidIWinNumberElementCopy, "KenoDidIWinNumberElementCopy");
    AssertAssigned(KenoDidIWinCardElementCopy, "KenoDidIWinCardElementCopy");
    AssertAssigned(KenoDidIWinCalendarPrompt, "KenoDidIWinCalendarPrompt");
    AssertAssigned(KenoPayTablePrompt, "KenoPayTablePrompt");
    AssertAssigned(InfoPromptRootGO, "InfoPromptRootGO");
    AssertAssigned(InfoPromptRootRT, "InfoPromptRootRT");
    AssertAssigned(InfoPromptCloseButton, "InfoPromptCloseButton");
}

// The overlay is wanted as long as the scroll position is above 0 and fades out once it reaches 0.
void KenoDidIWinPromptContent::HandleTimeViewScroll() {
    FadeTimeOverlay(TimeViewScrollRect->verticalNormalizedPosition() > 0);
}

void KenoDidIWinPromptContent::FadeTimeOverlay(bool in) {
    // The flags record the direction of the last fade and stay set after it ends, so a stream of
    // scroll events does not restart it. Moving from 0.4 to 0.2 asks for a fade in twice and the
    // second call returns here; reaching 0 then starts the fade out.
    if (in ? m_timeOverlayIsFadingIn : m_timeOverlayIsFadingOut) return;
    m_timeOverlayIsFadingIn = in;
    m_timeOverlayIsFadingOut = !in;
    // Stops a fade still running the other way, which would otherwise work on the same overlay at
    // the same time.
    Tweens::Kill(TimeViewScrollOverlay);
    Engine::Tweening::Fade(TimeViewScrollOverlay, in ? 1.0f : 0.0f, FADE_SECONDS);
}

void KenoDidIWinPromptContent::ShowInfoPrompt() {
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // Starts one screen height below the resting place: with a resting y of 100 and a height of
    // 1920 the prompt begins at -1820 and slides up to 100. Placing it before it is activated
    // keeps it from appearing at rest first.
    InfoPromptRootRT->SetAnchoredPosition(
        {m_initialInfoPromptPosition.x, m_initialInfoPromptPosition.y - screenHeight});
    InfoPromptRootGO->SetActive(true);
    // The close button is listened to only from show to hide; the flag keeps a repeated show from
    // adding the handler twice.
    if (!m_InfoListening) {
        m_InfoListening = true;
        InfoPromptCloseButton->OnClick.Add(this, &KenoDidIWinPromptContent::HideInfoPrompt);
    }
    // A hide still under way would pull against this slide and deactivate the prompt at its end.
    Tweens::Kill(InfoPromptRootRT);
    // OutBack runs a little past the target and settles back on it.
    Engine::Tweening::MoveAnchoredY(InfoPromptRootRT, m_initialInfoPromptPosition.y, SLIDE_SECONDS)
        ->SetEase(Ease::OutBack);
}

void KenoDidIWinPromptContent::HideInfoPrompt() {
    // The listener goes before the slide starts, so another press on the way out does not restart
    // the animation.
    if (m_InfoListening)
        InfoPromptCloseButton->OnClick.Remove(this, &KenoDidIWinPromptContent::HideInfoPrompt);
    m_InfoListening = false;
    Tweens::Kill(InfoPromptRootRT);
    // The height is read afresh, so the slide matches the screen as it is now, not as it was when
    // the prompt was shown.
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    Engine::Tweening::MoveAnchoredY(InfoPromptRootRT, m_initialInfoPromptPosition.y - screenHeight,
                                    SLIDE_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [this] {
            // The object stays active until the slide has ended, or the movement would not be
            // seen. The resting position is put back only after deactivation, so the prompt does
            // not jump into view.
            InfoPromptRootGO->SetActive(false);
            InfoPromptRootRT->SetAnchoredPosition(m_initialInfoPromptPosition);
        }));
}

void KenoDidIWinPromptContent::DisposeSelf() {
    // The tweens act on widgets of this prompt, so they are stopped before the base class disposes
    // of it. The null checks allow for references that were not bound or are already gone.
    if (TimeViewScrollOverlay) Tweens::Kill(TimeViewScrollOverlay);
    if (InfoPromptRootRT) Tweens::Kill(InfoPromptRootRT);
    if (m_InfoListening && InfoPromptCloseButton)
        InfoPromptCloseButton->OnClick.Remove(this, &KenoDidIWinPromptContent::HideInfoPrompt);
    m_InfoListening = false;
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
