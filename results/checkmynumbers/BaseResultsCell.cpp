/*
 * Fills the parts that results rows have in common: award labels, their colours, and the line of
 * picked numbers with spacers. Init empties the object lists, and SpawnPickedNumbers appends to
 * them as it builds the line under the container. Labels and background are optional, each checked
 * before use, so a row prefab may leave some out.
 */
#include "results/checkmynumbers/BaseResultsCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "results/checkmynumbers/CheckMyNumbersResultsNumberObject.h"
#include "results/checkmynumbers/CheckMyNumbersResultsSpacerObject.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::CheckMyNumbers::SpawnUnder;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<BaseResultsCell>("BaseResultsCell");
}

void BaseResultsCell::DescribeFields(Engine::FieldTable<BaseResultsCell>& f) {
    f.Field("m_PickedNumbersContainer", &BaseResultsCell::m_PickedNumbersContainer);
    f.Field("m_TokenAmount", &BaseResultsCell::m_TokenAmount);
    f.Field("m_TokensLabel", &BaseResultsCell::m_TokensLabel);
    f.Field("m_JackpotLabel", &BaseResultsCell::m_JackpotLabel);
    f.Field("m_AwardCellBackground", &BaseResultsCell::m_AwardCellBackground);
}

// SpawnPickedNumbers only appends, so the lists have to be emptied here before a row is filled
// anew.
void BaseResultsCell::Init() {
    m_PickedNumbersList.clear();
    m_SpacerObjectList.clear();
}

void BaseResultsCell::SetConstants() {
    if (m_TokensLabel) m_TokensLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_TOKENS));
    if (m_JackpotLabel) m_JackpotLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_JACKPOT));
}

void BaseResultsCell::SetTokens(int32_t tokenAmount) {
    TokenAmount = tokenAmount;
    // "N0" groups thousands and drops decimals: 12500 reads "12,500" in US English formatting.
    if (m_TokenAmount) m_TokenAmount->SetText(Tarsil::System::Culture::FormatNumber(tokenAmount, "N0"));
}

// Only keeps the value; the base has no label for cash, so showing it is left to an override.
void BaseResultsCell::SetCash(int32_t cashAmount) {
    CashAmount = cashAmount;
}

void BaseResultsCell::ToggleJackpot(bool toggle) {
    if (m_JackpotLabel) m_JackpotLabel->sceneObject()->SetActive(toggle);
}

// The plain look. It covers the same background and token labels as SetCashColours, so whichever
// of the two runs last decides their colours.
void BaseResultsCell::SetCellColours() {
    if (m_AwardCellBackground) m_AwardCellBackground->SetColor(m_TokenBGGrey);
    if (m_TokensLabel) m_TokensLabel->SetColor(m_TokenTextBlack);
    if (m_TokenAmount) m_TokenAmount->SetColor(m_TokenTextBlack);
}

void BaseResultsCell::SetCashColours(const std::shared_ptr<Engine::UI::Label>& cashAmount,
                                     const std::shared_ptr<Engine::UI::Label>& cashLabel) {
    if (m_AwardCellBackground) m_AwardCellBackground->SetColor(m_CashBGGreen);
    // The row's own token labels turn green together with the two labels passed in; null ones are
    // skipped.
    for (const auto& label : {cashAmount, cashLabel, m_TokenAmount, m_TokensLabel})
        if (label) label->SetColor(m_CashTextGreen);
}

void BaseResultsCell::SpawnPickedNumbers(const std::vector<int32_t>& numbersToSpawn,
                                         Engine::Color elementColour) {
    for (size_t i = 0; i < numbersToSpawn.size(); ++i) {
        m_PickedNumberObject =
            SpawnUnder<CheckMyNumbersResultsNumberObject>(NUMBER_ASSET, m_PickedNumbersContainer);
        // A spawn that yields no object is passed over, so the list can end up shorter than the
        // input and its indexes then no longer match.
        if (const auto& number = m_PickedNumberObject) {
            number->SetNumber(numbersToSpawn[i]);
            number->SetColor(elementColour);
            m_PickedNumbersList.push_back(number);
        }
        // Spacers go only between numbers: 3 numbers give number, spacer, number, spacer, number.
        // A single number gets no spacer, and an empty input never enters the loop.
        if (i + 1 == numbersToSpawn.size()) break;
        m_SpacerObject =
            SpawnUnder<CheckMyNumbersResultsSpacerObject>(SPACER_ASSET, m_PickedNumbersContainer);
        if (const auto& spacer = m_SpacerObject) {
            spacer->SetColor(elementColour);
            m_SpacerObjectList.push_back(spacer);
        }
    }
}
