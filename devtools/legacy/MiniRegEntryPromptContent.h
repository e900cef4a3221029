#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class UGUIInputField;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

// The mini registration prompt's layout: the panel that moves, the height the edited field lines up
// with and one marker per field, three buttons, four labels and the four fields.
class MiniRegEntryPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<MiniRegEntryPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> InputSelectedPosition;
    std::shared_ptr<Engine::UI::RectTransform> EmailPosition;
    std::shared_ptr<Engine::UI::RectTransform> ConfirmEmailPosition;
    std::shared_ptr<Engine::UI::RectTransform> PasswordPosition;
    std::shared_ptr<Engine::UI::RectTransform> ConfirmPasswordPosition;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RegisterBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PrivacyPolicyBtn;
    std::shared_ptr<Engine::UI::Label> InfoLbl;
    std::shared_ptr<Engine::UI::Label> ErrorLbl;
    std::shared_ptr<Engine::UI::Label> RegisterLbl;
    std::shared_ptr<Engine::UI::Label> PrivacyPolicyLbl;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> EmailInput;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> ConfirmEmailInput;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> PasswordInput;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> ConfirmPasswordInput;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
