/*
 * Shows a menu row whose drop-down and arrow follow the record's selection. New data goes through
 * UpdateData, which sets the drop-down height at once, while a later change of selection arrives
 * in HandleOnPropertyChanged and animates it. Both paths meet in UpdateArrow and UpdateChildren,
 * which read the open state from the record and keep no copy of it.
 */
#include "shell/appmenu/ClickableArrowAppMenuCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/BindingEventArgs.h"
#include "shell/appmenu/AppMenuItemVO.h"

namespace Vexlo::Lotto::AppMenu {

using Engine::Tweening::Ease;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ClickableArrowAppMenuCell>(
    "Vexlo.Lotto.AppMenu.ClickableArrowAppMenuCell");
}

void ClickableArrowAppMenuCell::DescribeFields(Engine::FieldTable<ClickableArrowAppMenuCell>& f) {
    f.Field("m_ChildContainer", &ClickableArrowAppMenuCell::m_ChildContainer);
    f.Field("m_ChildMask", &ClickableArrowAppMenuCell::m_ChildMask);
    f.Field("m_Background", &ClickableArrowAppMenuCell::m_Background);
    f.Field("m_LabelTxt", &ClickableArrowAppMenuCell::m_LabelTxt);
    f.Field("m_Arrow", &ClickableArrowAppMenuCell::m_Arrow);
    f.Field("m_Divider", &ClickableArrowAppMenuCell::m_Divider);
}

void ClickableArrowAppMenuCell::OnCreate() {
    AbstractAppMenuCell::OnCreate();
    m_OriginalFontSize = m_LabelTxt ? m_LabelTxt->fontSize() : 0.0f;
}

void ClickableArrowAppMenuCell::OnPointerClick(Engine::UI::PointerEventData&) {
    Click();
}

void ClickableArrowAppMenuCell::HandleOnPropertyChanged(Engine::Object*,
                                                        const Tarsil::Data::BindingEventArgs& e) {
    // Other property changes are ignored here; the label text and divider are written only by
    // UpdateData.
    if (e.PropertyName() != AppMenuItemVO::IS_SELECTED) return;
    UpdateArrow();
    UpdateChildren(true);
}

void ClickableArrowAppMenuCell::UpdateData() {
    UpdateScale();
    if (m_LabelTxt) m_LabelTxt->SetText(m_Data->Label);
    UpdateArrow();
    if (Engine::IsAlive(m_Divider)) m_Divider->SetActive(m_Data->ShowDivider);
    UpdateChildren(false);
}

void ClickableArrowAppMenuCell::UpdateScale() {
    AbstractAppMenuCell::UpdateScale();
    if (m_LabelTxt) m_LabelTxt->SetFontSize(m_OriginalFontSize * m_Data->Scale);
}

// Killing the arrow's tweens first keeps an earlier turn from pulling against the new one. Fresh
// data goes through this tween as well, although the drop-down then jumps.
void ClickableArrowAppMenuCell::UpdateArrow() {
    if (!m_Arrow) return;
    Engine::Tweening::Tweens::Kill(m_Arrow);
    const float z = m_Data->IsSelected() ? OPEN_ARROW_Z : 0.0f;
    Engine::Tweening::RotateLocal(m_Arrow, {0, 0, z}, m_TweenTime)->SetEase(Ease::OutExpo);
}

void ClickableArrowAppMenuCell::UpdateChildren(bool animate) {
    if (!m_ChildMask || !m_ChildContainer) return;
    // Children 300 high, a row minimum of 100 and a scale of 1.5 give a mask height of 300 and a
    // layout minimum of 450 when open; when closed these are 0 and 150.
    const float h = m_Data->IsSelected() ? m_ChildContainer->rect().height : 0.0f;
    // The row keeps its scaled height under the drop-down.
    const float target = h + m_OriginalMinHeight * m_Data->Scale;
    const float maskWidth = m_ChildMask->sizeDelta().x;
    if (!animate) {
        m_ChildMask->SetSizeDelta({maskWidth, h});
        if (m_LayoutElement) m_LayoutElement->SetMinHeight(target);
        return;
    }
    // A new open or close starts from where the running one has got to.
    if (auto running = std::move(m_ChildSequence)) running->Kill(false);
    m_ChildSequence = Engine::Tweening::Tweens::NewSequence();
    // Both tweens start at time 0 with the same length and ease, so the mask and the row's minimum
    // height change together.
    m_ChildSequence->Insert(
        0, Engine::Tweening::ResizeDelta(m_ChildMask, {maskWidth, h}, m_TweenTime)->SetEase(Ease::OutExpo));
    if (m_LayoutElement) {
        auto element = m_LayoutElement;
        // The lambdas hold their own copy of the pointer and never touch the cell.
        auto resize = Engine::Tweening::Tweens::To<float>([element] { return element->minHeight(); },
                                                          [element](float v) { element->SetMinHeight(v); },
                                                          target, m_TweenTime);
        resize->SetTarget(element);
        m_ChildSequence->Insert(0, resize->SetEase(Ease::OutExpo));
    }
}

// Both animations are stopped before the base class disposes itself, so that neither goes on
// driving the cell's parts afterwards.
void ClickableArrowAppMenuCell::DisposeSelf() {
    if (auto sequence = std::move(m_ChildSequence)) sequence->Kill(false);
    if (m_Arrow) Engine::Tweening::Tweens::Kill(m_Arrow);
    AbstractAppMenuCell::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppMenu
