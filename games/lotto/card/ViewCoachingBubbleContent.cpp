/*
 * Scales a speech bubble in and out and turns presses of its close button into the OnClose event,
 * leaving the closing itself to whoever listens.
 */
#include "games/lotto/card/ViewCoachingBubbleContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::Cards {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCoachingBubbleContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.ViewCoachingBubbleContent");
}

using Engine::Tweening::Ease;

void ViewCoachingBubbleContent::DescribeFields(Engine::FieldTable<ViewCoachingBubbleContent>& f) {
    f.Field("m_Text", &ViewCoachingBubbleContent::m_Text);
    f.Field("m_Bubble", &ViewCoachingBubbleContent::m_Bubble);
    f.Field("m_CloseButton", &ViewCoachingBubbleContent::m_CloseButton);
}

void ViewCoachingBubbleContent::OnBegin() {
    UI::BaseLottoUGUIContent::OnBegin();
    if (m_CloseButton) {
        // Removing before adding keeps a single subscription when OnBegin runs again; with two,
        // one press would dispatch OnClose twice.
        m_CloseButton->OnClick.Remove(this, &ViewCoachingBubbleContent::HandleCloseClick);
        m_CloseButton->OnClick.Add(this, &ViewCoachingBubbleContent::HandleCloseClick);
    }
}

void ViewCoachingBubbleContent::HandleCloseClick() {
    Dispatch(OnClose, this);
}

void ViewCoachingBubbleContent::SetText(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
}

void ViewCoachingBubbleContent::SetBubblePosition(Engine::Vector2 position) {
    if (m_Bubble) m_Bubble->SetAnchoredPosition(position);
}

std::shared_ptr<Engine::Tweening::Tween> ViewCoachingBubbleContent::PlayIn() {
    // The laid-out scale has to be read before the bubble is set to zero, or the tween would have
    // zero as its target. A bubble laid out at 0.8 therefore grows from 0 to 0.8, not to 1.
    m_LaidOutScale = m_Bubble->localScale();
    m_Bubble->SetLocalScale({0, 0, 0});
    return Engine::Tweening::Scale(m_Bubble, m_LaidOutScale, POP_SECONDS)->SetEase(Ease::OutBack);
}

std::shared_ptr<Engine::Tweening::Tween> ViewCoachingBubbleContent::PlayOut() {
    return Engine::Tweening::Scale(m_Bubble, 0.0f, POP_SECONDS)->SetEase(Ease::InBack);
}

void ViewCoachingBubbleContent::DisposeSelf() {
    if (m_CloseButton) m_CloseButton->OnClick.Remove(this, &ViewCoachingBubbleContent::HandleCloseClick);
    // The scale tween is stopped before the base disposes the content, so it does not go on
    // changing a bubble that is being torn down.
    if (m_Bubble) Engine::Tweening::Tweens::Kill(m_Bubble);
    OnClose.Clear();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
