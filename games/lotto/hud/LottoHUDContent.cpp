/*
 * Ties the token bar's layout fields to the members that LottoHUDController reads, and checks the
 * required ones.
 */
#include "games/lotto/hud/LottoHUDContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration is a side effect of initialising this constant; nothing here reads its value.
const bool s_Registered = Engine::ComponentRegistry::Register<LottoHUDContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.LottoHUDContent");
}

void LottoHUDContent::DescribeFields(Engine::FieldTable<LottoHUDContent>& f) {
    f.Field("Visuals", &LottoHUDContent::Visuals);
    f.Field("TokensBtn", &LottoHUDContent::TokensBtn);
    f.Field("KenoLogo", &LottoHUDContent::KenoLogo);
    f.Field("TokenAmountLbl", &LottoHUDContent::TokenAmountLbl);
    f.Field("TokensLbl", &LottoHUDContent::TokensLbl);
    f.Field("AllGems", &LottoHUDContent::AllGems);
}

void LottoHUDContent::AssertEditorAssignments() {
    // Required: the controller uses Visuals without a null check while setting up, whereas it
    // tests KenoLogo and TokensBtn first.
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(TokenAmountLbl, "TokenAmountLbl");
}

}  // namespace Vexlo::Lotto::UI
