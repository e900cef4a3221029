#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The countdown screen's entrance and exit: the background fades, header and footer slide in from
// above and below, the timer and the keep-playing box from the sides, the OR badge pops, and the
// drawing kind's elements and the cards rise. Each play kills the running sequence.
class ViewPreLiveDrawingTransitionManager : public BaseTransitionManager {
public:
    static constexpr float HEADER_HEIGHT = 300;
    static constexpr float FOOTER_HEIGHT = 150;
    static constexpr float ELEMENT_HEIGHT = 400;
    static constexpr float OFF_SCREEN_POS = 1500;

    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::RectTransform> Visuals, HeaderVisuals, FooterVisuals, TimerContainer,
        ORContainer, KeepPlayingContainer;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> CardElements, TokenElements, CashElements;

    void Init(bool isCash);
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

protected:
    void DisposeSelf() override;

private:
    Engine::Vector2 m_HeaderStartPos, m_HeaderEndPos, m_FooterStartPos, m_FooterEndPos, m_TimerStartPos,
        m_TimerEndPos, m_KeepPlayingStartPos, m_KeepPlayingEndPos;
    std::vector<Engine::Vector2> m_CardStartPos, m_CardEndPos, m_ActiveElementStartPos, m_ActiveElementEndPos;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> m_ActiveElements;
};

}  // namespace Vexlo::Lotto::UI
