#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
#include "framework/ui/AbstractCanvasElement.h"

namespace Engine::UI {
class Label;
}
namespace Engine::Tweening {
template <typename T>
class ValueTweener;
}

namespace Vexlo::Lotto::Cards {

// The jackpot of a lobby tile, counting up in the currency format. The count starts two seconds
// after UpdateCounter and takes two more. The amount stays a whole number all the way to the label,
// so a jackpot of any size reads exactly.
class JackpotCounterComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr float COUNT_DELAY_SECONDS = 2.0f;
    static constexpr float COUNT_SECONDS = 2.0f;

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> m_JackpotCounter;

    void UpdateCounter(int32_t currentAmount);
    void ResizeJackpotCounter(Engine::Vector2 size);
    void SetJackpotCounterPosition(Engine::Vector2 position);

    int32_t StartingCurrentAmount() const { return m_StartingCurrentAmount; }
    // The amount the count goes to (the last UpdateCounter's).
    int32_t CountingTo() const { return m_CountingTo; }

protected:
    void DisposeSelf() override;

private:
    void ShowAmount();

    int32_t m_StartingCurrentAmount = 0;
    int32_t m_CountingTo = 0;
    std::shared_ptr<Engine::Tweening::ValueTweener<int32_t>> m_Tween;
};

}  // namespace Vexlo::Lotto::Cards
