#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Keno {

// The time-waster HUD's layout and its moves: the dimming frame, the countdown bar that slides in
// below, rises to the top and leaves above, and the play-now button. Each kind of move completes
// the previous one of its kind before it starts.
class TimeWasterHUDContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static constexpr char TWEEN_ID[] = "TimeWasterHUDContent";

    static void DescribeFields(Engine::FieldTable<TimeWasterHUDContent>& fields);

    std::shared_ptr<Engine::UI::Image> VisualsContainer;
    std::shared_ptr<Engine::UI::RectTransform> ContentBar;
    std::shared_ptr<Engine::UI::RectTransform> PlayNowBtnRect;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayNowBtn;
    std::shared_ptr<Engine::UI::Label> TimeLbl;

    // Button at scale 0, the bar just below the frame.
    void Setup();
    std::shared_ptr<Engine::Tweening::Sequence> BarInToBottom();
    std::shared_ptr<Engine::Tweening::Sequence> BarBottomToTop();
    std::shared_ptr<Engine::Tweening::Sequence> BarOutFromTop();
    std::shared_ptr<Engine::Tweening::Sequence> ButtonIn(float delay);
    std::shared_ptr<Engine::Tweening::Sequence> ButtonOut();
    std::shared_ptr<Engine::Tweening::Sequence> BackgroundIn();
    std::shared_ptr<Engine::Tweening::Sequence> BackgroundOut();
    // Completes the three running moves.
    void CompleteTransitions();

    float FrameHeight() const { return m_FrameHeight; }
    float BarHeight() const;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    static std::shared_ptr<Engine::Tweening::Sequence> Restart(
        std::shared_ptr<Engine::Tweening::Sequence>& slot);
    std::shared_ptr<Engine::Tweening::Sequence> MoveBar(float y, float at, float duration,
                                                        Engine::Tweening::Ease ease);
    std::shared_ptr<Engine::Tweening::Sequence> Fade(float alpha);

    float m_FrameHeight = 0;
    float m_ContentBarStartHeight = 0;
    float m_AnimationSpeed = 0.5f;
    float m_FadeSpeed = 2.0f;
    std::shared_ptr<Engine::Tweening::Sequence> m_ContentBarTransition;
    std::shared_ptr<Engine::Tweening::Sequence> m_ButtonTransition;
    std::shared_ptr<Engine::Tweening::Sequence> m_BackgroundTransition;
};

}  // namespace Vexlo::Keno
