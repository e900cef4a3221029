#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Game::PowerBall {

// What the layout gives the entry and exit animation.
struct PowerBallTransitionParts {
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> Rules;
    std::shared_ptr<Engine::UI::CanvasGroup> Background;
    static void DescribeFields(Engine::FieldTable<PowerBallTransitionParts>& fields);
};

// The board slides up from 1200 below, the rules from 500 to the right, over a background that
// fades in; out, the reverse.
class ViewPowerBallTransitionManager : public UI::BaseTransitionManager, public PowerBallTransitionParts {
public:
    static constexpr float VISUALS_DROP = 1200;
    static constexpr float RULES_SHIFT = 500;

    explicit ViewPowerBallTransitionManager(const PowerBallTransitionParts& parts)
        : PowerBallTransitionParts(parts) {}

    // Records the start positions and moves both parts off; the background goes clear.
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

    Engine::Vector2 m_VisualsStartPos, m_VisualsEndPos, m_RulesStartPos, m_RulesEndPos;
};

// The DS board's twin: the same parts and numbers.
class ViewPowerBallDSTransitionManager : public ViewPowerBallTransitionManager {
public:
    using ViewPowerBallTransitionManager::ViewPowerBallTransitionManager;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
