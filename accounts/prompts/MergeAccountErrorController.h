#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/AbstractErrorController.h"

namespace Vexlo::Lotto::Data {
class AccountMergeSuggestionVO;
}

namespace Vexlo::Lotto::UI {

class MergeAccountErrorContent;

// Tells the player that the server will merge the "previous" account into the "final" one and asks
// to continue: OnContinue, or OnCancelled from the close button.
class MergeAccountErrorController : public AbstractErrorController {
public:
    static constexpr char LAYOUT[] = "MergeAccountError_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22UserLoginAssets";

    explicit MergeAccountErrorController(
        std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>> mergeData);

    Engine::Event<> OnCancelled;
    Engine::Event<> OnContinue;

    // The account that goes away and the one that stays; the last entry of each type wins.
    const std::shared_ptr<Data::AccountMergeSuggestionVO>& DeletedAccount() const { return m_DeletedAccount; }
    const std::shared_ptr<Data::AccountMergeSuggestionVO>& FinalAccount() const { return m_FinalAccount; }
    const std::shared_ptr<MergeAccountErrorContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleContinueClick();
    void HandleCloseClick();
    void RemoveListeners();

    std::shared_ptr<Data::AccountMergeSuggestionVO> m_DeletedAccount;
    std::shared_ptr<Data::AccountMergeSuggestionVO> m_FinalAccount;
    std::shared_ptr<MergeAccountErrorContent> m_Content;
    std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>> m_DataListVO;
};

}  // namespace Vexlo::Lotto::UI
