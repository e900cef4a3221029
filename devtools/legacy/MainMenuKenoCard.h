#pragma once

#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The front keno card of the old main menu: a light shimmers across it and its numbers pulse column
// by column, again after a random three to five seconds.
class MainMenuKenoCard : public Tarsil::Core::TBehaviour {
public:
    static constexpr float SHIMMER_FROM_X = -500.0f;
    static constexpr float SHIMMER_TO_X = 500.0f;
    static constexpr float SHIMMER_SECONDS = 0.75f;

    std::shared_ptr<Engine::UI::RectTransform> Shimmer;
    std::vector<std::shared_ptr<Engine::UI::Label>> CardNumbers;

    void OnCreate() override;
    void TriggerShimmer(float delay);

    // The number labels' rectangles grouped by the x of their place, columns left to right.
    const std::vector<std::vector<std::shared_ptr<Engine::UI::RectTransform>>>& NumberColumns() const {
        return m_NumberColumns;
    }

protected:
    void DisposeSelf() override;

private:
    std::vector<std::vector<std::shared_ptr<Engine::UI::RectTransform>>> m_NumberColumns;
    std::shared_ptr<Engine::Tweening::Sequence> m_ShimmerSequence;
};

}  // namespace Vexlo::Lotto::UI
