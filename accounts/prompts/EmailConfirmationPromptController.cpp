#include "accounts/prompts/EmailConfirmationPromptController.h"

#include "accounts/prompts/EmailAddressCheck.h"
#include "accounts/prompts/EmailConfirmationPromptContent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInputField.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

EmailConfirmationPromptController::EmailConfirmationPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_USER_UPPER_LOGIN, LAYOUT, {LIBRARY}) {}

std::string EmailConfirmationPromptController::Copy(const std::string& key) const {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void EmailConfirmationPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    preload->InsertCommand(0, Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr));
}

void EmailConfirmationPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<EmailConfirmationPromptContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    ScreenHeight =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform())->rect().height;
    auto input = c.EmailInput->Input();
    input->SetText("");
    if (auto placeholder = std::dynamic_pointer_cast<Engine::UI::Label>(input->placeholder()))
        placeholder->SetText(Copy("CP_20_EMAIL_FIELD_DEF"));
    c.ErrorLbl->sceneObject()->SetActive(false);
    c.InfoLbl->sceneObject()->SetActive(true);
    c.InfoLbl->SetText(Copy("CP_20_EMAIL_CONFIRMATION_BODY"));
    c.PlaceholderLbl->SetText(Copy("CP_20_EMAIL_PLACEHOLDER_LBL"));
    c.ConfirmLbl->SetText(Copy("CP_20_CONFIRM_LBL"));
}

void EmailConfirmationPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void EmailConfirmationPromptController::InitAfterPlayInComplete() {
    AddListeners();
}

void EmailConfirmationPromptController::AddListeners() {
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    using P = EmailConfirmationPromptController;
    const auto& c = *m_Content;
    c.ConfirmEmailBtn->OnClick.Add(this, &P::HandleConfirmClick);
    c.CloseBtn->OnClick.Add(this, &P::HandleCloseClick);
    c.EmailInput->OnSubmitted.Add(this, &P::HandleInputDone);
    m_EndEdit = c.EmailInput->Input()->onEndEdit.Add(this, [this] { HandleInputDone(); });
    c.EmailInput->OnSelected.Add(this, &P::HandleSelected);
    c.EmailInput->OnDeselected.Add(this, &P::HandleDeselected);
}

void EmailConfirmationPromptController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    using P = EmailConfirmationPromptController;
    const auto& c = *m_Content;
    c.ConfirmEmailBtn->OnClick.Remove(this, &P::HandleConfirmClick);
    c.CloseBtn->OnClick.Remove(this, &P::HandleCloseClick);
    c.EmailInput->OnSubmitted.Remove(this, &P::HandleInputDone);
    if (auto input = c.EmailInput->Input()) input->onEndEdit.Remove(m_EndEdit);
    c.EmailInput->OnSelected.Remove(this, &P::HandleSelected);
    c.EmailInput->OnDeselected.Remove(this, &P::HandleDeselected);
}

void EmailConfirmationPromptController::HandleConfirmClick() {
    RemoveListeners();
    AppSounds::Play(AppSounds::BUTTON);
    m_InFieldHandler = true;
    m_Content->EmailInput->Input()->DeactivateInputField();
    m_InFieldHandler = false;
    MoveBack();
    if (!IsEmailValid()) {
        AddListeners();
        return;
    }
    Dispatch(OnSubmitted, this);
    ClearSelf();
}

void EmailConfirmationPromptController::HandleCloseClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    Dispatch(OnCancelled, this);
    ClearSelf();
}

void EmailConfirmationPromptController::HandleInputDone() {
    if (m_InFieldHandler) return;
    auto input = m_Content->EmailInput->Input();
    m_EmailAddress = input->text();
    m_InFieldHandler = true;
    input->DeactivateInputField();
    m_InFieldHandler = false;
    if (m_EmailAddress.empty() || !IsEmailValid()) {
        HandleDeselected();
        return;
    }
    HandleConfirmClick();
}

void EmailConfirmationPromptController::HandleSelected() {
    if (m_IsActive) HandleDeselected();
    m_IsActive = true;
    m_Content->InfoLbl->SetText(Copy("CP_20_CONFIRM_EMAIL"));
    MoveTo(m_Content->EmailPosition->anchoredPosition().y);
}

void EmailConfirmationPromptController::HandleDeselected() {
    if (!m_IsActive) return;
    m_IsActive = false;
    MoveBack();
}

bool EmailConfirmationPromptController::IsEmailValid() {
    auto input = m_Content->EmailInput->Input();
    m_EmailAddress = EmailAddressCheck::Trim(input->text());
    input->SetTextWithoutNotify(m_EmailAddress);
    ClearError();
    if (!m_EmailAddress.empty() && EmailAddressCheck::IsEmailAddress(m_EmailAddress)) return true;
    ShowError(Copy("CP_20_EMAILMISMATCH"));
    return false;
}

void EmailConfirmationPromptController::ClearError() {
    m_IsError = false;
    m_Content->ErrorLbl->SetText("");
    m_Content->ErrorLbl->sceneObject()->SetActive(false);
    m_Content->InfoLbl->sceneObject()->SetActive(true);
}

void EmailConfirmationPromptController::ShowError(const std::string& message) {
    m_IsError = true;
    m_Content->ErrorLbl->SetText(message);
    m_Content->ErrorLbl->sceneObject()->SetActive(true);
    m_Content->InfoLbl->sceneObject()->SetActive(false);
    m_Content->EmailInput->SetHasError(true);
}

void EmailConfirmationPromptController::MoveTo(float markerY) {
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(
        ContentVisuals, m_Content->InputSelectedPosition->anchoredPosition().y - markerY, MOVE_SECONDS)
        ->SetEase(Ease::InOutQuad);
}

void EmailConfirmationPromptController::MoveBack() {
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, 0, MOVE_SECONDS)->SetEase(Ease::InOutQuad);
}

void EmailConfirmationPromptController::DisposeSelf() {
    RemoveListeners();
    if (ContentVisuals) Tweens::Kill(ContentVisuals);
    OnCancelled.Clear();
    OnSubmitted.Clear();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
