/*
 * Fills a results row for a cash award by reusing the inherited token label and token amount for
 * cash. Init runs the base set-up, then sets constants, colours, award, multiplier and picked
 * numbers.
 */
#include "results/checkmynumbers/MultiplierResultsCashCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<MultiplierResultsCashCell, BaseResultsCell>(
    "MultiplierResultsCashCell");
}

void MultiplierResultsCashCell::DescribeFields(Engine::FieldTable<MultiplierResultsCashCell>& f) {
    f.Field("m_MultiplierLabel", &MultiplierResultsCashCell::m_MultiplierLabel);
}

// The award is passed as cash only, and the jackpot display is switched off whatever the amount.
void MultiplierResultsCashCell::Init(int32_t cash, const std::vector<int32_t>& pickedNumbers,
                                     const std::string& multiplier) {
    BaseResultsCell::Init();
    SetConstants();
    SetCellColours();
    ToggleJackpot(false);
    SetCash(cash);
    if (m_MultiplierLabel) m_MultiplierLabel->SetText(multiplier);
    InitPickedNumbers(pickedNumbers);
}

void MultiplierResultsCashCell::SetConstants() {
    // The jackpot label keeps its layout's text.
    if (m_TokensLabel)
        m_TokensLabel->SetText(Vexlo::Lotto::CheckMyNumbers::CopyOf(
            Vexlo::Lotto::Data::CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH));
}

// CashAmount is stored even when there is no label to show it.
void MultiplierResultsCashCell::SetCash(int32_t cashAmount) {
    CashAmount = cashAmount;
    if (m_TokenAmount) m_TokenAmount->SetText(Vexlo::Lotto::CheckMyNumbers::CashText(cashAmount));
}

// Supplies this row's own text style, m_TokenTextBlack, to the shared spawning method.
void MultiplierResultsCashCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_TokenTextBlack);
}
