#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The old login view's moves: the top elements drop in from 800 above, the bottom element rises from
// 800 below and the description fades in; the outro sends them back.
class ViewLoginTransitionManager {
public:
    static constexpr float OFFSET = 800.0f;

    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TopElements;
    std::shared_ptr<Engine::UI::RectTransform> BottomElement;
    std::shared_ptr<Engine::UI::Label> DesctiptionLbl;

    // Records the resting places, moves everything to its hidden one and hides the description.
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();

    const std::vector<Engine::Vector2>& TopElementStarPos() const { return m_TopElementStarPos; }
    const std::vector<Engine::Vector2>& TopElementEndPos() const { return m_TopElementEndPos; }
    Engine::Vector2 BottomElementStartPos() const { return m_BottomElementStartPos; }
    Engine::Vector2 BottomElementEndPos() const { return m_BottomElementEndPos; }

private:
    std::vector<Engine::Vector2> m_TopElementStarPos;
    std::vector<Engine::Vector2> m_TopElementEndPos;
    Engine::Vector2 m_BottomElementStartPos;
    Engine::Vector2 m_BottomElementEndPos;
};

}  // namespace Vexlo::Lotto::UI
