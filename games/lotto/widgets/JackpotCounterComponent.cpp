/*
 * Animates a jackpot label by tweening a whole-number member and writing it out as currency on
 * each update. The size and position setters act on the label's own rectangle and do nothing
 * without a label.
 */
#include "games/lotto/widgets/JackpotCounterComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<JackpotCounterComponent>(
    "Vexlo.Lotto.Cards.JackpotCounterComponent", [](Engine::FieldTable<JackpotCounterComponent>& f) {
        f.Field("m_JackpotCounter", &JackpotCounterComponent::m_JackpotCounter);
    });

}  // namespace

void JackpotCounterComponent::UpdateCounter(int32_t currentAmount) {
    // The old tween is stopped first, or two tweens would write to the same member. The member is
    // not reset, so a new count carries on from the value reached: interrupted at 400 on the way
    // to 1000, an update to 2000 counts from 400 to 2000 after a fresh delay.
    if (m_Tween) m_Tween->Kill();
    m_CountingTo = currentAmount;
    m_Tween = Engine::Tweening::Tweens::To(SharedAs<JackpotCounterComponent>(), &m_StartingCurrentAmount,
                                           currentAmount, COUNT_SECONDS)
                  ->SetDelay(COUNT_DELAY_SECONDS)
                  ->OnUpdate(Engine::Bound(this, [this] { ShowAmount(); }));
}

void JackpotCounterComponent::ShowAmount() {
    if (m_JackpotCounter) m_JackpotCounter->SetText(AppContent::FormatCurrency(m_StartingCurrentAmount));
}

void JackpotCounterComponent::ResizeJackpotCounter(Engine::Vector2 size) {
    if (!m_JackpotCounter) return;
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_JackpotCounter->transform()))
        rect->SetSizeDelta(size);
}

void JackpotCounterComponent::SetJackpotCounterPosition(Engine::Vector2 position) {
    if (!m_JackpotCounter) return;
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_JackpotCounter->transform()))
        rect->SetAnchoredPosition(position);
}

void JackpotCounterComponent::DisposeSelf() {
    // Stops the tween before the base teardown, as it writes directly into a member of this
    // object.
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
