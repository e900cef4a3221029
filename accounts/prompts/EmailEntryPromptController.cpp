#include "accounts/prompts/EmailEntryPromptController.h"

#include "accounts/prompts/EmailAddressCheck.h"
#include "accounts/prompts/EmailEntryPromptContent.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInputField.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Tarsil::UGUI::UGUIInputField;

namespace {
void SetShown(const std::shared_ptr<Engine::UI::Label>& label, bool shown) {
    label->sceneObject()->SetActive(shown);
}
}  // namespace

EmailEntryPromptController::EmailEntryPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_USER_LOGIN, LAYOUT, {LIBRARY}) {}

std::string EmailEntryPromptController::Copy(const std::string& key) const {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void EmailEntryPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    preload->InsertCommand(0, Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr));
}

void EmailEntryPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<EmailEntryPromptContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    ScreenHeight =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform())->rect().height;

    c.SignInLbl->SetText(Copy("CP_EMAIL_ENTRY_SIGNIN_BTN"));
    c.ForgotPassLbl->SetText(Copy("CP_EMAIL_ENTRY_FORGOT_PASS"));
    c.PrivacyPolicyLbl->SetText(Copy("CP_EMAIL_ENTRY_PRIVACY_POLICY"));
    c.ErrorLbl->SetText(Copy("CP_EMAIL_ENTRY_ERROR"));

    std::string address;
    if (const auto& pending = AppContent::Instance()->PendingLocalLoadUserData) {
        address =
            !pending->ConfirmedEmailAddress.empty() ? pending->ConfirmedEmailAddress : pending->EmailAddress;
    }
    auto email = c.EmailInput->Input();
    email->SetText(address);
    if (auto placeholder = std::dynamic_pointer_cast<Engine::UI::Label>(email->placeholder()))
        placeholder->SetText(Copy("CP_EMAIL_ENTRY_USER_PLACEHOLDER"));
    auto password = c.PasswordInput->Input();
    password->SetText("");
    if (auto placeholder = std::dynamic_pointer_cast<Engine::UI::Label>(password->placeholder()))
        placeholder->SetText(Copy("CP_EMAIL_ENTRY_PASS_PLACEHOLDER"));

    SetShown(c.ErrorLbl, false);
    SetShown(c.InfoLbl, true);
    AppTracking::TrackEvent("ACTIVATE_OPEN");
}

void EmailEntryPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void EmailEntryPromptController::InitAfterPlayInComplete() {
    AddListeners();
}

void EmailEntryPromptController::AddListeners() {
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    const auto& c = *m_Content;
    using P = EmailEntryPromptController;
    c.SignInBtn->OnClick.Add(this, &P::HandleSignInClick);
    c.CloseBtn->OnClick.Add(this, &P::HandleCloseClick);
    c.ForgotPassBtn->OnClick.Add(this, &P::HandleForgotPasswordClick);
    c.PrivacyPolicyBtn->OnClick.Add(this, &P::HandlePrivacyPolicyClick);
    m_EmailEndEdit = c.EmailInput->Input()->onEndEdit.Add(this, [this] { HandleEmailDone(); });
    c.EmailInput->OnSubmitted.Add(this, &P::HandleEmailDone);
    c.EmailInput->OnSelected.Add(this, &P::HandleEmailSelected);
    c.EmailInput->OnDeselected.Add(this, &P::HandleEmailDeselected);
    m_PasswordEndEdit = c.PasswordInput->Input()->onEndEdit.Add(this, [this] { HandlePasswordDone(); });
    c.PasswordInput->OnSubmitted.Add(this, &P::HandlePasswordSubmitted);
    c.PasswordInput->OnSelected.Add(this, &P::HandlePasswordSelected);
    c.PasswordInput->OnDeselected.Add(this, &P::HandlePasswordDeselected);
}

void EmailEntryPromptController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    const auto& c = *m_Content;
    using P = EmailEntryPromptController;
    c.SignInBtn->OnClick.Remove(this, &P::HandleSignInClick);
    c.CloseBtn->OnClick.Remove(this, &P::HandleCloseClick);
    c.ForgotPassBtn->OnClick.Remove(this, &P::HandleForgotPasswordClick);
    c.PrivacyPolicyBtn->OnClick.Remove(this, &P::HandlePrivacyPolicyClick);
    if (auto input = c.EmailInput->Input()) input->onEndEdit.Remove(m_EmailEndEdit);
    c.EmailInput->OnSubmitted.Remove(this, &P::HandleEmailDone);
    c.EmailInput->OnSelected.Remove(this, &P::HandleEmailSelected);
    c.EmailInput->OnDeselected.Remove(this, &P::HandleEmailDeselected);
    if (auto input = c.PasswordInput->Input()) input->onEndEdit.Remove(m_PasswordEndEdit);
    c.PasswordInput->OnSubmitted.Remove(this, &P::HandlePasswordSubmitted);
    c.PasswordInput->OnSelected.Remove(this, &P::HandlePasswordSelected);
    c.PasswordInput->OnDeselected.Remove(this, &P::HandlePasswordDeselected);
}

// Buttons.

void EmailEntryPromptController::HandleSignInClick() {
    RemoveListeners();
    AppSounds::Play(AppSounds::BUTTON);
    if (!IsInputValid()) {
        AddListeners();
        return;
    }
    Dispatch(OnSubmitted, this);
    ClearSelf();
}

void EmailEntryPromptController::HandleCloseClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    Dispatch(OnCancelled, this);
    ClearSelf();
}

void EmailEntryPromptController::HandleForgotPasswordClick() {
    AppContent::Instance()->RecoverForgottenPassword(RECOVERY_REG_PATH);
}

void EmailEntryPromptController::HandlePrivacyPolicyClick() {
    auto app = AppContent::Instance();
    const std::string url =
        app->AppData && app->AppData->Config ? app->AppData->Config->PrivacyPolicyURL : "";
    app->ShowNativeWebview(url, true);
}

// Checks.

bool EmailEntryPromptController::IsEmailValid() {
    auto input = m_Content->EmailInput->Input();
    m_EmailAddress = EmailAddressCheck::Trim(input->text());
    input->SetTextWithoutNotify(m_EmailAddress);
    ClearError();
    if (!m_EmailAddress.empty() && EmailAddressCheck::IsEmailAddress(m_EmailAddress)) return true;
    ShowError(INVALID_EMAIL, m_Content->EmailInput);
    return false;
}

bool EmailEntryPromptController::IsPasswordValid() {
    auto input = m_Content->PasswordInput->Input();
    m_Password = EmailAddressCheck::Trim(input->text());
    input->SetTextWithoutNotify(m_Password);
    // Counted in characters, not bytes.
    size_t characters = 0;
    for (unsigned char byte : m_Password)
        characters += (byte & 0xC0) != 0x80;
    if (characters >= MIN_PASSWORD_LENGTH) return true;
    ShowError(INVALID_PASSWORD, m_Content->PasswordInput);
    return false;
}

bool EmailEntryPromptController::IsInputValid() {
    m_InFieldHandler = true;
    m_Content->EmailInput->Input()->DeactivateInputField();
    m_Content->PasswordInput->Input()->DeactivateInputField();
    m_InFieldHandler = false;
    MoveBack();
    return IsEmailValid() && IsPasswordValid();
}

void EmailEntryPromptController::ClearError() {
    m_IsError = false;
    m_Content->ErrorLbl->SetText("");
    SetShown(m_Content->ErrorLbl, false);
    SetShown(m_Content->InfoLbl, true);
}

void EmailEntryPromptController::ShowError(const std::string& message,
                                           const std::shared_ptr<UGUIInputField>& field) {
    m_IsError = true;
    m_Content->ErrorLbl->SetText(message);
    SetShown(m_Content->ErrorLbl, true);
    SetShown(m_Content->InfoLbl, false);
    field->SetHasError(true);
}

// Keyboard flow.

void EmailEntryPromptController::Select(const std::shared_ptr<UGUIInputField>& field) {
    if (m_ActiveInput && m_ActiveInput != field) Deselect(m_ActiveInput);
    m_ActiveInput = field;
    const bool email = field == m_Content->EmailInput;
    m_Content->InfoLbl->SetText(Copy(email ? "CP_EMAIL_ENTRY_INFO_LBL" : "CP_EMAIL_ENTRY_INFO_LBL2"));
    MoveTo(email ? m_Content->EmailPosition : m_Content->PasswordPosition);
}

void EmailEntryPromptController::Deselect(const std::shared_ptr<UGUIInputField>& field) {
    if (!field || field != m_ActiveInput) return;
    m_ActiveInput.reset();
    MoveBack();
}

void EmailEntryPromptController::HandleEmailSelected() {
    Select(m_Content->EmailInput);
}

void EmailEntryPromptController::HandleEmailDeselected() {
    Deselect(m_Content->EmailInput);
}

void EmailEntryPromptController::HandlePasswordSelected() {
    Select(m_Content->PasswordInput);
}

void EmailEntryPromptController::HandlePasswordDeselected() {
    Deselect(m_Content->PasswordInput);
}

void EmailEntryPromptController::HandleEmailDone() {
    if (m_InFieldHandler) return;
    auto field = m_Content->EmailInput;
    m_EmailAddress = field->Input()->text();
    m_InFieldHandler = true;
    field->Input()->DeactivateInputField();
    m_InFieldHandler = false;
    if (m_EmailAddress.empty() || !IsEmailValid()) {
        Deselect(m_ActiveInput);
        return;
    }
    // On to the password: selecting it moves the selection, the panel and the info text. When the
    // e-mail field ends because the player tapped elsewhere, that tap's selection stands.
    auto password = m_Content->PasswordInput;
    m_PasswordFocusFrame = Engine::Time::frameCount();
    if (!Engine::UI::EventSystem::alreadySelecting())
        Engine::UI::EventSystem::SetSelectedGameObject(password->SceneObject());
    password->Input()->ActivateInputField();
    if (m_ActiveInput != password) Select(password);
}

void EmailEntryPromptController::HandlePasswordSubmitted() {
    // The key that moved the focus here is still down this frame: it is not the password's own.
    if (Engine::Time::frameCount() == m_PasswordFocusFrame) return;
    HandlePasswordDone();
}

void EmailEntryPromptController::HandlePasswordDone() {
    if (m_InFieldHandler) return;
    auto field = m_Content->PasswordInput;
    m_Password = field->Input()->text();
    m_InFieldHandler = true;
    field->Input()->DeactivateInputField();
    m_InFieldHandler = false;
    Deselect(field);
    if (m_Password.empty() || !IsPasswordValid()) {
        Deselect(m_ActiveInput);
        return;
    }
    HandleSignInClick();
}

void EmailEntryPromptController::MoveTo(const std::shared_ptr<Engine::UI::RectTransform>& marker) {
    Tweens::Kill(ContentVisuals);
    const float to = m_Content->InputSelectedPosition->anchoredPosition().y - marker->anchoredPosition().y;
    Engine::Tweening::MoveAnchoredY(ContentVisuals, to, MOVE_SECONDS)->SetEase(Ease::InOutQuad);
}

void EmailEntryPromptController::MoveBack() {
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, 0, MOVE_SECONDS)->SetEase(Ease::InOutQuad);
}

void EmailEntryPromptController::DisposeSelf() {
    RemoveListeners();
    if (ContentVisuals) Tweens::Kill(ContentVisuals);
    OnCancelled.Clear();
    OnSubmitted.Clear();
    m_ActiveInput.reset();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
