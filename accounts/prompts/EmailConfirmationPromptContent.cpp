#include "accounts/prompts/EmailConfirmationPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInputField.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<EmailConfirmationPromptContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.EmailConfirmationPromptContent");
}

void EmailConfirmationPromptContent::DescribeFields(Engine::FieldTable<EmailConfirmationPromptContent>& f) {
    f.Field("Visuals", &EmailConfirmationPromptContent::Visuals);
    f.Field("InputSelectedPosition", &EmailConfirmationPromptContent::InputSelectedPosition);
    f.Field("EmailPosition", &EmailConfirmationPromptContent::EmailPosition);
    f.Field("ConfirmEmailBtn", &EmailConfirmationPromptContent::ConfirmEmailBtn);
    f.Field("CloseBtn", &EmailConfirmationPromptContent::CloseBtn);
    f.Field("InfoLbl", &EmailConfirmationPromptContent::InfoLbl);
    f.Field("ErrorLbl", &EmailConfirmationPromptContent::ErrorLbl);
    f.Field("ConfirmEmailLbl", &EmailConfirmationPromptContent::ConfirmEmailLbl);
    f.Field("PlaceholderLbl", &EmailConfirmationPromptContent::PlaceholderLbl);
    f.Field("ConfirmLbl", &EmailConfirmationPromptContent::ConfirmLbl);
    f.Field("EmailInput", &EmailConfirmationPromptContent::EmailInput);
}

void EmailConfirmationPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(InputSelectedPosition, "InputSelectedPosition");
    AssertAssigned(EmailPosition, "EmailPosition");
    AssertAssigned(ConfirmEmailBtn, "ConfirmEmailBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(InfoLbl, "InfoLbl");
    AssertAssigned(ErrorLbl, "ErrorLbl");
    AssertAssigned(ConfirmEmailLbl, "ConfirmEmailLbl");
    AssertAssigned(PlaceholderLbl, "PlaceholderLbl");
    AssertAssigned(ConfirmLbl, "ConfirmLbl");
    AssertAssigned(EmailInput, "EmailInput");
}

}  // namespace Vexlo::Lotto::UI
