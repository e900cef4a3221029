/*
 * Shows one amount in one of three forms chosen by its sign: below zero a jackpot icon, zero a row
 * of dashes, above zero a formatted number. Init first hides all the forms, then reveals the
 * chosen one, and last attaches the element to its parent.
 */
#include "results/checkmynumbers/MatchKeyElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<MatchKeyElement>("Vexlo.Lotto.UI.MatchKeyElement");
}

void MatchKeyElement::DescribeFields(Engine::FieldTable<MatchKeyElement>& f) {
    f.Field("AmountLbl", &MatchKeyElement::AmountLbl);
    f.Field("Jackpot", &MatchKeyElement::Jackpot);
    f.Field("PPJackpot", &MatchKeyElement::PPJackpot);
    f.Field("TokenColor", &MatchKeyElement::TokenColor);
    f.Field("CashColor", &MatchKeyElement::CashColor);
}

void MatchKeyElement::Init(int32_t amount, const std::shared_ptr<Engine::Transform>& parent, bool isCash,
                           bool isPP) {
    // Hiding everything first means at most one form is visible, whatever the layout had switched
    // on.
    if (PPJackpot) PPJackpot->SetActive(false);
    if (Jackpot) Jackpot->SetActive(false);
    if (AmountLbl) AmountLbl->sceneObject()->SetActive(false);
    if (amount < 0) {
        // The icon follows isPP alone; isCash has no effect on a jackpot.
        if (isPP ? PPJackpot : Jackpot) (isPP ? PPJackpot : Jackpot)->SetActive(true);
    } else if (AmountLbl) {
        AmountLbl->sceneObject()->SetActive(true);
        AmountLbl->SetColor(isCash ? CashColor : TokenColor);
        if (amount == 0) {
            AmountLbl->SetText("- - - -");
        } else {
            // For an amount of 500 the text is "+ $500" for power-prize cash, "+ 500" for
            // power-prize tokens, "$500" for plain cash and "500" for plain tokens.
            const char* prefix = isPP ? (isCash ? "+ $" : "+ ") : (isCash ? "$" : "");
            AmountLbl->SetText(prefix + Tarsil::System::Culture::FormatNumber(amount, "N0"));
        }
    }
    transform()->SetParent(parent, false);
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform()))
        rect->SetSizeDelta({0, 0});
}

}  // namespace Vexlo::Lotto::UI
