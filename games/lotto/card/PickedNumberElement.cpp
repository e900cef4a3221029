/*
 * Runs one cell in a row of picks through its life: Init empties it, ActivateCell lights it with a
 * number and a pop-in tween, Deativate unlights it and DestroyCell ends it. The number, the picked
 * flag and the state change at once, while the tween only scales the lit face. The cell holds at
 * most one sequence, which is killed before a new one starts and on disposal.
 */
#include "games/lotto/card/PickedNumberElement.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexlo::Lotto::Cards {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<PickedNumberElement>(
    "Vexlo.Lotto.Cards.PickedNumberElement", [](Engine::FieldTable<PickedNumberElement>& f) {
        f.Field("SelectedContainer", &PickedNumberElement::SelectedContainer);
        f.Field("CellNumber", &PickedNumberElement::CellNumber);
        f.Field("SelectedBG", &PickedNumberElement::SelectedBG);
    });

}  // namespace

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void PickedNumberElement::Init(const std::shared_ptr<Engine::Transform>& parent) {
    if (CellNumber) CellNumber->SetText("");
    // An ID of -1 marks a cell that has not been given a number since Init.
    ID = -1;
    IsPicked = false;
    PickedState = State::UnPicked;
    SceneObject()->SetActive(true);
    if (SelectedContainer) SelectedContainer->SetActive(false);
    transform()->SetParent(parent, false);
    transform()->SetLocalScale({1, 1, 1});
}

void PickedNumberElement::ActivateCell(int32_t id, State state, float delay) {
    IsPicked = true;
    PickedState = state;
    UpdateInfo(id);
    // Without a lit face the cell still records its number and state; only the animation is
    // skipped.
    if (!SelectedContainer) return;
    SelectedContainer->SetActive(true);
    const auto face = SelectedContainer->transform();
    // The face starts at scale 0 so that it stays invisible through the delay.
    face->SetLocalScale({0, 0, 0});
    // An earlier pop-in still running would scale the same face, so it ends before the new one is
    // built.
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Insert(0, Engine::Tweening::Scale(face, 1.0f, POP_IN_SECONDS)->SetEase(Ease::OutBack));
    m_Sequence->SetDelay(delay);
    m_Sequence->SetId(TWEEN_ID);
}

void PickedNumberElement::UpdateInfo(int32_t id) {
    if (CellNumber) CellNumber->SetText(std::to_string(id));
    ID = id;
}

void PickedNumberElement::Deativate() {
    if (SelectedContainer) SelectedContainer->SetActive(false);
    IsPicked = false;
    PickedState = State::UnPicked;
}

void PickedNumberElement::DestroyCell() {
    IsPicked = false;
    KillSequence();
    Dispose();
}

void PickedNumberElement::KillSequence() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
}

// KillSequence runs here too, for a disposal that does not come through DestroyCell; a second call
// finds no sequence and does nothing.
void PickedNumberElement::DisposeSelf() {
    KillSequence();
    SelectedContainer.reset();
    CellNumber.reset();
    SelectedBG.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
