#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The generic dialog's layout: a sliding panel with header, sub-header and message, a divider, a
// close button and three action buttons with their labels and images.
//
// The buttons are held as scene objects; each one's click arrives through the matching event here
// (ClickCloseButton and the others raise them).
class GenericErrorContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<GenericErrorContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> ButtonContainer;
    std::shared_ptr<Engine::UI::Label> HeaderLabel;
    std::shared_ptr<Engine::UI::Label> SubHeaderLabel;
    std::shared_ptr<Engine::UI::Label> MessageLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonOneLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonTwoLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonThreeLabel;
    std::shared_ptr<Engine::UI::Image> DividerImage;
    std::shared_ptr<Engine::UI::Image> ActionButtonOneImage;
    std::shared_ptr<Engine::UI::Image> ActionButtonTwoImage;
    std::shared_ptr<Engine::UI::Image> ActionButtonThreeImage;
    std::shared_ptr<Engine::SceneObject> CloseButton;
    std::shared_ptr<Engine::SceneObject> ActionButtonOne;
    std::shared_ptr<Engine::SceneObject> ActionButtonTwo;
    std::shared_ptr<Engine::SceneObject> ActionButtonThree;

    Engine::Event<> OnCloseButtonClick;
    Engine::Event<> OnActionButtonOneClick;
    Engine::Event<> OnActionButtonTwoClick;
    Engine::Event<> OnActionButtonThreeClick;

    // A tap on the button: raised only while the button's object is shown, as a tap would land.
    void ClickCloseButton() { Click(CloseButton, OnCloseButtonClick); }
    void ClickActionButtonOne() { Click(ActionButtonOne, OnActionButtonOneClick); }
    void ClickActionButtonTwo() { Click(ActionButtonTwo, OnActionButtonTwoClick); }
    void ClickActionButtonThree() { Click(ActionButtonThree, OnActionButtonThreeClick); }

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void Click(const std::shared_ptr<Engine::SceneObject>& button, const Engine::Event<>& click);
};

}  // namespace Vexlo::Lotto::UI
