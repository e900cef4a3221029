/*
 * Drives one number button of a picker: a press lights its image, plays a short pulse and reports
 * the number to listeners. Init must run first, since it sets the number and hooks the click.
 * Selection has no flag of its own; the active state of SelectedImage is the record. The button
 * does not switch itself off on a second press, so its owner clears it with DeactivateSelf.
 */
#include "games/lotto/powernumber/PowerNumberPickerButton.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/LottoNumberButtonLook.h"

namespace Vexlo::Lotto::Cards {
namespace {

// The initialiser is there for its side effect, registering the component during static
// initialisation. The strings are lookup keys separate from the C++ names, so renaming a member
// does not change its key.
const bool s_Registered = Engine::ComponentRegistry::Register<PowerNumberPickerButton>(
    "Vexlo.Lotto.Cards.PowerNumberPickerButton", [](Engine::FieldTable<PowerNumberPickerButton>& f) {
        f.Field("NumberTxt", &PowerNumberPickerButton::NumberTxt);
        f.Field("SelectedImage", &PowerNumberPickerButton::SelectedImage);
        f.Field("SelectionButton", &PowerNumberPickerButton::SelectionButton);
    });

}  // namespace

using Engine::Tweening::Tweens;

// The index counts from zero and the label from one: index 0 shows 1 and index 9 shows 10. Calling
// it again clears the selection, and the Remove before Add keeps the click hooked once.
void PowerNumberPickerButton::Init(int32_t index) {
    Number = index + 1;
    if (NumberTxt) NumberTxt->SetText(std::to_string(Number));
    if (SelectedImage) SelectedImage->sceneObject()->SetActive(false);
    if (SelectionButton) {
        SelectionButton->OnClick.Remove(this, &PowerNumberPickerButton::ActivateSelf);
        SelectionButton->OnClick.Add(this, &PowerNumberPickerButton::ActivateSelf);
    }
}

void PowerNumberPickerButton::ActivateSelf() {
    if (m_AnimationLock) return;
    m_AnimationLock = true;
    if (SelectedImage) SelectedImage->sceneObject()->SetActive(true);
    const float p = LottoNumberButtonLook::PUNCH_SCALE;
    auto pulse = Tweens::NewSequence();
    for (const auto& part : {std::static_pointer_cast<Engine::Component>(NumberTxt),
                             std::static_pointer_cast<Engine::Component>(SelectedImage)}) {
        if (!part) continue;
        const auto t = part->transform();
        Tweens::Kill(t);
        // A punch swings around the scale it starts from, so a leftover scale from a killed tween
        // would become the new resting size.
        t->SetLocalScale({1, 1, 1});
        pulse->Insert(
            0, Engine::Tweening::PunchScale(t, {p, p, p}, PULSE_SECONDS, LottoNumberButtonLook::PUNCH_VIBRATO,
                                            LottoNumberButtonLook::PUNCH_ELASTICITY));
    }
    // With both parts missing the sequence has length 0; the padding still holds the lock for
    // PULSE_SECONDS.
    if (pulse->duration() < PULSE_SECONDS) pulse->AppendInterval(PULSE_SECONDS - pulse->duration());
    pulse->OnComplete(Engine::Bound(this, [this] { m_AnimationLock = false; }));
    // Raised at the press, not after the pulse, so listeners already see IsSelected as true when
    // the image exists.
    Dispatch(OnPowerNumberSelected, this, PowerNumberActionEventArgs{Number});
}

// Leaves the pulse and its lock running, so a button cleared mid-pulse ignores presses until the
// pulse ends.
void PowerNumberPickerButton::DeactivateSelf() {
    if (SelectedImage) SelectedImage->sceneObject()->SetActive(false);
}

bool PowerNumberPickerButton::IsSelected() const {
    return SelectedImage && SelectedImage->sceneObject()->activeSelf();
}

// Tweens are killed while the part pointers are still set, because the transforms are reached
// through them.
void PowerNumberPickerButton::DisposeSelf() {
    if (SelectionButton) SelectionButton->OnClick.Remove(this, &PowerNumberPickerButton::ActivateSelf);
    for (const auto& part : {std::static_pointer_cast<Engine::Component>(NumberTxt),
                             std::static_pointer_cast<Engine::Component>(SelectedImage)})
        if (part) Tweens::Kill(part->transform());
    OnPowerNumberSelected.Clear();
    NumberTxt.reset();
    SelectedImage.reset();
    SelectionButton.reset();
    UGUIInteractiveObject::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
