/*
 * Drives a panel with two faces: a slider and lock icon while locked, a button once open. The
 * owner fills the slider with UpdateProgressBar and picks the face with one of the two Show
 * methods; neither step triggers the other. OnBegin links the button to the panel's own OnClick,
 * and that link holds until DisposeSelf removes it.
 */
#include "lobby/tiles/InteractiveTileProgressComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/records/AppLobbyTileConstants.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<InteractiveTileProgressComponent>(
    "Vexlo.Lotto.AppLobby.InteractiveTileProgressComponent",
    [](Engine::FieldTable<InteractiveTileProgressComponent>& f) {
        f.Field("ProgressSlider", &InteractiveTileProgressComponent::ProgressSlider);
        f.Field("CopyLabel", &InteractiveTileProgressComponent::CopyLabel);
        f.Field("LockIcon", &InteractiveTileProgressComponent::LockIcon);
        f.Field("PlayNowBtn", &InteractiveTileProgressComponent::PlayNowBtn);
    });

}  // namespace

void InteractiveTileProgressComponent::OnCreate() {
    TBehaviour::OnCreate();
    TileSize = {AppLobbyTileConstants::LobbyTile_2x2_Width, AppLobbyTileConstants::LobbyTile_2x2_Height};
    // TileSize is set in any case; the size reaches the layout only when the transform is a
    // RectTransform.
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(sceneObject()->transform()))
        rect->SetSizeDelta(TileSize);
}

void InteractiveTileProgressComponent::OnBegin() {
    if (PlayNowBtn) m_PlayNowToken = PlayNowBtn->OnClick.Add(this, [this] { OnClick.Invoke(this); });
}

void InteractiveTileProgressComponent::UpdateProgressBar(int32_t currentProgress, int32_t progressMax) {
    if (!ProgressSlider) return;
    // The range goes in before the value, so a value is not set against the range of an earlier
    // call.
    ProgressSlider->SetMaxValue(static_cast<float>(progressMax));
    ProgressSlider->SetValue(static_cast<float>(currentProgress));
}

void InteractiveTileProgressComponent::ShowLocked(bool locked) {
    // Each part may be missing from a layout and is then skipped. CopyLabel is not touched, so its
    // visibility does not depend on the lock.
    if (ProgressSlider) ProgressSlider->sceneObject()->SetActive(locked);
    if (LockIcon) LockIcon->sceneObject()->SetActive(locked);
    if (PlayNowBtn) PlayNowBtn->sceneObject()->SetActive(!locked);
}

void InteractiveTileProgressComponent::ShowLockedState() {
    ShowLocked(true);
}

void InteractiveTileProgressComponent::ShowUnlockedState() {
    ShowLocked(false);
}

void InteractiveTileProgressComponent::DisposeSelf() {
    if (PlayNowBtn) PlayNowBtn->OnClick.Remove(m_PlayNowToken);
    OnClick.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
