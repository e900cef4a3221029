/*
 * Fills one token row: puts it under its container, writes the match count and the token amount,
 * and picks a background. It keeps no state of its own, so calling Init again simply overwrites
 * the row.
 */
#include "results/keno/KenoPayTableTokenElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "framework/system/Culture.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoPayTableTokenElement>("Vexlo.Lotto.UI.KenoPayTableTokenElement");
}

void KenoPayTableTokenElement::DescribeFields(Engine::FieldTable<KenoPayTableTokenElement>& f) {
    f.Field("BG", &KenoPayTableTokenElement::BG);
    f.Field("CornerBG", &KenoPayTableTokenElement::CornerBG);
    f.Field("MatchNumberLbl", &KenoPayTableTokenElement::MatchNumberLbl);
    f.Field("PayAmountLbl", &KenoPayTableTokenElement::PayAmountLbl);
}

void KenoPayTableTokenElement::Init(const std::shared_ptr<Engine::Transform>& parent, int32_t matchNumber,
                                    uint64_t payAmount, bool hasBG, bool isFinal) {
    KenoResultsLayout::Reset(transform(), parent);
    MatchNumberLbl->SetText(std::to_string(matchNumber));
    PayAmountLbl->SetText(Tarsil::System::Culture::FormatNumber(payAmount, "N0"));
    // Where the layout has a corner background, the last row shows it in place of the stripe: row
    // 10 is even and final, so BG goes off and CornerBG on. Without one, row 10 keeps the plain
    // stripe.
    if (CornerBG) {
        KenoResultsLayout::Show(BG, hasBG && !isFinal);
        KenoResultsLayout::Show(CornerBG, isFinal);
    } else {
        KenoResultsLayout::Show(BG, hasBG);
    }
}

}  // namespace Vexlo::Lotto::UI
