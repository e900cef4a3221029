/*
 * Shows one number of a card and, when that number is drawn, punches it and recolours its
 * background. Init sets the number that the card later searches by, and DOSelect starts the
 * effects.
 */
#include "results/livedraw/LiveDrawingCardNumberElement.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "results/livedraw/LiveDrawingNumberElement.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;

namespace {
// Registration happens as a side effect of initialising this constant.
const bool s_Registered = Engine::ComponentRegistry::Register<LiveDrawingCardNumberElement>(
    "Vexlo.Lotto.UI.LiveDrawingCardNumberElement");
}

void LiveDrawingCardNumberElement::DescribeFields(Engine::FieldTable<LiveDrawingCardNumberElement>& f) {
    f.Field("NumberContainer", &LiveDrawingCardNumberElement::NumberContainer);
    f.Field("SelectedBG", &LiveDrawingCardNumberElement::SelectedBG);
    f.Field("NumberLbl", &LiveDrawingCardNumberElement::NumberLbl);
    f.Field("SelectedColor", &LiveDrawingCardNumberElement::SelectedColor);
}

void LiveDrawingCardNumberElement::Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number) {
    auto t = transform();
    t->SetParent(parent);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    m_Number = number;
    // Anything below 1 counts as no number: 0 reads "X", while 7 reads "07".
    if (NumberLbl) NumberLbl->SetText(number < 1 ? std::string("X") : fmt::format("{:02d}", number));
}

std::shared_ptr<T::Tween> LiveDrawingCardNumberElement::DOSelect(float delay) {
    // The colour change lines up with the screen's sequence by its delay; only the punch goes in.
    // It carries the screen's tween id so that the screen's disposal stops it.
    if (SelectedBG)
        T::ColorTo(SelectedBG, SelectedColor, 0.25f)
            ->SetDelay(delay)
            ->SetId(LiveDrawingNumberElement::TWEEN_ID);
    // The delay is not applied to this tween, so the caller has to place it in time, for instance
    // in a sequence.
    return T::PunchScale(NumberContainer, {0.2f, 0.2f, 0.2f}, 0.5f, 7, 0.5f);
}

void LiveDrawingCardNumberElement::DisposeSelf() {
    // The punch and the colour change have different targets, so each needs its own kill; the
    // colour change may still be waiting out its delay.
    if (NumberContainer) T::Tweens::Kill(NumberContainer);
    if (SelectedBG) T::Tweens::Kill(SelectedBG);
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
