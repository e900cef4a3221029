#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "shell/screens/AbstractPromptController.h"

namespace Vexlo::Lotto::UI {

class EmailConfirmationPromptContent;

// Asks for one e-mail address, checks its form and reports it trimmed through OnSubmitted, or
// OnCancelled. It knows nothing of who asked.
class EmailConfirmationPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "EmailConfirmationPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";
    static constexpr float MOVE_SECONDS = 1.0f;

    EmailConfirmationPromptController();

    Engine::Event<> OnCancelled;
    Engine::Event<> OnSubmitted;

    const std::string& EmailAddress() const { return m_EmailAddress; }
    bool IsError() const { return m_IsError; }
    const std::shared_ptr<EmailConfirmationPromptContent>& Content() const { return m_Content; }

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
    void HandleConfirmClick();
    void HandleCloseClick();
    void HandleInputDone();
    void HandleSelected();
    void HandleDeselected();
    bool IsEmailValid();
    void ClearError();
    void ShowError(const std::string& message);
    void MoveTo(float markerY);
    void MoveBack();
    std::string Copy(const std::string& key) const;

    std::string m_EmailAddress;
    bool m_IsError = false;
    bool m_IsActive = false;
    std::shared_ptr<EmailConfirmationPromptContent> m_Content;
    bool m_Listening = false;
    bool m_InFieldHandler = false;
    Engine::ListenerToken m_EndEdit = 0;
};

}  // namespace Vexlo::Lotto::UI
