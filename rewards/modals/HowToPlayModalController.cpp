/*
 * Shows the how-to-play modal with either its tournament or its casual instructions and closes it
 * from either of two buttons. After loading, the controller picks the container and hands the
 * visuals to the base class, which plays the modal in and out. The buttons are hooked when the
 * intro completes and unhooked as soon as closing starts. The two click tokens record what is
 * hooked, with 0 meaning nothing, so Unhook can be called at any stage.
 */
#include "rewards/modals/HowToPlayModalController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/util/AspectRatioUtil.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<HowToPlayModalContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.HowToPlayModalContent");
}

// The strings are the names used by the layout and have to match it, whatever the members are
// called.
void HowToPlayModalContent::DescribeFields(Engine::FieldTable<HowToPlayModalContent>& f) {
    f.Field("m_Visuals", &HowToPlayModalContent::m_Visuals);
    f.Field("m_CasualContainer", &HowToPlayModalContent::m_CasualContainer);
    f.Field("m_TournamentContainer", &HowToPlayModalContent::m_TournamentContainer);
    f.Field("m_CloseBtn", &HowToPlayModalContent::m_CloseBtn);
    f.Field("m_BackToGameBtn", &HowToPlayModalContent::m_BackToGameBtn);
}

void HowToPlayModalContent::DisposeSelf() {
    m_LocaleManager.reset();
    BaseLottoUGUIContent::DisposeSelf();
}

HowToPlayModalController::HowToPlayModalController(std::shared_ptr<HowToPlayModalInitData> initData)
    : AbstractModalController(CONTENT_GROUP, LAYOUT, {UI_LIBRARY, BG_LIBRARY}),
      m_InitData(std::move(initData)) {}

// The scale and ContentVisuals are set before the base step runs, so it already finds them in
// place.
void HowToPlayModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<HowToPlayModalContent>();
    if (m_Content) {
        if (m_Content->m_Visuals) m_Content->m_Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
        ContentVisuals = m_Content->m_Visuals;
        // Exactly one of the two containers is switched on; without init data the casual one is
        // chosen.
        const bool tournament = m_InitData && m_InitData->IsTournament;
        if (m_Content->m_TournamentContainer) m_Content->m_TournamentContainer->SetActive(tournament);
        if (m_Content->m_CasualContainer) m_Content->m_CasualContainer->SetActive(!tournament);
    }
    AbstractModalController::InitAfterPrefabLoadComplete();
}

void HowToPlayModalController::PlayIn() {
    // With no visuals to animate, the intro is completed directly, so the close buttons are still
    // hooked.
    if (!ContentVisuals) return PlayInComplete();
    AbstractModalController::PlayIn();
}

void HowToPlayModalController::PlayInComplete() {
    // Adding a handler overwrites its token, and a handler whose token is lost cannot be removed.
    // Dropping old ones first keeps one handler per button if this runs again.
    Unhook();
    if (m_Content && m_Content->m_CloseBtn)
        m_CloseToken = m_Content->m_CloseBtn->OnClick.Add(this, [this] { HandleClose(); });
    if (m_Content && m_Content->m_BackToGameBtn)
        m_BackToken = m_Content->m_BackToGameBtn->OnClick.Add(this, [this] { HandleClose(); });
    AbstractModalController::PlayInComplete();
}

// Shared by both buttons. Both are unhooked before the close begins, so a second click on either
// is ignored, and the flag is set first so that it already holds while the modal closes.
void HowToPlayModalController::HandleClose() {
    m_DidDismiss = true;
    Unhook();
    ClearSelf();
}

void HowToPlayModalController::PlayOut() {
    // Covers a close that did not come from a button; after HandleClose the tokens are 0 and this
    // changes nothing.
    Unhook();
    AbstractModalController::PlayOut();
}

void HowToPlayModalController::PlayOutComplete() {
    AbstractModalController::PlayOutComplete();
}

// A button is touched only if its token is set. Both tokens are then zeroed even when the content
// is gone, so repeated calls do nothing.
void HowToPlayModalController::Unhook() {
    if (m_Content && m_Content->m_CloseBtn && m_CloseToken)
        m_Content->m_CloseBtn->OnClick.Remove(m_CloseToken);
    if (m_Content && m_Content->m_BackToGameBtn && m_BackToken)
        m_Content->m_BackToGameBtn->OnClick.Remove(m_BackToken);
    m_CloseToken = 0;
    m_BackToken = 0;
}

void HowToPlayModalController::DisposeSelf() {
    // Unhooking and killing the tween both go through m_Content, so they come before it is
    // released. A tween left running would go on moving the visuals of a disposed modal.
    Unhook();
    if (m_Content && m_Content->m_Visuals) Engine::Tweening::Tweens::Kill(m_Content->m_Visuals);
    OnDismiss.Clear();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
