#include "accounts/prompts/EmailEntryPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInputField.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<EmailEntryPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.EmailEntryPromptContent");
}

void EmailEntryPromptContent::DescribeFields(Engine::FieldTable<EmailEntryPromptContent>& f) {
    using C = EmailEntryPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("InputSelectedPosition", &C::InputSelectedPosition);
    f.Field("EmailPosition", &C::EmailPosition);
    f.Field("PasswordPosition", &C::PasswordPosition);
    f.Field("SignInBtn", &C::SignInBtn);
    f.Field("ForgotPassBtn", &C::ForgotPassBtn);
    f.Field("CloseBtn", &C::CloseBtn);
    f.Field("PrivacyPolicyBtn", &C::PrivacyPolicyBtn);
    f.Field("InfoLbl", &C::InfoLbl);
    f.Field("ErrorLbl", &C::ErrorLbl);
    f.Field("SignInLbl", &C::SignInLbl);
    f.Field("ForgotPassLbl", &C::ForgotPassLbl);
    f.Field("PrivacyPolicyLbl", &C::PrivacyPolicyLbl);
    f.Field("EmailInput", &C::EmailInput);
    f.Field("PasswordInput", &C::PasswordInput);
}

void EmailEntryPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(InputSelectedPosition, "InputSelectedPosition");
    AssertAssigned(EmailPosition, "EmailPosition");
    AssertAssigned(PasswordPosition, "PasswordPosition");
    AssertAssigned(SignInBtn, "SignInBtn");
    AssertAssigned(ForgotPassBtn, "ForgotPassBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(PrivacyPolicyBtn, "PrivacyPolicyBtn");
    AssertAssigned(InfoLbl, "InfoLbl");
    AssertAssigned(ErrorLbl, "ErrorLbl");
    AssertAssigned(SignInLbl, "SignInLbl");
    AssertAssigned(ForgotPassLbl, "ForgotPassLbl");
    AssertAssigned(PrivacyPolicyLbl, "PrivacyPolicyLbl");
    AssertAssigned(EmailInput, "EmailInput");
    AssertAssigned(PasswordInput, "PasswordInput");
}

}  // namespace Vexlo::Lotto::UI
