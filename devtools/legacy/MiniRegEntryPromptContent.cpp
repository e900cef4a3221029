#include "devtools/legacy/MiniRegEntryPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInputField.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<MiniRegEntryPromptContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.MiniRegEntryPromptContent");
}

void MiniRegEntryPromptContent::DescribeFields(Engine::FieldTable<MiniRegEntryPromptContent>& f) {
    using C = MiniRegEntryPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("InputSelectedPosition", &C::InputSelectedPosition);
    f.Field("EmailPosition", &C::EmailPosition);
    f.Field("ConfirmEmailPosition", &C::ConfirmEmailPosition);
    f.Field("PasswordPosition", &C::PasswordPosition);
    f.Field("ConfirmPasswordPosition", &C::ConfirmPasswordPosition);
    f.Field("RegisterBtn", &C::RegisterBtn);
    f.Field("CloseBtn", &C::CloseBtn);
    f.Field("PrivacyPolicyBtn", &C::PrivacyPolicyBtn);
    f.Field("InfoLbl", &C::InfoLbl);
    f.Field("ErrorLbl", &C::ErrorLbl);
    f.Field("RegisterLbl", &C::RegisterLbl);
    f.Field("PrivacyPolicyLbl", &C::PrivacyPolicyLbl);
    f.Field("EmailInput", &C::EmailInput);
    f.Field("ConfirmEmailInput", &C::ConfirmEmailInput);
    f.Field("PasswordInput", &C::PasswordInput);
    f.Field("ConfirmPasswordInput", &C::ConfirmPasswordInput);
}

void MiniRegEntryPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(InputSelectedPosition, "InputSelectedPosition");
    AssertAssigned(EmailPosition, "EmailPosition");
    AssertAssigned(ConfirmEmailPosition, "ConfirmEmailPosition");
    AssertAssigned(PasswordPosition, "PasswordPosition");
    AssertAssigned(ConfirmPasswordPosition, "ConfirmPasswordPosition");
    AssertAssigned(RegisterBtn, "RegisterBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(PrivacyPolicyBtn, "PrivacyPolicyBtn");
    AssertAssigned(InfoLbl, "InfoLbl");
    AssertAssigned(ErrorLbl, "ErrorLbl");
    AssertAssigned(RegisterLbl, "RegisterLbl");
    AssertAssigned(PrivacyPolicyLbl, "PrivacyPolicyLbl");
    AssertAssigned(EmailInput, "EmailInput");
    AssertAssigned(ConfirmEmailInput, "ConfirmEmailInput");
    AssertAssigned(PasswordInput, "PasswordInput");
    AssertAssigned(ConfirmPasswordInput, "ConfirmPasswordInput");
}

}  // namespace Vexlo::Lotto::UI
