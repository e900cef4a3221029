/*
 * Builds a power-prize row whose award is tokens. Init is the entry point and runs a fixed
 * sequence; SetCellColours and InitPickedNumbers are virtual, so a subclass's versions run from
 * here.
 */
#include "results/checkmynumbers/PowerNumberResultsTokensCell.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<PowerNumberResultsTokensCell, BaseResultsCell>(
    "PowerNumberResultsTokensCell");
}

void PowerNumberResultsTokensCell::DescribeFields(Engine::FieldTable<PowerNumberResultsTokensCell>& f) {
    f.Field("m_PowerNumberLabel", &PowerNumberResultsTokensCell::m_PowerNumberLabel);
}

void PowerNumberResultsTokensCell::Init(int32_t tokens, const std::vector<int32_t>& pickedNumbers,
                                        int32_t powerNumber) {
    BaseResultsCell::Init();
    SetConstants();
    SetCellColours();
    // This row has no jackpot form, so the flag is fixed to false and Init takes no jackpot
    // argument.
    ToggleJackpot(false);
    SetTokens(tokens);
    SetPowerNumber(powerNumber);
    InitPickedNumbers(pickedNumbers);
}

void PowerNumberResultsTokensCell::SetPowerNumber(int32_t powerNumber) {
    // The number is kept even when no label is bound to show it.
    PowerNumber = powerNumber;
    if (m_PowerNumberLabel) m_PowerNumberLabel->SetText(std::to_string(powerNumber));
}

void PowerNumberResultsTokensCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_TokenTextBlack);
}
