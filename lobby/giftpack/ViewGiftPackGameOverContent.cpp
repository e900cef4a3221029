/*
 * Ties the game-over layout to its C++ type. Registration makes the type known under its full
 * name, DescribeFields pairs each serialized field name with a member, and AssertEditorAssignments
 * checks the same members for a missing reference. A part added to the layout needs an entry in
 * both lists besides its declaration.
 */
#include "lobby/giftpack/ViewGiftPackGameOverContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// The constant exists for its initializer, which registers the type during static initialization,
// before any code asks for it by name. The string is the key for that lookup, so it must stay
// equal to the name the layouts use, even if the C++ class is renamed.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackGameOverContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackGameOverContent");
}

// The strings are the names under which the layout stores its references. Renaming a member is
// harmless while its string stays; changing the string breaks the link to the layout's data.
void ViewGiftPackGameOverContent::DescribeFields(Engine::FieldTable<ViewGiftPackGameOverContent>& f) {
    using C = ViewGiftPackGameOverContent;
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_HeaderLbl", &C::m_HeaderLbl);
    f.Field("m_ClaimCodeLbl", &C::m_ClaimCodeLbl);
    f.Field("m_ContinueButtonLbl", &C::m_ContinueButtonLbl);
    f.Field("m_PlayMoreButtonLbl", &C::m_PlayMoreButtonLbl);
    f.Field("m_FooterLbl", &C::m_FooterLbl);
    f.Field("m_TokensHeaderLbl", &C::m_TokensHeaderLbl);
    f.Field("m_TokensAmountLbl", &C::m_TokensAmountLbl);
    f.Field("m_CashHeaderLbl", &C::m_CashHeaderLbl);
    f.Field("m_CashAmountLbl", &C::m_CashAmountLbl);
    f.Field("m_ShareLbl", &C::m_ShareLbl);
    f.Field("m_GameLogo", &C::m_GameLogo);
    f.Field("m_CloseButton", &C::m_CloseButton);
    f.Field("m_ContinueButton", &C::m_ContinueButton);
    f.Field("m_PlayMoreButton", &C::m_PlayMoreButton);
    f.Field("m_FacebookButton", &C::m_FacebookButton);
    f.Field("m_TwitterButton", &C::m_TwitterButton);
    f.Field("m_ContinueBackground", &C::m_ContinueBackground);
    f.Field("m_FinalBackground", &C::m_FinalBackground);
    f.Field("m_ContinueButtonObject", &C::m_ContinueButtonObject);
    f.Field("m_PlayMoreButtonObject", &C::m_PlayMoreButtonObject);
    f.Field("m_FooterBackgroundContinue", &C::m_FooterBackgroundContinue);
    f.Field("m_FooterBackgroundFinal", &C::m_FooterBackgroundFinal);
    f.Field("m_CashPanel", &C::m_CashPanel);
    f.Field("m_TokensPanel", &C::m_TokensPanel);
    f.Field("m_Divider", &C::m_Divider);
}

// Passes each reference with its name, so that a report can tell which one is unassigned. The
// controller still tests most parts for null before using them.
void ViewGiftPackGameOverContent::AssertEditorAssignments() {
    AssertAssigned(m_Visuals, "m_Visuals");
    AssertAssigned(m_HeaderLbl, "m_HeaderLbl");
    AssertAssigned(m_ClaimCodeLbl, "m_ClaimCodeLbl");
    AssertAssigned(m_ContinueButtonLbl, "m_ContinueButtonLbl");
    AssertAssigned(m_PlayMoreButtonLbl, "m_PlayMoreButtonLbl");
    AssertAssigned(m_FooterLbl, "m_FooterLbl");
    AssertAssigned(m_TokensHeaderLbl, "m_TokensHeaderLbl");
    AssertAssigned(m_TokensAmountLbl, "m_TokensAmountLbl");
    AssertAssigned(m_CashHeaderLbl, "m_CashHeaderLbl");
    AssertAssigned(m_CashAmountLbl, "m_CashAmountLbl");
    AssertAssigned(m_ShareLbl, "m_ShareLbl");
    AssertAssigned(m_GameLogo, "m_GameLogo");
    AssertAssigned(m_CloseButton, "m_CloseButton");
    AssertAssigned(m_ContinueButton, "m_ContinueButton");
    AssertAssigned(m_PlayMoreButton, "m_PlayMoreButton");
    AssertAssigned(m_FacebookButton, "m_FacebookButton");
    AssertAssigned(m_TwitterButton, "m_TwitterButton");
    AssertAssigned(m_ContinueBackground, "m_ContinueBackground");
    AssertAssigned(m_FinalBackground, "m_FinalBackground");
    AssertAssigned(m_ContinueButtonObject, "m_ContinueButtonObject");
    AssertAssigned(m_PlayMoreButtonObject, "m_PlayMoreButtonObject");
    AssertAssigned(m_FooterBackgroundContinue, "m_FooterBackgroundContinue");
    AssertAssigned(m_FooterBackgroundFinal, "m_FooterBackgroundFinal");
    AssertAssigned(m_CashPanel, "m_CashPanel");
    AssertAssigned(m_TokensPanel, "m_TokensPanel");
    AssertAssigned(m_Divider, "m_Divider");
}

}  // namespace Vexlo::Lotto::GiftPack
