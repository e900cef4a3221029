#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The partial-win prompt's choreography: the banked tokens and whichever layout the state left
// active rise 1600 units from below, the banked-token balls grow, and the close button fades in
// after them; out, everything sinks back. A part whose scene object is inactive takes no part.
class PartialWinPromptTransitionManager : public BaseTransitionManager {
public:
    static constexpr float DROP = 1600.0f;

    // Set from the layout.
    std::shared_ptr<Engine::UI::RectTransform> BankedTokens;
    std::shared_ptr<Engine::UI::RectTransform> BankedTokenBalls;
    std::shared_ptr<Engine::UI::RectTransform> MatchedLayout;
    std::shared_ptr<Engine::UI::RectTransform> TodayLayout;
    std::shared_ptr<Engine::UI::RectTransform> ProcessingLayout;
    std::shared_ptr<Engine::UI::RectTransform> BottomMoney;
    std::shared_ptr<Engine::UI::RectTransform> BottomRightBall;
    std::shared_ptr<Engine::UI::RectTransform> BottomLeftBall;
    std::shared_ptr<Engine::UI::Image> CloseButton;

    // Hides the close button and moves every active part to where the intro starts from.
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> ShowCloseButton();
    std::shared_ptr<Engine::Tweening::Sequence> StartOurtro();

    Engine::Vector2 BankedTokensStartPos() const { return m_BankedTokensStartPos; }
    Engine::Vector2 BankedTokensEndPos() const { return m_BankedTokensEndPos; }

protected:
    void DisposeSelf() override;

private:
    struct Part {
        const std::shared_ptr<Engine::UI::RectTransform>& rect;
        Engine::Vector2& startPos;
        Engine::Vector2& endPos;
    };
    // The four moving rectangles, banked tokens first.
    template <typename F>
    void ForEachLayout(F f);
    void Start(std::shared_ptr<Engine::Tweening::Sequence> sequence);

    Engine::Vector2 m_BankedTokensStartPos;
    Engine::Vector2 m_BankedTokensEndPos;
    Engine::Vector2 m_MatchedLayoutStartPos;
    Engine::Vector2 m_MatchedLayoutEndPos;
    Engine::Vector2 m_TodayLayoutStartPos;
    Engine::Vector2 m_TodayLayoutEndPos;
    Engine::Vector2 m_ProcessingLayoutStartPos;
    Engine::Vector2 m_ProcessingLayoutEndPos;
};

}  // namespace Vexlo::Lotto::UI
