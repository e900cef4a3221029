/*
 * Shows an on/off state by sliding a knob and tinting two images. SetIsOn stores the state and
 * starts the tweens towards it, while OnCreate places the knob directly. Each part is optional and
 * is skipped when it is not set.
 */
#include "shell/appmenu/AppMenuToggle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::AppMenu {

namespace {
// Registers the type under its name during static initialisation, before any code asks for it by
// that name.
const bool s_Registered =
    Engine::ComponentRegistry::Register<AppMenuToggle>("Vexlo.Lotto.AppMenu.AppMenuToggle");
}

void AppMenuToggle::DescribeFields(Engine::FieldTable<AppMenuToggle>& f) {
    f.Field("Handle", &AppMenuToggle::Handle);
    f.Field("EnabledColor", &AppMenuToggle::EnabledColor);
    f.Field("DisabledColor", &AppMenuToggle::DisabledColor);
    f.Field("ToggleImg", &AppMenuToggle::ToggleImg);
    f.Field("HandleImg", &AppMenuToggle::HandleImg);
}

void AppMenuToggle::OnCreate() {
    TBehaviour::OnCreate();
    // Set without a tween, so the knob does not slide when the toggle first appears.
    if (Handle) Handle->SetAnchoredPosition({GetHandlePosition(), 0});
}

void AppMenuToggle::SetIsOn(bool value) {
    m_IsOn = value;
    // A tween left from a quick earlier toggle would go on pulling the same target towards the old
    // state.
    KillTweens();
    using Engine::Tweening::Ease;
    const Engine::Color color = m_IsOn ? EnabledColor : DisabledColor;
    if (Handle)
        Engine::Tweening::MoveAnchoredX(Handle, GetHandlePosition(), SLIDE_SECONDS)->SetEase(Ease::OutExpo);
    if (ToggleImg) Engine::Tweening::ColorTo(ToggleImg, color, SLIDE_SECONDS)->SetEase(Ease::OutExpo);
    if (HandleImg) Engine::Tweening::ColorTo(HandleImg, color, SLIDE_SECONDS)->SetEase(Ease::OutExpo);
}

void AppMenuToggle::KillTweens() {
    // The tweens take the knob and the images as their targets.
    if (Handle) Engine::Tweening::Tweens::Kill(Handle);
    if (ToggleImg) Engine::Tweening::Tweens::Kill(ToggleImg);
    if (HandleImg) Engine::Tweening::Tweens::Kill(HandleImg);
}

void AppMenuToggle::DisposeSelf() {
    // Stops the tweens while their targets are still held, before the base class tears down.
    KillTweens();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppMenu
