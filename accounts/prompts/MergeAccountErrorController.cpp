/*
 * Shows the two accounts of a merge side by side and reports the player's choice as OnContinue or
 * OnCancelled. The constructor picks the two accounts out of the list, the prefab load writes them
 * into the labels, and the buttons answer once the play-in is complete. Either click removes both
 * handlers, dispatches its event and closes the screen; the merge itself is left to whoever
 * listens.
 */
#include "accounts/prompts/MergeAccountErrorController.h"

#include "accounts/prompts/MergeAccountErrorContent.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AccountMergeSuggestionVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

MergeAccountErrorController::MergeAccountErrorController(
    std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>> mergeData)
    : AbstractErrorController(Data::UIConstants::LAYER_UGUI_USER_LOGIN, LAYOUT, {LIBRARY}),
      m_DataListVO(std::move(mergeData)) {
    // Null entries and other types are skipped, and the last match wins: previous A, final B,
    // previous C gives C as the deleted account and B as the final one. The loop reads the member
    // because the parameter has been moved from.
    for (const auto& account : m_DataListVO) {
        if (!account) continue;
        if (account->Type == "previous")
            m_DeletedAccount = account;
        else if (account->Type == "final")
            m_FinalAccount = account;
    }
}

void MergeAccountErrorController::InitAfterPrefabLoadComplete() {
    AbstractErrorController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<MergeAccountErrorContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    const auto& locale = AppContent::Instance()->LocaleManager;
    const auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.MessageLbl->SetText(copy("CP_MERGE_ACC_BODY"));
    c.ContinueBtnLbl->SetText(copy("CP_GE_CONTINUE"));
    c.DeleteAccountHeaderLbl->SetText(copy("CP_MERGE_DEL_ACC_HEADER"));
    c.FinalAccountHeaderLbl->SetText(copy("CP_MERGE_FIN_ACC_HEADER"));
    // Both e-mail labels start with the same default text, which stays when an account is missing
    // or has no address.
    c.DeleteAccountEmailLbl->SetText(copy("CP_MERGE_DEF_ACC_EMAIL"));
    c.FinalAccountEmailLbl->SetText(copy("CP_MERGE_DEF_ACC_EMAIL"));
    const auto show = [](const std::shared_ptr<Data::AccountMergeSuggestionVO>& account,
                         const std::shared_ptr<Engine::UI::Label>& email,
                         const std::shared_ptr<Engine::UI::Label>& tokens) {
        // A missing account leaves its token label as the layout has it. An account with an empty
        // address still gets its total written, even when that is 0.
        if (!account) return;
        if (!account->Email.empty()) email->SetText(account->Email);
        tokens->SetText(Tarsil::System::Culture::FormatNumber(account->TokenTotal, "N0"));
    };
    show(m_DeletedAccount, c.DeleteAccountEmailLbl, c.DeleteAccountTokensLbl);
    show(m_FinalAccount, c.FinalAccountEmailLbl, c.FinalAccountTokensLbl);
}

// Adding the handlers here, not at prefab load, keeps the buttons without effect while the screen
// is still coming in.
void MergeAccountErrorController::InitAfterPlayInComplete() {
    m_Content->ContinueBtn->OnClick.Add(this, &MergeAccountErrorController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Add(this, &MergeAccountErrorController::HandleCloseClick);
}

void MergeAccountErrorController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->ContinueBtn->OnClick.Remove(this, &MergeAccountErrorController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Remove(this, &MergeAccountErrorController::HandleCloseClick);
}

void MergeAccountErrorController::HandleContinueClick() {
    AppSounds::Play(AppSounds::BUTTON);
    // The handlers go before the dispatch, so a second press cannot report another choice. The
    // dispatch goes before ClearSelf, because DisposeSelf clears both events.
    RemoveListeners();
    Dispatch(OnContinue, this);
    ClearSelf();
}

void MergeAccountErrorController::HandleCloseClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    Dispatch(OnCancelled, this);
    ClearSelf();
}

void MergeAccountErrorController::DisposeSelf() {
    // Needs m_Content to reach the buttons, so it runs before the reset below.
    RemoveListeners();
    OnCancelled.Clear();
    OnContinue.Clear();
    m_Content.reset();
    ContentVisuals.reset();
    m_ContentManager.reset();
    AbstractErrorController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
