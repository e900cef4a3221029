#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "shell/screens/AbstractPromptController.h"

namespace Tarsil::UGUI {
class UGUIInputField;
struct UGUIInteractionEventArgs;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class MiniRegEntryPromptContent;

// Registers a player with an e-mail address and a password, each typed twice. It walks the player
// from field to field, lifts the panel so that the edited field sits at one height, shows one error
// at a time, and reports through OnSubmitted (the owner then reads the address and password) or
// OnCancelled. Nothing in the app opens it today.
class MiniRegEntryPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "MiniRegEntryPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";
    static constexpr char INVALID_EMAIL[] = "Please enter a valid email address";
    static constexpr char INVALID_CONFIRM_EMAIL[] = "Please enter matching confirmation email";
    static constexpr char INVALID_PASSWORD[] = "Please enter a valid password";
    static constexpr char INVALID_CONFIRM_PASSWORD[] = "Please enter matching confirmation password";
    static constexpr char EMAILS_DIFFER[] = "Emails don't match";
    static constexpr char PASSWORDS_DIFFER[] = "Passwords don't match";
    static constexpr float MOVE_SECONDS = 1.0f;
    // In 16-bit text units.
    static constexpr size_t MIN_PASSWORD_LENGTH = 6;

    MiniRegEntryPromptController();

    Engine::Event<> OnCancelled;
    Engine::Event<> OnSubmitted;

    const std::string& EmailAddress() const { return m_EmailAddress; }
    const std::string& Password() const { return m_Password; }
    bool IsError() const { return m_IsError; }
    const std::shared_ptr<Tarsil::UGUI::UGUIInputField>& ActiveInput() const { return m_ActiveInput; }
    const std::shared_ptr<MiniRegEntryPromptContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void DisposeSelf() override;
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;

private:
    using Field = std::shared_ptr<Tarsil::UGUI::UGUIInputField>;

    void AddListeners();
    void RemoveListeners();

    void HandleRegisterBtnOnClick();
    void HandleCloseBtnOnClick();
    void HandlePrivacyPolicyOnClick();
    void HandleEmailInputFieldsOnSubmitted();
    void HandleConfirmEmailInputFieldsOnSubmitted();
    void HandlePasswordInputFieldsOnSubmitted();
    void HandleConfirmPasswordInputFieldsOnSubmitted();
    // The end of editing a field runs that field's submit handler.
    void HandleEmailOnEditEnd();
    void HandleConfirmEmailOnEditEnd();
    void HandlePasswordOnEditEnd();
    void HandleConfirmPasswordOnEditEnd();
    static const std::array<void (MiniRegEntryPromptController::*)(), 4>& EndEditHandlers();
    void HandleOnSelected(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleOnDeselected(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void Deselect(Engine::Object* sender);

    // Runs a field's submission once per key press: focusing the next field from a Return leaves the
    // key down in that frame, and taking the focus away ends the edit, which submits again.
    void Submit(const Field& field, void (MiniRegEntryPromptController::*handler)());
    void FocusNext(const Field& field, const std::shared_ptr<Engine::UI::RectTransform>& marker);

    bool IsEmailValid();
    bool IsConfirmEmailValid();
    bool IsPasswordValid();
    bool IsConfirmPasswordValid();
    // The field's text without blanks at either end, written back into the field.
    std::string TrimField(const Field& field);
    bool Fail(const char* message, const Field& field);
    void ValidateInput();

    void OutputError(const std::string& message, const Field& field);
    void ClearErrorOutput();
    void ClearAllErrors();
    void MoveToInputFieldPosition(float y);
    void MoveToDefaultPosition();
    void DeactivateInputs();
    std::string Copy(const std::string& key) const;

    std::string m_EmailAddress;
    std::string m_ConfirmEmailAddress;
    std::string m_Password;
    std::string m_ConfirmPassword;
    bool m_IsError = false;
    Field m_ActiveInput;
    std::shared_ptr<MiniRegEntryPromptContent> m_Content;

    bool m_Listening = false;
    bool m_InFieldHandler = false;
    Engine::ListenerToken m_SubmitTokens[4] = {};
    Field m_FocusedInput;
    uint64_t m_FocusFrame = 0;
};

}  // namespace Vexlo::Lotto::UI
