#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

// A speech bubble with a text and a close button.
class ViewCoachingBubbleContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr float POP_SECONDS = 0.4f;

    static void DescribeFields(Engine::FieldTable<ViewCoachingBubbleContent>& fields);

    // The close button was pressed.
    Engine::Event<> OnClose;

    std::shared_ptr<Engine::UI::Label> m_Text;
    std::shared_ptr<Engine::UI::RectTransform> m_Bubble;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseButton;

    void SetText(const std::string& text);
    void SetBubblePosition(Engine::Vector2 position);
    // The bubble scales up from nothing to its laid-out scale, and back.
    std::shared_ptr<Engine::Tweening::Tween> PlayIn();
    std::shared_ptr<Engine::Tweening::Tween> PlayOut();

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleCloseClick();

    Engine::Vector3 m_LaidOutScale{1, 1, 1};
};

}  // namespace Vexlo::Lotto::Cards
