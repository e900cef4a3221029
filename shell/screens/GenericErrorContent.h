/*
 * Holds the references through which the generic dialog's controller fills and wires its layout.
 * The members are public because the controller works on them directly, and the reference check is
 * a hook called by the base class.
 */
#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
// Forward declarations are enough here, since a shared_ptr member and a reference parameter both
// accept an incomplete type.
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The generic dialog's layout: a sliding panel with header, sub-header and message, a divider, a
// close button and three action buttons with their labels and images.
class GenericErrorContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<GenericErrorContent>& fields);

    // The controller hands this panel on as its ContentVisuals.
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> ButtonContainer;
    std::shared_ptr<Engine::UI::Label> HeaderLabel;
    // Coloured and filled only when the record asks for a sub-header.
    std::shared_ptr<Engine::UI::Label> SubHeaderLabel;
    std::shared_ptr<Engine::UI::Label> MessageLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonOneLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonTwoLabel;
    std::shared_ptr<Engine::UI::Label> ActionButtonThreeLabel;
    std::shared_ptr<Engine::UI::Image> DividerImage;
    // Takes the record's button colour, together with the matching label, when its button is
    // shown.
    std::shared_ptr<Engine::UI::Image> ActionButtonOneImage;
    std::shared_ptr<Engine::UI::Image> ActionButtonTwoImage;
    std::shared_ptr<Engine::UI::Image> ActionButtonThreeImage;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonOne;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonTwo;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ActionButtonThree;

protected:
    // Logs the empty references but does not stop the dialog from being created.
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
