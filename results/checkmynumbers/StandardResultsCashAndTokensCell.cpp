/*
 * Builds a standard row with both tokens and cash. Init drives the whole sequence itself, and the
 * overrides here fill the separate cash labels and use the cash colours for them and for the
 * picked numbers.
 */
#include "results/checkmynumbers/StandardResultsCashAndTokensCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<StandardResultsCashAndTokensCell, StandardResultsTokensCell>(
        "StandardResultsCashAndTokensCell");
}

void StandardResultsCashAndTokensCell::DescribeFields(
    Engine::FieldTable<StandardResultsCashAndTokensCell>& f) {
    f.Field("m_CashAmount", &StandardResultsCashAndTokensCell::m_CashAmount);
    f.Field("m_CashLabel", &StandardResultsCashAndTokensCell::m_CashLabel);
}

void StandardResultsCashAndTokensCell::Init(int32_t tokens, int32_t cash,
                                            const std::vector<int32_t>& pickedNumbers, bool isJackpot) {
    // The parent's Init is bypassed because it fills either tokens or cash, chosen by award type,
    // and this row needs both.
    BaseResultsCell::Init();
    SetConstants();
    SetCellColours();
    ToggleJackpot(isJackpot);
    SetTokens(tokens);
    SetCash(cash);
    InitPickedNumbers(pickedNumbers);
}

void StandardResultsCashAndTokensCell::SetConstants() {
    BaseResultsCell::SetConstants();
    if (m_CashLabel)
        m_CashLabel->SetText(Vexlo::Lotto::CheckMyNumbers::CopyOf(
            Vexlo::Lotto::Data::CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH));
}

void StandardResultsCashAndTokensCell::SetCash(int32_t cashAmount) {
    // CashAmount holds the number and m_CashAmount is the label that shows it; the number is
    // stored even if the label is unset.
    CashAmount = cashAmount;
    if (m_CashAmount) m_CashAmount->SetText(Vexlo::Lotto::CheckMyNumbers::CashText(cashAmount));
}

void StandardResultsCashAndTokensCell::SetCellColours() {
    SetCashColours(m_CashAmount, m_CashLabel);
}

void StandardResultsCashAndTokensCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_CashTextGreen);
}
