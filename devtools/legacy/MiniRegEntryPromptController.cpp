#include "devtools/legacy/MiniRegEntryPromptController.h"

#include "accounts/prompts/EmailAddressCheck.h"
#include "devtools/legacy/MiniRegEntryPromptContent.h"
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
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Tarsil::UGUI::UGUIInputField;
using Tarsil::UGUI::UGUIInteractionEventArgs;

namespace {
void SetShown(const std::shared_ptr<Engine::UI::Label>& label, bool shown) {
    label->sceneObject()->SetActive(shown);
}

void SetPlaceholder(const std::shared_ptr<UGUIInputField>& field, const std::string& text) {
    if (auto placeholder = std::dynamic_pointer_cast<Engine::UI::Label>(field->Input()->placeholder()))
        placeholder->SetText(text);
}

// Characters outside the basic plane take two units.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}
}  // namespace

MiniRegEntryPromptController::MiniRegEntryPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_USER_LOGIN, LAYOUT, {LIBRARY}) {}

std::string MiniRegEntryPromptController::Copy(const std::string& key) const {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void MiniRegEntryPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    preload->InsertCommand(0,
                           Command::ShowLoaderCommand::ForLoadOf(SharedAs<MiniRegEntryPromptController>()));
}

void MiniRegEntryPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<MiniRegEntryPromptContent>();
    const auto& c = *m_Content;
    c.RegisterLbl->SetText(Copy("CP_REGISTER_BTN"));
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    ScreenHeight =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform())->rect().height;
    for (const auto& field : {c.EmailInput, c.ConfirmEmailInput, c.PasswordInput, c.ConfirmPasswordInput})
        field->Input()->SetShouldHideMobileInput(false);
    SetPlaceholder(c.EmailInput, Copy("CP_ENTER_EMAIL_LBL"));
    SetPlaceholder(c.ConfirmEmailInput, Copy("CP_CONFIRM_EMAIL_LBL"));
    SetPlaceholder(c.PasswordInput, Copy("CP_ENTER_PASSWORD_LBL"));
    SetPlaceholder(c.ConfirmPasswordInput, Copy("CP_CONFIRM_PASSWORD_LBL"));
    c.PrivacyPolicyLbl->SetText(Copy("CP_PRIVACY_POLICY_LBL"));
    c.InfoLbl->SetText(Copy("CP_ENTER_EMAIL_AND_PASSWORD"));
    ClearErrorOutput();
}

void MiniRegEntryPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void MiniRegEntryPromptController::InitAfterPlayInComplete() {
    AddListeners();
}

void MiniRegEntryPromptController::AddListeners() {
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    const auto& c = *m_Content;
    using P = MiniRegEntryPromptController;
    c.RegisterBtn->OnClick.Add(this, &P::HandleRegisterBtnOnClick);
    c.CloseBtn->OnClick.Add(this, &P::HandleCloseBtnOnClick);
    c.PrivacyPolicyBtn->OnClick.Add(this, &P::HandlePrivacyPolicyOnClick);
    const std::pair<Field, void (P::*)()> fields[] = {
        {c.EmailInput, &P::HandleEmailInputFieldsOnSubmitted},
        {c.ConfirmEmailInput, &P::HandleConfirmEmailInputFieldsOnSubmitted},
        {c.PasswordInput, &P::HandlePasswordInputFieldsOnSubmitted},
        {c.ConfirmPasswordInput, &P::HandleConfirmPasswordInputFieldsOnSubmitted}};
    for (size_t i = 0; i < 4; ++i) {
        const Field field = fields[i].first;
        const auto handler = fields[i].second;
        m_SubmitTokens[i] = field->OnSubmitted.Add(this, [this, field, handler] { Submit(field, handler); });
        field->Input()->onEndEdit.Add(this, EndEditHandlers()[i]);
        field->OnSelected.Add(this, &P::HandleOnSelected);
        field->OnDeselected.Add(this, &P::HandleOnDeselected);
    }
}

void MiniRegEntryPromptController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    const auto& c = *m_Content;
    using P = MiniRegEntryPromptController;
    c.RegisterBtn->OnClick.Remove(this, &P::HandleRegisterBtnOnClick);
    c.CloseBtn->OnClick.Remove(this, &P::HandleCloseBtnOnClick);
    c.PrivacyPolicyBtn->OnClick.Remove(this, &P::HandlePrivacyPolicyOnClick);
    const Field fields[] = {c.EmailInput, c.ConfirmEmailInput, c.PasswordInput, c.ConfirmPasswordInput};
    for (size_t i = 0; i < 4; ++i) {
        fields[i]->OnSubmitted.Remove(m_SubmitTokens[i]);
        if (auto input = fields[i]->Input()) input->onEndEdit.Remove(this, EndEditHandlers()[i]);
        fields[i]->OnSelected.Remove(this, &P::HandleOnSelected);
        fields[i]->OnDeselected.Remove(this, &P::HandleOnDeselected);
    }
}

// Buttons.

void MiniRegEntryPromptController::HandleRegisterBtnOnClick() {
    RemoveListeners();
    AppSounds::Play(AppSounds::BUTTON);
    ValidateInput();
    if (m_IsError) {
        AddListeners();
        return;
    }
    Dispatch(OnSubmitted, this);
    ClearSelf();
}

void MiniRegEntryPromptController::HandleCloseBtnOnClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    Dispatch(OnCancelled, this);
    ClearSelf();
}

void MiniRegEntryPromptController::HandlePrivacyPolicyOnClick() {
    auto app = AppContent::Instance();
    const std::string url =
        app->AppData && app->AppData->Config ? app->AppData->Config->PrivacyPolicyURL : "";
    if (!url.empty()) app->ShowNativeWebview(url, true);
}

// Selection.

void MiniRegEntryPromptController::HandleOnSelected(Engine::Object* sender, const UGUIInteractionEventArgs&) {
    ClearAllErrors();
    if (m_ActiveInput) Deselect(m_ActiveInput.get());
    const auto& c = *m_Content;
    const std::pair<Field, std::shared_ptr<Engine::UI::RectTransform>> markers[] = {
        {c.EmailInput, c.EmailPosition},
        {c.ConfirmEmailInput, c.ConfirmEmailPosition},
        {c.PasswordInput, c.PasswordPosition},
        {c.ConfirmPasswordInput, c.ConfirmPasswordPosition}};
    for (const auto& [field, marker] : markers) {
        if (field.get() != sender) continue;
        m_ActiveInput = field;
        c.InfoLbl->SetText(Copy("CP_ENTER_EMAIL_AND_PASSWORD"));
        MoveToInputFieldPosition(marker->anchoredPosition().y);
        return;
    }
}

void MiniRegEntryPromptController::HandleOnDeselected(Engine::Object* sender,
                                                      const UGUIInteractionEventArgs&) {
    Deselect(sender);
}

void MiniRegEntryPromptController::Deselect(Engine::Object* sender) {
    if (!sender || sender != m_ActiveInput.get()) return;
    m_ActiveInput.reset();
    MoveToDefaultPosition();
}

// Field submissions.

void MiniRegEntryPromptController::Submit(const Field& field,
                                          void (MiniRegEntryPromptController::*handler)()) {
    if (m_InFieldHandler || !m_Listening) return;
    if (field == m_FocusedInput && Engine::Time::frameCount() == m_FocusFrame) return;
    m_InFieldHandler = true;
    DeactivateInputs();
    m_InFieldHandler = false;
    ClearAllErrors();
    (this->*handler)();
}

void MiniRegEntryPromptController::FocusNext(const Field& field,
                                             const std::shared_ptr<Engine::UI::RectTransform>& marker) {
    m_FocusedInput = field;
    m_FocusFrame = Engine::Time::frameCount();
    if (!Engine::UI::EventSystem::alreadySelecting())
        Engine::UI::EventSystem::SetSelectedGameObject(field->SceneObject());
    field->Input()->ActivateInputField();
    if (m_ActiveInput != field) m_ActiveInput = field;
    MoveToInputFieldPosition(marker->anchoredPosition().y);
}

const std::array<void (MiniRegEntryPromptController::*)(), 4>&
MiniRegEntryPromptController::EndEditHandlers() {
    using P = MiniRegEntryPromptController;
    static const std::array<void (P::*)(), 4> handlers = {
        &P::HandleEmailOnEditEnd, &P::HandleConfirmEmailOnEditEnd, &P::HandlePasswordOnEditEnd,
        &P::HandleConfirmPasswordOnEditEnd};
    return handlers;
}

void MiniRegEntryPromptController::HandleEmailOnEditEnd() {
    Submit(m_Content->EmailInput, &MiniRegEntryPromptController::HandleEmailInputFieldsOnSubmitted);
}

void MiniRegEntryPromptController::HandleConfirmEmailOnEditEnd() {
    Submit(m_Content->ConfirmEmailInput,
           &MiniRegEntryPromptController::HandleConfirmEmailInputFieldsOnSubmitted);
}

void MiniRegEntryPromptController::HandlePasswordOnEditEnd() {
    Submit(m_Content->PasswordInput, &MiniRegEntryPromptController::HandlePasswordInputFieldsOnSubmitted);
}

void MiniRegEntryPromptController::HandleConfirmPasswordOnEditEnd() {
    Submit(m_Content->ConfirmPasswordInput,
           &MiniRegEntryPromptController::HandleConfirmPasswordInputFieldsOnSubmitted);
}

void MiniRegEntryPromptController::HandleEmailInputFieldsOnSubmitted() {
    m_EmailAddress = m_Content->EmailInput->Input()->text();
    if (m_EmailAddress.empty() || !IsEmailValid()) return Deselect(m_ActiveInput.get());
    FocusNext(m_Content->ConfirmEmailInput, m_Content->ConfirmEmailPosition);
}

void MiniRegEntryPromptController::HandleConfirmEmailInputFieldsOnSubmitted() {
    m_ConfirmEmailAddress = m_Content->ConfirmEmailInput->Input()->text();
    if (m_ConfirmEmailAddress != m_EmailAddress) {
        if (!m_ConfirmEmailAddress.empty()) OutputError(EMAILS_DIFFER, m_Content->ConfirmEmailInput);
        return Deselect(m_ActiveInput.get());
    }
    FocusNext(m_Content->PasswordInput, m_Content->PasswordPosition);
}

void MiniRegEntryPromptController::HandlePasswordInputFieldsOnSubmitted() {
    m_Password = m_Content->PasswordInput->Input()->text();
    if (m_Password.empty() || !IsPasswordValid()) return Deselect(m_ActiveInput.get());
    ClearAllErrors();
    FocusNext(m_Content->ConfirmPasswordInput, m_Content->ConfirmPasswordPosition);
}

void MiniRegEntryPromptController::HandleConfirmPasswordInputFieldsOnSubmitted() {
    m_ConfirmPassword = m_Content->ConfirmPasswordInput->Input()->text();
    if (!m_ConfirmPassword.empty() && m_ConfirmPassword == m_Password) return HandleRegisterBtnOnClick();
    if (!m_ConfirmPassword.empty()) OutputError(PASSWORDS_DIFFER, m_Content->PasswordInput);
    Deselect(m_ActiveInput.get());
}

// Checks.

std::string MiniRegEntryPromptController::TrimField(const Field& field) {
    auto input = field->Input();
    std::string trimmed = EmailAddressCheck::Trim(input->text());
    input->SetTextWithoutNotify(trimmed);
    return trimmed;
}

bool MiniRegEntryPromptController::Fail(const char* message, const Field& field) {
    ClearAllErrors();
    OutputError(message, field);
    return false;
}

bool MiniRegEntryPromptController::IsEmailValid() {
    m_EmailAddress = TrimField(m_Content->EmailInput);
    if (!m_EmailAddress.empty() && EmailAddressCheck::IsEmailAddress(m_EmailAddress)) return true;
    return Fail(INVALID_EMAIL, m_Content->EmailInput);
}

bool MiniRegEntryPromptController::IsConfirmEmailValid() {
    m_ConfirmEmailAddress = TrimField(m_Content->ConfirmEmailInput);
    if (m_ConfirmEmailAddress == m_EmailAddress) return true;
    return Fail(INVALID_CONFIRM_EMAIL, m_Content->ConfirmEmailInput);
}

bool MiniRegEntryPromptController::IsPasswordValid() {
    m_Password = TrimField(m_Content->PasswordInput);
    if (Utf16Length(m_Password) >= MIN_PASSWORD_LENGTH) return true;
    return Fail(INVALID_PASSWORD, m_Content->PasswordInput);
}

bool MiniRegEntryPromptController::IsConfirmPasswordValid() {
    m_ConfirmPassword = TrimField(m_Content->ConfirmPasswordInput);
    if (m_ConfirmPassword == m_Password) return true;
    return Fail(INVALID_CONFIRM_PASSWORD, m_Content->ConfirmPasswordInput);
}

void MiniRegEntryPromptController::ValidateInput() {
    m_InFieldHandler = true;
    DeactivateInputs();
    m_InFieldHandler = false;
    MoveToDefaultPosition();
    // An error left from a field's own submission (an untrimmed confirmation, say) would otherwise
    // refuse entries that pass every check.
    ClearErrorOutput();
    IsEmailValid() && IsConfirmEmailValid() && IsPasswordValid() && IsConfirmPasswordValid();
}

// Error display and panel.

void MiniRegEntryPromptController::OutputError(const std::string& message, const Field& field) {
    m_IsError = true;
    m_Content->ErrorLbl->SetText(message);
    SetShown(m_Content->ErrorLbl, true);
    SetShown(m_Content->InfoLbl, false);
    field->SetHasError(true);
}

void MiniRegEntryPromptController::ClearErrorOutput() {
    m_IsError = false;
    SetShown(m_Content->ErrorLbl, false);
    SetShown(m_Content->InfoLbl, true);
    m_Content->ErrorLbl->SetText("");
}

void MiniRegEntryPromptController::ClearAllErrors() {
    ClearErrorOutput();
    const auto& c = *m_Content;
    for (const auto& field : {c.EmailInput, c.ConfirmEmailInput, c.PasswordInput, c.ConfirmPasswordInput})
        field->SetHasError(false);
}

void MiniRegEntryPromptController::MoveToInputFieldPosition(float y) {
    Tweens::Kill(ContentVisuals);
    const float to = m_Content->InputSelectedPosition->anchoredPosition().y - y;
    Engine::Tweening::MoveAnchoredY(ContentVisuals, to, MOVE_SECONDS)->SetEase(Ease::InOutQuad);
}

void MiniRegEntryPromptController::MoveToDefaultPosition() {
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, 0, MOVE_SECONDS)->SetEase(Ease::InOutQuad);
}

void MiniRegEntryPromptController::DeactivateInputs() {
    const auto& c = *m_Content;
    for (const auto& field : {c.EmailInput, c.ConfirmEmailInput, c.PasswordInput, c.ConfirmPasswordInput})
        field->Input()->DeactivateInputField();
}

void MiniRegEntryPromptController::DisposeSelf() {
    RemoveListeners();
    if (ContentVisuals) Tweens::Kill(ContentVisuals);
    OnCancelled.Clear();
    OnSubmitted.Clear();
    m_ActiveInput.reset();
    m_FocusedInput.reset();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
