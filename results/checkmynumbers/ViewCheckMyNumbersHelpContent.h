/*
 * Declares a view whose widgets are bound through DescribeFields() and whose back button its owner
 * switches on and off with Enable() and Disable().
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::CheckMyNumbers {

// The help screen's layout: title, sub-header and body, and the back button, which raises OnExit
// while enabled.
class ViewCheckMyNumbersHelpContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewCheckMyNumbersHelpContent>& fields);

    // Raised by DispatchOnExit() and emptied in DisposeSelf().
    Engine::Event<> OnExit;

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Engine::UI::Label> m_TitleLabel;
    std::shared_ptr<Engine::UI::Label> m_SubHeaderLabel;
    std::shared_ptr<Engine::UI::Label> m_BodyTextLabel;

    void Enable();
    void Disable();
    // Takes nothing in, because InitView() already sets the texts from the locale manager.
    void SetData() {}
    void DispatchOnExit();

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
