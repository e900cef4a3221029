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

// The e-mail sign-in prompt's layout: the moving panel, the markers the panel lines up with while a
// field is edited, four buttons, the labels and the two fields.
class EmailEntryPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<EmailEntryPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> InputSelectedPosition;
    std::shared_ptr<Engine::UI::RectTransform> EmailPosition;
    std::shared_ptr<Engine::UI::RectTransform> PasswordPosition;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> SignInBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ForgotPassBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PrivacyPolicyBtn;
    std::shared_ptr<Engine::UI::Label> InfoLbl;
    std::shared_ptr<Engine::UI::Label> ErrorLbl;
    std::shared_ptr<Engine::UI::Label> SignInLbl;
    std::shared_ptr<Engine::UI::Label> ForgotPassLbl;
    std::shared_ptr<Engine::UI::Label> PrivacyPolicyLbl;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> EmailInput;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> PasswordInput;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
