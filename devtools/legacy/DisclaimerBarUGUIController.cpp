/*
 * Slides the disclaimer strip in and out by tweening its anchored position between a rest point
 * and an exit point. Prefab loading supplies the content, label text and scale. PlayIn then
 * records both points, and PlayOut travels to the recorded exit, so it relies on an earlier
 * PlayIn. Without content, both report completion at once.
 */
#include "devtools/legacy/DisclaimerBarUGUIController.h"

#include "devtools/legacy/DisclaimerBarUGUIContent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

DisclaimerBarUGUIController::DisclaimerBarUGUIController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_DISCLAIMER, LAYOUT, {}) {}

void DisclaimerBarUGUIController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DisclaimerBarUGUIContent>();
    const auto& locale = AppContent::Instance()->LocaleManager;
    m_Content->DisclaimerLbl->SetText(locale ? locale->GetCopy("CP_IOS_DISCLAIMER") : "CP_IOS_DISCLAIMER");
    m_Content->Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
}

void DisclaimerBarUGUIController::PlayIn() {
    if (!m_Content) {
        PlayInComplete();
        return;
    }
    // Taken now, not at set-up: a play-in during a slide rests where the bar is.
    m_InitialAnchorPos = m_Content->Visuals->anchoredPosition();
    // With a rest position of (0, 40) the bar starts at (0, -60) and rises 100 units.
    m_ExitAnchorPos = m_InitialAnchorPos + EXIT_OFFSET;
    m_Content->Visuals->SetAnchoredPosition(m_ExitAnchorPos);
    Slide(m_InitialAnchorPos, true);
}

void DisclaimerBarUGUIController::PlayOut() {
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    Slide(m_ExitAnchorPos, false);
}

void DisclaimerBarUGUIController::Slide(Engine::Vector2 to, bool in) {
    // Stops a slide still under way, so two tweens do not pull the strip towards different
    // targets.
    Tweens::Kill(m_Content->Visuals);
    auto tween = Engine::Tweening::MoveAnchored(m_Content->Visuals, to, SLIDE_SECONDS);
    tween->SetEase(Ease::OutQuad);
    tween->OnComplete(Engine::Bound(this, [this, in] { in ? PlayInComplete() : PlayOutComplete(); }));
}

void DisclaimerBarUGUIController::DisposeSelf() {
    if (m_Content && m_Content->Visuals) Tweens::Kill(m_Content->Visuals);
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
