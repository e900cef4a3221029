/*
 * Fills one row from a drawing record and fades it in and out through the alpha of Content. Init
 * must come first: it stores the record that DataVO hands to click handlers and picks the active
 * or inactive cell. It leaves the row transparent, so the owner has to call PlayIn before anything
 * is seen. Disposal stops the fade, drops the click listeners and releases the record.
 */
#include "results/livedraw/PreviousLiveDrawingsElement.h"

#include "assets/services/DateTimeUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/records/KenoPreviousDrawingVO.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PreviousLiveDrawingsElement, Tarsil::UGUI::UGUIInteractiveObject>(
        "Vexlo.Lotto.UI.PreviousLiveDrawingsElement");

// Switches the whole scene object, not just the component; a field the layout left empty is
// skipped.
template <typename C>
void Show(const std::shared_ptr<C>& component, bool show) {
    if (component) component->sceneObject()->SetActive(show);
}
}  // namespace

void PreviousLiveDrawingsElement::DescribeFields(Engine::FieldTable<PreviousLiveDrawingsElement>& f) {
    f.Field("Content", &PreviousLiveDrawingsElement::Content);
    f.Field("ActiveCell", &PreviousLiveDrawingsElement::ActiveCell);
    f.Field("InactiveCell", &PreviousLiveDrawingsElement::InactiveCell);
    f.Field("CashIcon", &PreviousLiveDrawingsElement::CashIcon);
    f.Field("TimeLbl", &PreviousLiveDrawingsElement::TimeLbl);
}

void PreviousLiveDrawingsElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                       const std::shared_ptr<Data::KenoPreviousDrawingVO>& data) {
    auto t = transform();
    t->SetParent(parent);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    // A null record is replaced by a default one, so DataVO is not null from Init until
    // DisposeSelf.
    m_DataVO = data ? data : Make<Data::KenoPreviousDrawingVO>();
    const auto& d = *m_DataVO;
    // The list's own time: Eastern, no zone and none of the live drawing's rounding.
    if (TimeLbl) TimeLbl->SetText(DateTimeUtil::FormatDateString(d.DrawDate, "h:mm tt", false));
    Show(CashIcon, d.WasCashDrawing);
    Show(ActiveCell, d.WasPlayed);
    Show(InactiveCell, !d.WasPlayed);
    if (Content) Content->SetAlpha(0);
    // The button's target graphic has to be the cell that is switched on, as the other one is
    // inactive and would show no response to a press.
    if (auto button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->SetTargetGraphic(d.WasPlayed ? ActiveCell : InactiveCell);
}

std::shared_ptr<T::Tween> PreviousLiveDrawingsElement::PlayIn() {
    return T::Fade(Content, 1, FADE_SECONDS);
}

std::shared_ptr<T::Tween> PreviousLiveDrawingsElement::PlayOut() {
    return T::Fade(Content, 0, FADE_SECONDS);
}

// The fade is killed before the base class tears the row down, so no tween goes on changing
// Content.
void PreviousLiveDrawingsElement::DisposeSelf() {
    if (Content) T::Tweens::Kill(Content);
    OnClick.Clear();
    m_DataVO.reset();
    UGUIInteractiveObject::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
