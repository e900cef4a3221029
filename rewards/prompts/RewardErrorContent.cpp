/*
 * Connects the reward layout's widgets to their field names and reports the single references that
 * were left unassigned. Both methods walk the members in the same order, and neither changes what
 * is shown: choosing a look, a prize container and the texts is left to the code that uses this
 * content. A new widget needs a member in the class, an entry in DescribeFields and, if it is a
 * single reference, a check in AssertEditorAssignments.
 */
#include "rewards/prompts/RewardErrorContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// Runs the registration during static initialisation, under the full type name and with
// BaseLottoUGUIContent as the base; the constant itself is not read.
const bool s_Registered = Engine::ComponentRegistry::Register<RewardErrorContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.RewardErrorContent");
}

// Each string repeats its member's name exactly. The pairing is by hand, and the compiler cannot
// notice a string set against the wrong member of the same type, so both halves of a line must
// change together.
void RewardErrorContent::DescribeFields(Engine::FieldTable<RewardErrorContent>& f) {
    f.Field("Visuals", &RewardErrorContent::Visuals);
    f.Field("PromptVisuals", &RewardErrorContent::PromptVisuals);
    f.Field("ParticleContainer", &RewardErrorContent::ParticleContainer);
    f.Field("ButtonContainer", &RewardErrorContent::ButtonContainer);
    f.Field("LottoBG", &RewardErrorContent::LottoBG);
    f.Field("KenoBG", &RewardErrorContent::KenoBG);
    f.Field("LottoNiceJobHeader", &RewardErrorContent::LottoNiceJobHeader);
    f.Field("LottoCongratsHeader", &RewardErrorContent::LottoCongratsHeader);
    f.Field("KenoGreatJobHeader", &RewardErrorContent::KenoGreatJobHeader);
    f.Field("KenoCongratsHeader", &RewardErrorContent::KenoCongratsHeader);
    // One container for each prize combination: cash with tokens, tokens alone, cash alone. The
    // label names below start with CashAndTokens, Tokens or Cash to match.
    f.Field("CashAndTokenContainer", &RewardErrorContent::CashAndTokenContainer);
    f.Field("TokenContainer", &RewardErrorContent::TokenContainer);
    f.Field("CashContainer", &RewardErrorContent::CashContainer);
    f.Field("LottoAmperstamp", &RewardErrorContent::LottoAmperstamp);
    f.Field("KenoAmperstamp", &RewardErrorContent::KenoAmperstamp);
    // These two are lists, unlike the single references around them, so their length comes from
    // the layout and code that walks them should not assume a fixed count.
    f.Field("LottoNumberContainers", &RewardErrorContent::LottoNumberContainers);
    f.Field("KenoNumberContainers", &RewardErrorContent::KenoNumberContainers);
    f.Field("CashAndTokensHeaderLbl", &RewardErrorContent::CashAndTokensHeaderLbl);
    f.Field("CashAndTokensCashAmountLbl", &RewardErrorContent::CashAndTokensCashAmountLbl);
    f.Field("CashAndTokensTokenAmountLbl", &RewardErrorContent::CashAndTokensTokenAmountLbl);
    f.Field("CashAndTokensClaimCodeLbl", &RewardErrorContent::CashAndTokensClaimCodeLbl);
    // The tokens group has a message label where the two groups with cash have a claim-code label.
    f.Field("TokensHeaderLbl", &RewardErrorContent::TokensHeaderLbl);
    f.Field("TokensMessageLbl", &RewardErrorContent::TokensMessageLbl);
    f.Field("TokensAmountLbl", &RewardErrorContent::TokensAmountLbl);
    f.Field("DividerImage", &RewardErrorContent::DividerImage);
    f.Field("CashImage", &RewardErrorContent::CashImage);
    f.Field("CashAndTokenCashImage", &RewardErrorContent::CashAndTokenCashImage);
    f.Field("CashHeaderLbl", &RewardErrorContent::CashHeaderLbl);
    f.Field("CashAmountLbl", &RewardErrorContent::CashAmountLbl);
    f.Field("CashClaimCodeLbl", &RewardErrorContent::CashClaimCodeLbl);
    // Buttons and labels are separate fields matched only by their number, so ActionButtonOneLabel
    // has to be the text that belongs to ActionButtonOne.
    f.Field("ActionButtonOne", &RewardErrorContent::ActionButtonOne);
    f.Field("ActionButtonTwo", &RewardErrorContent::ActionButtonTwo);
    f.Field("ActionButtonThree", &RewardErrorContent::ActionButtonThree);
    f.Field("ActionButtonOneLabel", &RewardErrorContent::ActionButtonOneLabel);
    f.Field("ActionButtonTwoLabel", &RewardErrorContent::ActionButtonTwoLabel);
    f.Field("ActionButtonThreeLabel", &RewardErrorContent::ActionButtonThreeLabel);
}

// Checks every field of DescribeFields except LottoNumberContainers and KenoNumberContainers. An
// empty list is therefore not reported here, and users of the lists have to cope with one.
void RewardErrorContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(PromptVisuals, "PromptVisuals");
    AssertAssigned(ParticleContainer, "ParticleContainer");
    AssertAssigned(ButtonContainer, "ButtonContainer");
    AssertAssigned(LottoBG, "LottoBG");
    AssertAssigned(KenoBG, "KenoBG");
    AssertAssigned(LottoNiceJobHeader, "LottoNiceJobHeader");
    AssertAssigned(LottoCongratsHeader, "LottoCongratsHeader");
    AssertAssigned(KenoGreatJobHeader, "KenoGreatJobHeader");
    AssertAssigned(KenoCongratsHeader, "KenoCongratsHeader");
    AssertAssigned(CashAndTokenContainer, "CashAndTokenContainer");
    AssertAssigned(TokenContainer, "TokenContainer");
    AssertAssigned(CashContainer, "CashContainer");
    AssertAssigned(LottoAmperstamp, "LottoAmperstamp");
    AssertAssigned(KenoAmperstamp, "KenoAmperstamp");
    AssertAssigned(CashAndTokensHeaderLbl, "CashAndTokensHeaderLbl");
    AssertAssigned(CashAndTokensCashAmountLbl, "CashAndTokensCashAmountLbl");
    AssertAssigned(CashAndTokensTokenAmountLbl, "CashAndTokensTokenAmountLbl");
    AssertAssigned(CashAndTokensClaimCodeLbl, "CashAndTokensClaimCodeLbl");
    AssertAssigned(TokensHeaderLbl, "TokensHeaderLbl");
    AssertAssigned(TokensMessageLbl, "TokensMessageLbl");
    AssertAssigned(TokensAmountLbl, "TokensAmountLbl");
    AssertAssigned(DividerImage, "DividerImage");
    AssertAssigned(CashImage, "CashImage");
    AssertAssigned(CashAndTokenCashImage, "CashAndTokenCashImage");
    AssertAssigned(CashHeaderLbl, "CashHeaderLbl");
    AssertAssigned(CashAmountLbl, "CashAmountLbl");
    AssertAssigned(CashClaimCodeLbl, "CashClaimCodeLbl");
    // All three buttons and their labels must exist in the layout, even for a reward that needs
    // fewer of them.
    AssertAssigned(ActionButtonOne, "ActionButtonOne");
    AssertAssigned(ActionButtonTwo, "ActionButtonTwo");
    AssertAssigned(ActionButtonThree, "ActionButtonThree");
    AssertAssigned(ActionButtonOneLabel, "ActionButtonOneLabel");
    AssertAssigned(ActionButtonTwoLabel, "ActionButtonTwoLabel");
    AssertAssigned(ActionButtonThreeLabel, "ActionButtonThreeLabel");
}

}  // namespace Vexlo::Lotto::UI
