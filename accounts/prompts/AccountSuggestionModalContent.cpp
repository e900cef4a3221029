/*
 * Ties the modal's layout to its typed fields and checks that they were filled in. DescribeFields
 * gives each member its layout name, and AssertEditorAssignments goes through the same members
 * under the same names, so a new field has to be added to both.
 */
#include "accounts/prompts/AccountSuggestionModalContent.h"

#include "accounts/prompts/AccountSuggestionCell.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration happens as a side effect of initialising this constant, so no explicit call is
// needed.
const bool s_Registered =
    Engine::ComponentRegistry::Register<AccountSuggestionModalContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.AccountSuggestionModalContent");
}

// The strings are the link to the layout data: renaming a member is harmless there as long as its
// string stays the same.
void AccountSuggestionModalContent::DescribeFields(Engine::FieldTable<AccountSuggestionModalContent>& f) {
    f.Field("Visuals", &AccountSuggestionModalContent::Visuals);
    f.Field("SuggestionContent", &AccountSuggestionModalContent::SuggestionContent);
    f.Field("CreateAccountBtn", &AccountSuggestionModalContent::CreateAccountBtn);
    f.Field("CloseBtn", &AccountSuggestionModalContent::CloseBtn);
    f.Field("BodyLbl", &AccountSuggestionModalContent::BodyLbl);
    f.Field("CreateAccountLbl", &AccountSuggestionModalContent::CreateAccountLbl);
    f.Field("FinalHeaderLbl", &AccountSuggestionModalContent::FinalHeaderLbl);
    // Within this class the name means the template cell member, not the cell type.
    f.Field("AccountSuggestionCell", &AccountSuggestionModalContent::AccountSuggestionCell);
}

void AccountSuggestionModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(SuggestionContent, "SuggestionContent");
    AssertAssigned(CreateAccountBtn, "CreateAccountBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(BodyLbl, "BodyLbl");
    AssertAssigned(CreateAccountLbl, "CreateAccountLbl");
    AssertAssigned(FinalHeaderLbl, "FinalHeaderLbl");
    AssertAssigned(AccountSuggestionCell, "AccountSuggestionCell");
}

}  // namespace Vexlo::Lotto::UI
