/*
 * Fills a power-number row that awards both tokens and cash. It extends the tokens row with a cash
 * amount and a cash label, and Init applies every part in one pass.
 */
#include "results/checkmynumbers/PowerNumberResultsCashAndTokensCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PowerNumberResultsCashAndTokensCell, PowerNumberResultsTokensCell>(
        "PowerNumberResultsCashAndTokensCell");
}

void PowerNumberResultsCashAndTokensCell::DescribeFields(
    Engine::FieldTable<PowerNumberResultsCashAndTokensCell>& f) {
    f.Field("m_CashAmount", &PowerNumberResultsCashAndTokensCell::m_CashAmount);
    f.Field("m_CashLabel", &PowerNumberResultsCashAndTokensCell::m_CashLabel);
}

// The base set-up is called by its qualified name, so exactly that version runs before the row is
// filled. Unlike the amounts, the jackpot state comes from the caller and is not worked out here.
void PowerNumberResultsCashAndTokensCell::Init(int32_t tokens, int32_t cash,
                                               const std::vector<int32_t>& pickedNumbers, int32_t powerNumber,
                                               bool isJackpot) {
    BaseResultsCell::Init();
    SetConstants();
    SetCellColours();
    ToggleJackpot(isJackpot);
    SetTokens(tokens);
    SetCash(cash);
    SetPowerNumber(powerNumber);
    InitPickedNumbers(pickedNumbers);
}

// Keeps the number in CashAmount as well as its text, even with no label bound.
void PowerNumberResultsCashAndTokensCell::SetCash(int32_t cashAmount) {
    CashAmount = cashAmount;
    if (m_CashAmount) m_CashAmount->SetText(Vexlo::Lotto::CheckMyNumbers::CashText(cashAmount));
}

// Only the cash pair is coloured here.
void PowerNumberResultsCashAndTokensCell::SetCellColours() {
    SetCashColours(m_CashAmount, m_CashLabel);
}

// Picked numbers use m_CashTextGreen in this row.
void PowerNumberResultsCashAndTokensCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_CashTextGreen);
}
