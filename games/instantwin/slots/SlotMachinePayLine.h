#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"

#include "engine/tween/ValueTweener.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Game::SlotMachine {

// One pay line across the reels: a chain of rotated segments with joints and a drop shadow, made
// once and then only faded in and out.
class SlotMachinePayLine : public Tarsil::Core::TBehaviour {
public:
    static constexpr char LAYOUT[] = "SlotMachinePayLine_TProc.prefab";
    static constexpr float SHADOW_OFFSET = -5;

    // Set in the pay line's layout.
    std::shared_ptr<Engine::UI::RectTransform> LineContainer;
    std::shared_ptr<Engine::UI::RectTransform> DropShadowContainer;
    std::shared_ptr<Engine::UI::CanvasGroup> LineFader;
    std::shared_ptr<Engine::UI::Image> LineCopy;
    std::shared_ptr<Engine::UI::Image> LineConnectorCopy;

    // The points are one per reel (the reel's x, the row's y) in the pay-line container's space.
    void Init(int32_t id, Engine::Color lineColor, const std::vector<Engine::Vector2>& payLineLayout,
              const std::vector<int32_t>& payLine, float reelWidth);
    std::shared_ptr<Engine::Tweening::FloatTweener> DoFade(float endValue, float duration);

    int32_t ID() const { return m_ID; }
    const std::vector<int32_t>& PayLinePoints() const { return m_PayLinePoints; }
    // The segments (the lead-in last), the joints and every piece's shadow.
    const std::vector<std::shared_ptr<Engine::UI::Image>>& ConnectedLines() const { return m_ConnectedLines; }
    const std::vector<std::shared_ptr<Engine::UI::Image>>& ConnectedLineDots() const {
        return m_ConnectedLineDots;
    }
    const std::vector<std::shared_ptr<Engine::UI::Image>>& Shadows() const { return m_Shadows; }
    Engine::Color DropShadowColor() const { return m_DropShadowColor; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::Image> Piece(const std::shared_ptr<Engine::UI::Image>& copy,
                                             Engine::Vector2 at);
    void AddDropShadow(const std::shared_ptr<Engine::UI::Image>& piece);

    int32_t m_ID = 0;
    std::vector<int32_t> m_PayLinePoints;
    Engine::Color m_LineColor;
    Engine::Color m_DropShadowColor{0, 0, 0, 0.7f};
    std::vector<std::shared_ptr<Engine::UI::Image>> m_ConnectedLines;
    std::vector<std::shared_ptr<Engine::UI::Image>> m_ConnectedLineDots;
    std::vector<std::shared_ptr<Engine::UI::Image>> m_Shadows;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
