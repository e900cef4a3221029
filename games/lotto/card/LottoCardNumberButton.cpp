/*
 * Connects a number's state to the selected image and its value to the label. The number has no
 * field of its own: it is written as label text and parsed back from there.
 */
#include "games/lotto/card/LottoCardNumberButton.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "games/lotto/LottoNumberButtonLook.h"

namespace Vexlo::Lotto::Cards {
namespace {

// Registration happens as this constant is initialised. The field names are strings, so renaming a
// member does not rename its field.
const bool s_Registered = Engine::ComponentRegistry::Register<LottoCardNumberButton>(
    "Vexlo.Lotto.Cards.LottoCardNumberButton", [](Engine::FieldTable<LottoCardNumberButton>& f) {
        f.Field("NumberTxt", &LottoCardNumberButton::NumberTxt);
        f.Field("SelectedImage", &LottoCardNumberButton::SelectedImage);
    });

}  // namespace

void LottoCardNumberButton::OnCreate() {
    UGUIInteractiveObject::OnCreate();
    // Applies the initial unpicked state, whatever visibility the image came with.
    UpdateState();
}

void LottoCardNumberButton::SetCurrentState(Data::LottoNumberVO::State state) {
    m_CurrentState = state;
    UpdateState();
}

void LottoCardNumberButton::UpdateState() {
    // Evaluated before the image is tested, so an unknown state throws even on a button without an
    // image.
    const bool shown = LottoNumberButtonLook::ShowsSelectedImage(m_CurrentState);
    if (SelectedImage) SelectedImage->sceneObject()->SetActive(shown);
}

int32_t LottoCardNumberButton::Number() const {
    if (!NumberTxt || NumberTxt->text().empty()) return 0;
    // std::stoi throws if the text does not start with a number; only empty text is turned into 0.
    return std::stoi(NumberTxt->text());
}

void LottoCardNumberButton::SetNumber(int32_t number) {
    if (NumberTxt) NumberTxt->SetText(std::to_string(number));
}

void LottoCardNumberButton::DisposeSelf() {
    NumberTxt.reset();
    SelectedImage.reset();
    UGUIInteractiveObject::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
