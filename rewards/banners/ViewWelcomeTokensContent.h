#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Notification {

class ViewWelcomeTokensInitData;

// The welcome-tokens banner's layout: "YOU BANKED", the tokens and a description, on a panel that
// grows open from no height while it fades in, and closes the same way.
class ViewWelcomeTokensContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr float TRANSITION_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.2f;

    static void DescribeFields(Engine::FieldTable<ViewWelcomeTokensContent>& fields);

    void SetData(const ViewWelcomeTokensInitData& initData);
    // The running play-in or play-out; the caller adds its completion.
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

    std::shared_ptr<Engine::UI::RectTransform> m_Container;
    std::shared_ptr<Engine::UI::Label> m_YouBankedLabel;
    std::shared_ptr<Engine::UI::Label> m_TokensLabel;
    std::shared_ptr<Engine::UI::Label> m_DescriptionLabel;
    std::shared_ptr<Engine::UI::RectTransform> m_Rect;
    std::shared_ptr<Engine::UI::CanvasGroup> m_CanvasGroup;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Tweening::Sequence> Transition(float alpha, Engine::Vector2 size);

    std::shared_ptr<Engine::Tweening::Sequence> m_ShowHideSequence;
    Engine::Vector2 m_LayoutSize;
};

}  // namespace Vexlo::Lotto::Notification
