/*
 * A number button keeps its number as label text and its look as a state that switches the
 * selected image on or off. Creation and each state change both go through UpdateState, so image
 * and state stay in step.
 */
#include "games/lotto/card/LottoNumberButton.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "games/lotto/LottoNumberButtonLook.h"

namespace Vexlo::Lotto::Cards {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<LottoNumberButton>(
    "Vexlo.Lotto.Cards.LottoNumberButton", [](Engine::FieldTable<LottoNumberButton>& f) {
        f.Field("NumberTxt", &LottoNumberButton::NumberTxt);
        f.Field("SelectedImage", &LottoNumberButton::SelectedImage);
    });

}  // namespace

void LottoNumberButton::OnCreate() {
    UGUIInteractiveObject::OnCreate();
    UpdateState();
}

void LottoNumberButton::SetCurrentState(Data::LottoNumberVO::State state) {
    m_CurrentState = state;
    UpdateState();
}

// LottoNumberButtonLook alone decides which states show the image; a layout without one is
// accepted.
void LottoNumberButton::UpdateState() {
    const bool shown = LottoNumberButtonLook::ShowsSelectedImage(m_CurrentState);
    if (SelectedImage) SelectedImage->sceneObject()->SetActive(shown);
}

// The label is the only store: after SetNumber(7) it reads "7" and this returns 7, while a missing
// or empty label gives 0.
int32_t LottoNumberButton::Number() const {
    if (!NumberTxt || NumberTxt->text().empty()) return 0;
    return std::stoi(NumberTxt->text());
}

void LottoNumberButton::SetNumber(int32_t number) {
    if (NumberTxt) NumberTxt->SetText(std::to_string(number));
}

}  // namespace Vexlo::Lotto::Cards
