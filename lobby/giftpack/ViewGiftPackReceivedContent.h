#pragma once

#include <functional>
#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::GiftPack {

// The gift-received screen's layout: a gift tag that drops in from above and an open-gift button
// that rises from below, both leaving the way they came.
class ViewGiftPackReceivedContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr char TWEEN_ID[] = "ViewGiftPackReceivedContent";
    static constexpr float ARRIVE_DELAY = 1.0f;
    static constexpr float ARRIVE_SECONDS = 0.5f;
    static constexpr float LEAVE_SECONDS = 0.2f;

    static void DescribeFields(Engine::FieldTable<ViewGiftPackReceivedContent>& fields);

    // The tag and the button come in from a screen height away, after a pause; done runs at the end.
    void PlayArrive(std::function<void()> done);
    // They go back out; done runs at the end.
    void PlayLeave(std::function<void()> done);
    void ClearAnimations();

    std::shared_ptr<Engine::UI::RectTransform> m_giftTag;
    std::shared_ptr<Engine::UI::RectTransform> m_openButtonRect;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> OpenGiftBtn;
    std::shared_ptr<Engine::UI::Label> m_giverName;
    std::shared_ptr<Engine::UI::Label> m_receiverName;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void Run(std::shared_ptr<Engine::Tweening::Sequence> sequence, std::function<void()> done);

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::GiftPack
