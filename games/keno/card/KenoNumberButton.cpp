/*
 * Places a number in the pick grid, toggles its selection and animates it. Init leaves the label
 * and background disabled, and the first PunchScale makes the label visible. Every selection
 * change goes through UpdateState, which keeps flag, colours and background in step.
 */
#include "games/keno/card/KenoNumberButton.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Keno {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<KenoNumberButton>(
    "Vexlo.Keno.KenoNumberButton", [](Engine::FieldTable<KenoNumberButton>& f) {
        f.Field("Content", &KenoNumberButton::Content);
        f.Field("NumberLbl", &KenoNumberButton::NumberLbl);
        f.Field("BG", &KenoNumberButton::BG);
    });
}  // namespace

void KenoNumberButton::Init(const std::shared_ptr<Engine::Transform>& parent, Engine::Color numberFontColor,
                            int32_t numberValue) {
    auto self = transform();
    self->SetParent(parent, false);
    self->SetLocalScale({1, 1, 1});
    self->SetLocalPosition({0, 0, 0});
    self->SetLocalEulerAngles({0, 0, 0});
    m_Number = numberValue;
    m_SelectedFontColor = numberFontColor;
    if (NumberLbl) {
        // The layout's own colour is read before any selection recolours the label, so that
        // UpdateState can restore it.
        m_NormalFontColor = NumberLbl->color();
        NumberLbl->SetText(fmt::format("{:02}", numberValue));
        NumberLbl->SetEnabled(false);
    }
    if (BG) BG->SetEnabled(false);
}

void KenoNumberButton::UpdateState() {
    m_IsSelected = !m_IsSelected;
    if (NumberLbl) NumberLbl->SetColor(m_IsSelected ? m_SelectedFontColor : m_NormalFontColor);
    if (BG) BG->SetEnabled(m_IsSelected);
    PunchScale();
}

void KenoNumberButton::PunchScale() {
    if (NumberLbl && !NumberLbl->enabled()) NumberLbl->SetEnabled(true);
    if (!Content) return;
    // Full size is restored first, because an interrupted punch or an earlier Clear may have left
    // another scale, down to 0.
    Content->SetLocalScale({1, 1, 1});
    Engine::Tweening::Tweens::Kill(Content);
    Engine::Tweening::PunchScale(Content, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO,
                                 PUNCH_ELASTICITY);
}

// Changes only the scale: the selection stays as it was, and the next PunchScale brings the number
// back.
void KenoNumberButton::Clear() {
    if (!Content) return;
    Engine::Tweening::Tweens::Kill(Content);
    Engine::Tweening::Scale(Content, 0.0f, CLEAR_SECONDS)->SetEase(Engine::Tweening::Ease::InBack);
}

// Goes through UpdateState, so a deselected number also punches.
void KenoNumberButton::Deselect() {
    if (m_IsSelected) UpdateState();
}

void KenoNumberButton::DisposeSelf() {
    // Stops a punch or shrink still running on Content before the button goes.
    if (Content) Engine::Tweening::Tweens::Kill(Content);
    OnClick.Clear();
    UGUIInteractiveObject::DisposeSelf();
}

}  // namespace Vexlo::Keno
