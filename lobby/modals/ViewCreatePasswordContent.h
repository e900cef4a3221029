#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class InputField;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class ViewCreatePasswordInitData;

// The create-password modal's layout: the warning of the lotto-card mode or the tokens at stake,
// the two masked fields with their placeholders, and the submit, forfeit and close buttons.
class ViewCreatePasswordContent : public BaseLottoUGUIContent {
public:
    static constexpr char UNSUPPORTED_MODE[] = "Unsupported ViewCreatePasswordInitData.Mode: {0}";
    static constexpr char EMPTY_PASSWORD[] = "Please enter a password";
    static constexpr char EMPTY_CONFIRMATION[] = "Please enter a matching confirmation password";
    static constexpr char TOO_SHORT[] = "The password is too short";
    static constexpr char NOT_IDENTICAL[] = "The passwords are not identical";
    // A password of this many characters, or more, is long enough.
    static constexpr size_t MIN_PASSWORD_LENGTH = 6;

    static void DescribeFields(Engine::FieldTable<ViewCreatePasswordContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::InputField> PasswordField;
    std::shared_ptr<Engine::UI::InputField> PasswordConfirmField;
    std::shared_ptr<Engine::UI::Label> PlaceholderPasswordField;
    std::shared_ptr<Engine::UI::Label> PlaceholderPasswordConfirmField;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> SubmitBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ForfeitBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> SubmitBtnLbl;
    std::shared_ptr<Engine::UI::Label> ForfeitBtnLbl;
    std::shared_ptr<Engine::UI::RectTransform> NonTokenSection;
    std::shared_ptr<Engine::UI::RectTransform> TokenSectionSection;
    std::shared_ptr<Engine::UI::Label> NonTokenHeader;
    std::shared_ptr<Engine::UI::Label> NonTokenMessage;
    std::shared_ptr<Engine::UI::Label> TokenSectionHeader;
    std::shared_ptr<Engine::UI::Label> TotalTokenLbl;
    std::shared_ptr<Engine::UI::Label> TotalTokenCount;
    std::shared_ptr<Engine::UI::Label> CreateYourPassword;

    void Fill(const std::shared_ptr<ViewCreatePasswordInitData>& initData);

    // Reads both fields, trimmed, and runs the device-side checks in order: the first that fails
    // shows its message in its field's placeholder, in red, and empties that field. True when all pass.
    bool Validate();

    const std::string& Password() const { return m_Password; }
    const std::string& ConfirmPassword() const { return m_ConfirmPassword; }

protected:
    void AssertEditorAssignments() override;

private:
    void ShowError(const std::shared_ptr<Engine::UI::InputField>& field,
                   const std::shared_ptr<Engine::UI::Label>& placeholder, const char* message);

    std::shared_ptr<ViewCreatePasswordInitData> m_Initdata;
    std::string m_Password;
    std::string m_ConfirmPassword;
};

}  // namespace Vexlo::Lotto::UI
