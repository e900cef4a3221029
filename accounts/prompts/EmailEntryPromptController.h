#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "shell/screens/AbstractPromptController.h"

namespace Tarsil::UGUI {
class UGUIInputField;
}

namespace Vexlo::Lotto::UI {

class EmailEntryPromptContent;

// Asks for the e-mail address and password of the player's account, checks both here and reports
// them trimmed through OnSubmitted, or OnCancelled. While a field is edited the panel moves so that
// the field sits where the keyboard leaves it visible.
class EmailEntryPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "EmailEntryPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";
    static constexpr char INVALID_EMAIL[] = "Please enter a valid email address";
    static constexpr char INVALID_PASSWORD[] = "Please enter a valid password";
    // The recovery page of the sign-in service lives under this segment.
    static constexpr char RECOVERY_REG_PATH[] = "api/1.0/lotto/";
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr size_t MIN_PASSWORD_LENGTH = 6;

    EmailEntryPromptController();

    Engine::Event<> OnCancelled;
    Engine::Event<> OnSubmitted;

    const std::string& EmailAddress() const { return m_EmailAddress; }
    const std::string& Password() const { return m_Password; }
    bool IsError() const { return m_IsError; }
    const std::shared_ptr<EmailEntryPromptContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();

    void HandleSignInClick();
    void HandleCloseClick();
    void HandleForgotPasswordClick();
    void HandlePrivacyPolicyClick();
    void HandleEmailSelected();
    void HandleEmailDeselected();
    void HandleEmailDone();
    void HandlePasswordSelected();
    void HandlePasswordDeselected();
    void HandlePasswordDone();
    void HandlePasswordSubmitted();

    bool IsEmailValid();
    bool IsPasswordValid();
    // Closes the keyboard, returns the panel and checks the address, then (only if that passed) the
    // password.
    bool IsInputValid();
    void ClearError();
    void ShowError(const std::string& message, const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& field);
    void Select(const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& field);
    void Deselect(const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& field);
    void MoveTo(const std::shared_ptr<Engine::UI::RectTransform>& marker);
    void MoveBack();
    std::string Copy(const std::string& key) const;

    std::string m_EmailAddress;
    std::string m_Password;
    bool m_IsError = false;
    std::shared_ptr<Tarsil::UGUI::UGUIInputField> m_ActiveInput;
    std::shared_ptr<EmailEntryPromptContent> m_Content;
    bool m_Listening = false;
    // Ending a field's edit from its own handler raises its end-of-edit again.
    bool m_InFieldHandler = false;
    Engine::ListenerToken m_EmailEndEdit = 0;
    Engine::ListenerToken m_PasswordEndEdit = 0;
    uint64_t m_PasswordFocusFrame = 0;
};

}  // namespace Vexlo::Lotto::UI
