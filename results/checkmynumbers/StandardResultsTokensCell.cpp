/*
 * Builds a standard row with one award. Init prepares the base look, writes the amount through the
 * setter that matches the award type, then applies the jackpot state and spawns the picked
 * numbers.
 */
#include "results/checkmynumbers/StandardResultsTokensCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<StandardResultsTokensCell, BaseResultsCell>(
    "StandardResultsTokensCell");
}

void StandardResultsTokensCell::Init(int32_t amount, const std::vector<int32_t>& pickedNumbers,
                                     const std::string& awardType, bool isJackpot) {
    BaseResultsCell::Init();
    SetConstants();
    SetCellColours();
    // The match is exact and case-sensitive: "cash" with 5 calls SetCash(5), while "Cash" calls
    // neither setter and the amount is not written.
    if (awardType == AWARD_TOKENS)
        SetTokens(amount);
    else if (awardType == AWARD_CASH)
        SetCash(amount);
    ToggleJackpot(isJackpot);
    ToggleTokenLable(isJackpot);
    InitPickedNumbers(pickedNumbers);
}

void StandardResultsTokensCell::SetCash(int32_t cashAmount) {
    CashAmount = cashAmount;
    if (cashAmount >= 1) {
        if (m_TokenAmount) m_TokenAmount->SetText(Vexlo::Lotto::CheckMyNumbers::CashText(cashAmount));
        if (m_TokensLabel) m_TokensLabel->SetText("CASH");
    } else {
        // Zero or less clears both labels, so an amount of 0 shows neither a figure nor the word
        // CASH.
        if (m_TokenAmount) m_TokenAmount->SetText("");
        if (m_TokensLabel) m_TokensLabel->SetText("");
    }
}

void StandardResultsTokensCell::ToggleTokenLable(bool toggle) {
    // Works one way: false returns at once and does not show labels hidden earlier.
    if (!toggle) return;
    if (m_TokensLabel) m_TokensLabel->sceneObject()->SetActive(false);
    if (m_TokenAmount) m_TokenAmount->sceneObject()->SetActive(false);
}

void StandardResultsTokensCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_TokenTextBlack);
}
