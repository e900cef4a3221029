/*
 * Keeps a wanted state, m_IsShowing, apart from the layout that displays it, so Show and Hide can
 * be called at any time. Before the layout arrives they change only the flag, and loading then
 * applies it. Afterwards both first kill the pending fade, so one request never runs into another.
 */
#include "shell/screens/ViewLottoBlockerController.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/screens/ViewLottoBlockerContent.h"

namespace Vexlo::Lotto::UI {

ViewLottoBlockerController::ViewLottoBlockerController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_BLOCKER, PREFAB_ID, {}) {}

void ViewLottoBlockerController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLottoBlockerContent>();
    if (m_IsShowing)
        Show();
    else
        DisableContent();
}

// The old fade must go first, or it would keep thinning the black and switch the object off at its
// end.
void ViewLottoBlockerController::Show() {
    m_IsShowing = true;
    if (!m_Content) return;
    DisposeTween();
    m_Content->SceneObject()->SetActive(true);
    m_Content->BlackOverlay->SetColor(Engine::Color::black());
}

void ViewLottoBlockerController::Hide() {
    m_IsShowing = false;
    if (!m_Content) return;
    DisposeTween();
    // With a configured delay of 2, the overlay stays black for 2 s, fades for 1 s and is switched
    // off 3 s after Hide.
    m_PlayOutTween = Engine::Tweening::Fade(m_Content->BlackOverlay, 0, FADE_SECONDS)
                         ->SetDelay(PostAdTransitionDelay())
                         ->OnComplete(Engine::Bound(this, [this] { DisableContent(); }));
}

void ViewLottoBlockerController::DisableContent() {
    if (m_Content) m_Content->SceneObject()->SetActive(false);
}

void ViewLottoBlockerController::DisposeTween() {
    // Moving the pointer out first leaves the member null before Kill runs; with no tween this
    // does nothing.
    if (auto tween = std::move(m_PlayOutTween)) tween->Kill(false);
}

// Falls back to 0, an immediate fade, while the app content, its data or its config is absent.
float ViewLottoBlockerController::PostAdTransitionDelay() {
    if (!AppContent::InstanceExists()) return 0;
    const auto& appData = AppContent::Instance()->AppData;
    return appData && appData->Config ? appData->Config->PostAdTransitionDelay() : 0.0f;
}

void ViewLottoBlockerController::DisposeSelf() {
    DisposeTween();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
