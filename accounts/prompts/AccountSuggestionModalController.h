#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/ui/UGUIInteractionEventArgs.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Data {
class AccountSuggestionVO;
}

namespace Vexlo::Lotto::UI {

class AccountSuggestionCell;
class AccountSuggestionModalContent;
class EmailConfirmationPromptController;

// Lists the accounts the server suggests (masked address and tokens) and lets the player pick one
// or type a new address in its own confirmation prompt: OnAccountSelected with ConfirmedEmail, or
// OnCancelled from the close button.
class AccountSuggestionModalController : public AbstractModalController {
public:
    static constexpr char LAYOUT[] = "AccountSuggestionModal_TProc.prefab";
    static constexpr char CELL_LAYOUT[] = "AccountSuggestionCell_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";

    explicit AccountSuggestionModalController(
        std::vector<std::shared_ptr<Data::AccountSuggestionVO>> suggestions);

    Engine::Event<> OnCancelled;
    Engine::Event<> OnAccountSelected;

    const std::string& ConfirmedEmail() const { return m_ConfirmedEmail; }
    void SetConfirmedEmail(const std::string& value) { m_ConfirmedEmail = value; }
    const std::vector<std::shared_ptr<AccountSuggestionCell>>& SuggestionCells() const {
        return m_SuggestionCells;
    }
    const std::shared_ptr<EmailConfirmationPromptController>& EmailConfirmationPrompt() const {
        return m_EmailConfirmationPrompt;
    }
    const std::shared_ptr<AccountSuggestionModalContent>& Content() const { return m_Content; }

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
    void HandleCellClick(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleCloseClick();
    void HandleCreateAccountClick();
    void HandlePromptCancelled();
    void HandlePromptSubmitted();
    void DropPrompt();
    void Select(const std::string& email);

    std::shared_ptr<AccountSuggestionModalContent> m_Content;
    std::vector<std::shared_ptr<Data::AccountSuggestionVO>> m_Suggestions;
    std::vector<std::shared_ptr<AccountSuggestionCell>> m_SuggestionCells;
    std::shared_ptr<EmailConfirmationPromptController> m_EmailConfirmationPrompt;
    std::string m_ConfirmedEmail;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
