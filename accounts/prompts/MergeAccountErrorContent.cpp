/*
 * Registers the merge screen's layout component, binds its members by name and checks that they
 * were assigned.
 */
#include "accounts/prompts/MergeAccountErrorContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration happens while this constant is initialized, so no other code has to call it.
const bool s_Registered = Engine::ComponentRegistry::Register<MergeAccountErrorContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.MergeAccountErrorContent");
}

void MergeAccountErrorContent::DescribeFields(Engine::FieldTable<MergeAccountErrorContent>& f) {
    f.Field("Visuals", &MergeAccountErrorContent::Visuals);
    f.Field("ContinueBtn", &MergeAccountErrorContent::ContinueBtn);
    f.Field("CloseBtn", &MergeAccountErrorContent::CloseBtn);
    f.Field("MessageLbl", &MergeAccountErrorContent::MessageLbl);
    f.Field("ContinueBtnLbl", &MergeAccountErrorContent::ContinueBtnLbl);
    // The DeleteAccount labels describe the account whose type is "previous", the FinalAccount
    // labels the one whose type is "final". The controller makes that match, so swapping two
    // bindings here would show a player the wrong account as the one to go.
    f.Field("DeleteAccountHeaderLbl", &MergeAccountErrorContent::DeleteAccountHeaderLbl);
    f.Field("DeleteAccountEmailLbl", &MergeAccountErrorContent::DeleteAccountEmailLbl);
    f.Field("DeleteAccountTokensLbl", &MergeAccountErrorContent::DeleteAccountTokensLbl);
    f.Field("FinalAccountHeaderLbl", &MergeAccountErrorContent::FinalAccountHeaderLbl);
    f.Field("FinalAccountEmailLbl", &MergeAccountErrorContent::FinalAccountEmailLbl);
    f.Field("FinalAccountTokensLbl", &MergeAccountErrorContent::FinalAccountTokensLbl);
}

// Holds the same eleven members as DescribeFields. The controller writes to the labels and adds to
// the buttons without null checks, so a member added to one list belongs in the other too.
void MergeAccountErrorContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(ContinueBtn, "ContinueBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(MessageLbl, "MessageLbl");
    AssertAssigned(ContinueBtnLbl, "ContinueBtnLbl");
    AssertAssigned(DeleteAccountHeaderLbl, "DeleteAccountHeaderLbl");
    AssertAssigned(DeleteAccountEmailLbl, "DeleteAccountEmailLbl");
    AssertAssigned(DeleteAccountTokensLbl, "DeleteAccountTokensLbl");
    AssertAssigned(FinalAccountHeaderLbl, "FinalAccountHeaderLbl");
    AssertAssigned(FinalAccountEmailLbl, "FinalAccountEmailLbl");
    AssertAssigned(FinalAccountTokensLbl, "FinalAccountTokensLbl");
}

}  // namespace Vexlo::Lotto::UI
