/*
 * Fills a cash row of the pay table and places its icons and labels by arithmetic on their
 * anchored positions. Init writes the texts and finishes a row without cash at once, because the
 * tokens take over the cash label's place. A row with cash waits for OnShown, which needs the
 * width of the amount text. Init sets the flag that tells the two apart, so it must run first.
 */
#include "results/keno/KenoPayTableCashElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoPayTableCashElement>("Vexlo.Lotto.UI.KenoPayTableCashElement");

// Gives null for a transform of another kind. Callers use the result unchecked, so each label must
// sit on a RectTransform.
std::shared_ptr<Engine::UI::RectTransform> RectOf(const std::shared_ptr<Engine::UI::Label>& label) {
    return std::dynamic_pointer_cast<Engine::UI::RectTransform>(label->transform());
}

void MoveX(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

void KenoPayTableCashElement::DescribeFields(Engine::FieldTable<KenoPayTableCashElement>& f) {
    f.Field("TokenIcon", &KenoPayTableCashElement::TokenIcon);
    f.Field("PlusIcon", &KenoPayTableCashElement::PlusIcon);
    f.Field("BG", &KenoPayTableCashElement::BG);
    f.Field("MatchNumberLbl", &KenoPayTableCashElement::MatchNumberLbl);
    f.Field("TokenAmountLbl", &KenoPayTableCashElement::TokenAmountLbl);
    f.Field("CashAmountLbl", &KenoPayTableCashElement::CashAmountLbl);
}

void KenoPayTableCashElement::Init(const std::shared_ptr<Engine::Transform>& parent, int32_t matchNumber,
                                   uint64_t tokenAmount, uint64_t cashAmount, bool hasBG) {
    using Tarsil::System::Culture;
    KenoResultsLayout::Reset(transform(), parent);
    MatchNumberLbl->SetText(std::to_string(matchNumber));
    TokenAmountLbl->SetText(Culture::FormatNumber(tokenAmount, "N0"));
    CashAmountLbl->SetText("$" + Culture::FormatNumber(cashAmount, "N0"));
    KenoResultsLayout::Show(BG, hasBG);
    m_IsCashAward = cashAmount > 0;
    if (m_IsCashAward) return;
    KenoResultsLayout::Show(CashAmountLbl, false);
    KenoResultsLayout::Show(PlusIcon, false);
    const auto cashLabel = RectOf(CashAmountLbl);
    // With the cash label at x 100 and a token icon 40 wide, the icon goes to 75 and the token
    // text to 75 + 40 + 10 = 125.
    MoveX(TokenIcon, cashLabel->anchoredPosition().x - 25);
    MoveX(RectOf(TokenAmountLbl), TokenIcon->anchoredPosition().x + TokenIcon->rect().width + 10);
}

void KenoPayTableCashElement::OnShown() {
    if (!m_IsCashAward) return;
    const auto cashLabel = RectOf(CashAmountLbl);
    const float cashWidth = CashAmountLbl->preferredSize().x;
    // Each item is placed from the one before, so the order matters. With the label at 100, a text
    // 80 wide and a plus 20 wide, the plus goes to 100 + 80 + 10 + 10 = 200 and the token icon to
    // 220. The label itself never moves here, so repeated calls don't drift.
    MoveX(PlusIcon, cashLabel->anchoredPosition().x + cashWidth + PlusIcon->rect().width / 2 + 10);
    MoveX(TokenIcon, PlusIcon->anchoredPosition().x + PlusIcon->rect().width);
    MoveX(RectOf(TokenAmountLbl), TokenIcon->anchoredPosition().x + TokenIcon->rect().width + 10);
}

}  // namespace Vexlo::Lotto::UI
