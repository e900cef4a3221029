/*
 * Runs the modal that offers existing accounts or a new one by email. Loading builds one cell per
 * suggestion, and the two buttons start answering once the play-in has finished. Picking a cell
 * and submitting the email prompt both end in Select, which stores the address, raises
 * OnAccountSelected and clears the modal; closing raises OnCancelled instead. Handlers come off
 * before each of these steps and go back on only when the prompt is cancelled.
 */
#include "accounts/prompts/AccountSuggestionModalController.h"

#include "accounts/prompts/AccountSuggestionCell.h"
#include "accounts/prompts/AccountSuggestionModalContent.h"
#include "accounts/prompts/EmailConfirmationPromptController.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AccountSuggestionVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

AccountSuggestionModalController::AccountSuggestionModalController(
    std::vector<std::shared_ptr<Data::AccountSuggestionVO>> suggestions)
    : AbstractModalController(Data::UIConstants::LAYER_UGUI_USER_LOGIN, LAYOUT, {LIBRARY}),
      m_Suggestions(std::move(suggestions)) {}

void AccountSuggestionModalController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of the commands already in the sequence, so it shows before
    // they run. PlayIn hides it again.
    preload->InsertCommand(0, Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr));
}

void AccountSuggestionModalController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractModalController::PlayIn();
}

// The base step runs first, then the content is fetched, since everything below works on its
// fields.
void AccountSuggestionModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<AccountSuggestionModalContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    // The template cell in the layout is only hidden; the visible cells are created from
    // CELL_LAYOUT below.
    c.AccountSuggestionCell->SceneObject()->SetActive(false);
    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself becomes the label text.
    const auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.BodyLbl->SetText(copy("CP_ACCOUNT_SUGGESTION_BODY"));
    c.FinalHeaderLbl->SetText(copy("CP_ACCOUNT_SUGGESTION_HEADER_LBL"));
    c.CreateAccountLbl->SetText(copy("CP_ACCOUNT_SUGGESTION_CREATE_BTN"));

    m_SuggestionCells.clear();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (size_t i = 0; i < m_Suggestions.size(); ++i) {
        auto cell = assets->CreateUnmanagedComponent<AccountSuggestionCell>(CELL_LAYOUT);
        if (!cell) {
            Engine::Log::Error("[AccountSuggestionModalController] - no suggestion cell layout");
            // One failed creation ends the loop, so the remaining suggestions get no cell, while
            // those already built stay usable.
            break;
        }
        cell->SceneObject()->SetActive(true);
        // Numbering shown to the player starts at 1: index 0 gives "Account 1:".
        cell->Init(c.SuggestionContent, "Account " + std::to_string(i + 1) + ":");
        cell->SetDataVO(m_Suggestions[i]);
        // Cells are hooked up here, whereas the two buttons wait for InitAfterPlayInComplete.
        cell->OnClick.Add(this, &AccountSuggestionModalController::HandleCellClick);
        m_SuggestionCells.push_back(cell);
    }
}

void AccountSuggestionModalController::InitAfterPlayInComplete() {
    AddListeners();
}

void AccountSuggestionModalController::AddListeners() {
    // The flag keeps a repeated call from adding the button handlers twice. It does not cover the
    // cells, which are hooked up separately.
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    m_Content->CreateAccountBtn->OnClick.Add(this,
                                             &AccountSuggestionModalController::HandleCreateAccountClick);
    m_Content->CloseBtn->OnClick.Add(this, &AccountSuggestionModalController::HandleCloseClick);
}

// Takes every handler off, the cells' too, so that nothing answers a second press.
void AccountSuggestionModalController::RemoveListeners() {
    // Reset before the content check, so that a later AddListeners is not turned away.
    m_Listening = false;
    for (const auto& cell : m_SuggestionCells)
        if (cell) cell->OnClick.Remove(this, &AccountSuggestionModalController::HandleCellClick);
    if (!m_Content) return;
    m_Content->CreateAccountBtn->OnClick.Remove(this,
                                                &AccountSuggestionModalController::HandleCreateAccountClick);
    m_Content->CloseBtn->OnClick.Remove(this, &AccountSuggestionModalController::HandleCloseClick);
}

void AccountSuggestionModalController::HandleCellClick(Engine::Object* sender,
                                                       const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    for (const auto& cell : m_SuggestionCells) {
        // The pressed cell is found by comparing addresses with the sender; a cell without a
        // record is passed over.
        if (cell.get() != sender || !cell->DataVO()) continue;
        RemoveListeners();
        Select(cell->DataVO()->Email);
        // Leaves the loop at once, because Select clears the modal and DisposeSelf empties the
        // list being walked.
        return;
    }
}

void AccountSuggestionModalController::Select(const std::string& email) {
    // The event passes only this controller, so the address has to be stored before it is raised.
    // ClearSelf comes last because disposal clears the event's listeners.
    m_ConfirmedEmail = email;
    Dispatch(OnAccountSelected, this);
    ClearSelf();
}

void AccountSuggestionModalController::HandleCloseClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    Dispatch(OnCancelled, this);
    ClearSelf();
}

void AccountSuggestionModalController::HandleCreateAccountClick() {
    // Takes the modal's own buttons and cells out of play while the prompt is open.
    RemoveListeners();
    if (m_EmailConfirmationPrompt) m_EmailConfirmationPrompt->Dispose();
    m_EmailConfirmationPrompt = Make<EmailConfirmationPromptController>();
    // Both outcomes are hooked up before the prompt is shown, so neither can be missed.
    m_EmailConfirmationPrompt->OnCancelled.Add(this,
                                               &AccountSuggestionModalController::HandlePromptCancelled);
    m_EmailConfirmationPrompt->OnSubmitted.Add(this,
                                               &AccountSuggestionModalController::HandlePromptSubmitted);
    if (auto manager = AppContent::Instance()->ContentManager)
        manager->Show(m_EmailConfirmationPrompt, false);
}

// Detaches from the prompt and lets go of it without disposing it; DisposeSelf does that itself.
void AccountSuggestionModalController::DropPrompt() {
    if (!m_EmailConfirmationPrompt) return;
    m_EmailConfirmationPrompt->OnCancelled.Remove(this,
                                                  &AccountSuggestionModalController::HandlePromptCancelled);
    m_EmailConfirmationPrompt->OnSubmitted.Remove(this,
                                                  &AccountSuggestionModalController::HandlePromptSubmitted);
    m_EmailConfirmationPrompt.reset();
}

void AccountSuggestionModalController::HandlePromptCancelled() {
    DropPrompt();
    AddListeners();
    // AddListeners restores only the two buttons, so the cells get back here the handler that
    // RemoveListeners took off.
    for (const auto& cell : m_SuggestionCells)
        cell->OnClick.Add(this, &AccountSuggestionModalController::HandleCellClick);
}

void AccountSuggestionModalController::HandlePromptSubmitted() {
    // Copied out first, because DropPrompt resets the pointer it is read through.
    const std::string email = m_EmailConfirmationPrompt ? m_EmailConfirmationPrompt->EmailAddress() : "";
    DropPrompt();
    Select(email);
}

void AccountSuggestionModalController::DisposeSelf() {
    if (m_EmailConfirmationPrompt) {
        // The local copy keeps the prompt reachable after DropPrompt resets the member. Detaching
        // before disposal means the prompt can no longer call back into this controller.
        auto prompt = m_EmailConfirmationPrompt;
        DropPrompt();
        prompt->Dispose();
    }
    OnCancelled.Clear();
    OnAccountSelected.Clear();
    // Needs both the cells and the content, so it runs before either is released.
    RemoveListeners();
    for (auto& cell : m_SuggestionCells) {
        if (cell && !cell->IsDisposed()) cell->Dispose();
        cell.reset();
    }
    m_SuggestionCells.clear();
    // Tweens are looked up by their target, so they are stopped while ContentVisuals still points
    // to it.
    if (ContentVisuals) Engine::Tweening::Tweens::Kill(ContentVisuals);
    m_Content.reset();
    OnDismiss.Clear();
    ContentVisuals.reset();
    m_ContentManager.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
