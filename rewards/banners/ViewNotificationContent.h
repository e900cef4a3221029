/*
 * Declares a sliding message strip whose two events report the end of each slide. The message can
 * be set on its own, but Hide relies on the position that Show stores.
 */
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

namespace Vexlo::Lotto::Notification {

// The notice banner's strip: it rises 120 units into its laid-out place and sinks back out.
class ViewNotificationContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    // Added to the resting position, so it is a distance and not a fixed point; the negative y
    // puts the exit below the strip's place.
    static constexpr Engine::Vector2 EXIT_OFFSET{0, -120};

    static void DescribeFields(Engine::FieldTable<ViewNotificationContent>& fields);

    void SetData(const std::string& message);
    void Show();
    void Hide();

    // Raised at the end of the slide in, or at once when there is no container.
    Engine::Event<> OnShowComplete;
    Engine::Event<> OnHideComplete;

    std::shared_ptr<Engine::UI::RectTransform> m_Container;
    std::shared_ptr<Engine::UI::Label> m_MessageLbl;

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void Slide(Engine::Vector2 to, Engine::Event<>& done);

    // Set only while a slide is under way, so disposal knows whether there is one to finish.
    std::shared_ptr<Engine::Tweening::Tween> m_MovementTween;
    Engine::Vector2 m_InitialAnchorPos;
    // Worked out by Show as the resting position plus EXIT_OFFSET, and used by Hide as its target.
    Engine::Vector2 m_ExitAnchorPos;
};

}  // namespace Vexlo::Lotto::Notification
