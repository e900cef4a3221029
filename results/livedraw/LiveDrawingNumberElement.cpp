/*
 * Drives one number cell, from hidden to lit to gone. Init places the cell under its parent and
 * leaves both the number and the lit background transparent, so nothing shows until ShowNumber and
 * ShowSelected raise their alpha. Punch is the shared scale effect behind PlayIn and DOSelect, and
 * PlayOut shrinks the same container to nothing. The tweens are tagged with one TWEEN_ID that is
 * the same for every cell, not one per instance.
 */
#include "results/livedraw/LiveDrawingNumberElement.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<LiveDrawingNumberElement>("Vexlo.Lotto.UI.LiveDrawingNumberElement");
// The lit background starts this far up and to the right of its place.
constexpr float SELECTED_DROP = 125;
}  // namespace

void LiveDrawingNumberElement::DescribeFields(Engine::FieldTable<LiveDrawingNumberElement>& f) {
    f.Field("NumberContainer", &LiveDrawingNumberElement::NumberContainer);
    f.Field("SelectedBG", &LiveDrawingNumberElement::SelectedBG);
    f.Field("NumberLbl", &LiveDrawingNumberElement::NumberLbl);
}

// The local transform is reset after SetParent, so the cell sits at its parent's origin at scale 1
// whatever it had before.
void LiveDrawingNumberElement::Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number) {
    auto t = transform();
    t->SetParent(parent);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (SelectedBG) {
        auto color = SelectedBG->color();
        color.a = 0;
        SelectedBG->SetColor(color);
    }
    m_Number = number;
    if (NumberLbl) {
        // Pads to two digits: 7 reads "07" and 42 stays "42".
        NumberLbl->SetText(fmt::format("{:02d}", number));
        NumberLbl->SetAlpha(0);
    }
}

void LiveDrawingNumberElement::ShowNumber() {
    if (NumberLbl) NumberLbl->SetAlpha(1);
}

std::shared_ptr<T::Tween> LiveDrawingNumberElement::Punch() {
    auto tween = T::PunchScale(NumberContainer, {0.2f, 0.2f, 0.2f}, 0.5f, 7, 0.5f);
    tween->SetId(TWEEN_ID);
    return tween;
}

std::shared_ptr<T::Tween> LiveDrawingNumberElement::PlayIn() {
    return Punch();
}

std::shared_ptr<T::Tween> LiveDrawingNumberElement::DOSelect() {
    return Punch();
}

// The background jumps by SELECTED_DROP, then both axes run to 0, not back to the position just
// read. From (0, 0) it starts at (125, 125) and lands on (0, 0).
void LiveDrawingNumberElement::ShowSelected() {
    if (!SelectedBG) return;
    T::Fade(SelectedBG, 1, 0.25f)->SetId(TWEEN_ID);
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(SelectedBG->transform());
    if (!rect) return;
    const auto at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x + SELECTED_DROP, at.y + SELECTED_DROP});
    T::MoveAnchoredX(rect, 0, 0.5f)->SetEase(T::Ease::Linear)->SetId(TWEEN_ID);
    // InBack first pulls away from its target, so the background rises a little before it falls,
    // while x moves evenly.
    T::MoveAnchoredY(rect, 0, 0.5f)->SetEase(T::Ease::InBack)->SetId(TWEEN_ID);
}

std::shared_ptr<T::Tween> LiveDrawingNumberElement::PlayOut() {
    auto tween = T::Scale(NumberContainer, 0.0f, 0.25f);
    tween->SetEase(T::Ease::InBack)->SetId(TWEEN_ID);
    return tween;
}

void LiveDrawingNumberElement::DisposeSelf() {
    if (NumberContainer) T::Tweens::Kill(NumberContainer);
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
