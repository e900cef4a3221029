#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class UGUIInputField;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class AccountSuggestionCell;

// The e-mail confirmation prompt's layout: the moving panel, its two markers, the confirm and close buttons,
// the labels and the one field.
class EmailConfirmationPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<EmailConfirmationPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> InputSelectedPosition;
    std::shared_ptr<Engine::UI::RectTransform> EmailPosition;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ConfirmEmailBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> InfoLbl;
    std::shared_ptr<Engine::UI::Label> ErrorLbl;
    std::shared_ptr<Engine::UI::Label> ConfirmEmailLbl;
    std::shared_ptr<Engine::UI::Label> PlaceholderLbl;
    std::shared_ptr<Engine::UI::Label> ConfirmLbl;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> EmailInput;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
