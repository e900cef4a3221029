/*
 * Fills the number cells of the results cards and registers both cell types by name, so a layout
 * can bind their fields. Both Init methods use PlaceUnder to attach the cell and reset its local
 * layout, then write the given text. The picked cell also stores its match flag and shows it
 * through the circle and the text colour.
 */
#include "games/lotto/widgets/LottoCardNumberElements.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {
namespace {

const bool s_Number = Engine::ComponentRegistry::Register<LottoCardNumberElement>(
    "Vexlo.Lotto.UI.LottoCardNumberElement", [](Engine::FieldTable<LottoCardNumberElement>& f) {
        f.Field("Number", &LottoCardNumberElement::Number);
    });
const bool s_Picked = Engine::ComponentRegistry::Register<LottoCardPickedNumberElement>(
    "Vexlo.Lotto.UI.LottoCardPickedNumberElement", [](Engine::FieldTable<LottoCardPickedNumberElement>& f) {
        f.Field("BaseColor", &LottoCardPickedNumberElement::BaseColor);
        f.Field("PickedColor", &LottoCardPickedNumberElement::PickedColor);
        f.Field("Number", &LottoCardPickedNumberElement::Number);
        f.Field("CircleImg", &LottoCardPickedNumberElement::CircleImg);
    });

}  // namespace

// A null widget is a no-op, while a null parent leaves the widget where it hangs and still resets
// its layout. The resets follow the parenting because scale and position are relative to the
// parent.
void PlaceUnder(const std::shared_ptr<Engine::Transform>& widget,
                const std::shared_ptr<Engine::Transform>& parent) {
    if (!widget) return;
    if (parent) widget->SetParent(parent, false);
    widget->SetLocalScale({1, 1, 1});
    widget->SetLocalPosition({0, 0, 0});
    // Only a RectTransform has a size delta, so a plain transform is done after the position.
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(widget)) rect->SetSizeDelta({0, 0});
}

void LottoCardNumberElement::Init(const std::string& number,
                                  const std::shared_ptr<Engine::Transform>& parent) {
    PlaceUnder(transform(), parent);
    if (Number) Number->SetText(number);
}

void LottoCardNumberElement::DisposeSelf() {
    Number.reset();
    TBehaviour::DisposeSelf();
}

void LottoCardPickedNumberElement::Init(const std::string& number,
                                        const std::shared_ptr<Engine::Transform>& parent, bool isPicked) {
    // Unlike the plain cell, no parent here skips the layout reset too, so the cell keeps its
    // present scale and position.
    if (parent) PlaceUnder(transform(), parent);
    m_IsPicked = isPicked;
    // Both states are written out, so calling Init again with false hides the circle and brings
    // BaseColor back.
    if (CircleImg) CircleImg->SetEnabled(isPicked);
    if (Number) {
        Number->SetText(number);
        Number->SetColor(isPicked ? PickedColor : BaseColor);
    }
}

void LottoCardPickedNumberElement::DisposeSelf() {
    Number.reset();
    CircleImg.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
