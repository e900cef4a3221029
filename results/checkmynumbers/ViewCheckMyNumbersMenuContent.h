/*
 * Declares the menu's content component, whose parts are bound by name through DescribeFields and
 * whose games are supplied from outside through SetData. The engine, button and data types are
 * only forward declared, as nothing but pointers and references to them occurs here.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;
class CheckMyNumbersScrollerController;
class ScrollerData;

// The check-my-numbers menu's layout: title, greeting by first name, instruction, the carousel and
// the lobby button, which raises OnExit.
class ViewCheckMyNumbersMenuContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewCheckMyNumbersMenuContent>& fields);

    Engine::Event<> OnExit;

    // The menu controller reaches this button directly to switch it on and off. It may be null, so
    // each use checks it first.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_LobbyButton;
    std::shared_ptr<Engine::UI::Label> m_LobbyButtonLabel;
    std::shared_ptr<Engine::UI::Label> m_TitleLabel;
    std::shared_ptr<Engine::UI::Label> m_GreetingLabel;
    std::shared_ptr<Engine::UI::Label> m_InstructionLabel;
    std::shared_ptr<CheckMyNumbersScrollerController> m_ScrollerController;
    std::shared_ptr<Engine::SceneObject> m_ParticleGrid;

    void OnBegin() override;

    void SetData(const std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>& data,
                 const std::vector<std::shared_ptr<ScrollerData>>& scrollerData);
    void Enable();
    void Disable();
    // Public, so that the exit can also be raised without a click on the lobby button.
    void DispatchOnExit();

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    void HandleLobbyButtonClick();
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
