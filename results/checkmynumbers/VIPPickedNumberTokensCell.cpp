/*
 * Builds the VIP sample row from constants and the current date, not from a player's result. Init
 * runs the base set-up and then InitSample, which writes texts, colours and cash before spawning
 * the drawn balls. SetConstants, SetCellColours and SetCash are virtual, so a subclass's versions
 * take effect inside this sequence. Picked numbers are not part of InitSample; they arrive through
 * InitPickedNumbers.
 */
#include "results/checkmynumbers/VIPPickedNumberTokensCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "framework/system/DateTime.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "results/checkmynumbers/CheckMyNumbersPowerNumberBallObject.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::CheckMyNumbers::SpawnUnder;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<VIPPickedNumberTokensCell, BaseResultsCell>(
    "VIPPickedNumberTokensCell");

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void VIPPickedNumberTokensCell::DescribeFields(Engine::FieldTable<VIPPickedNumberTokensCell>& f) {
    using C = VIPPickedNumberTokensCell;
    f.Field("m_DrawnBallContainer", &C::m_DrawnBallContainer);
    f.Field("m_DrawnDateLabel", &C::m_DrawnDateLabel);
    f.Field("m_LottoCardTotalLabel", &C::m_LottoCardTotalLabel);
    f.Field("m_LottoCardLabel", &C::m_LottoCardLabel);
    f.Field("m_UserPickedDateHeaderLabel", &C::m_UserPickedDateHeaderLabel);
    f.Field("m_AwardLabel", &C::m_AwardLabel);
}

void VIPPickedNumberTokensCell::Init() {
    BaseResultsCell::Init();
    InitSample();
}

void VIPPickedNumberTokensCell::InitSample() {
    // Spawning appends to the list, so it is emptied first; otherwise a second run would still
    // list the balls of the first.
    m_DrawnNumberBallList.clear();
    SetConstants();
    SetCellColours();
    SetCash(SAMPLE_CASH);
    SpawnDrawnNumbers(SAMPLE_BALLS);
}

void VIPPickedNumberTokensCell::SetConstants() {
    BaseResultsCell::SetConstants();
    // The clock is read once, so the drawn-on label and the picked-numbers header show the same
    // moment.
    const std::string today = Tarsil::System::DateTime::Now().ToString();
    SetText(m_DrawnDateLabel, CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_DRAWN_ON) + " " + today);
    // The card total is a plain currency amount, without the award's mark.
    SetText(m_LottoCardTotalLabel, Tarsil::System::Culture::FormatNumber(SAMPLE_CARD_TOTAL, "C0"));
    SetText(m_LottoCardLabel, CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_LOTTO_CARD));
    SetText(m_UserPickedDateHeaderLabel,
            today + " - " + CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_PICKED_NUMBERS));
    SetText(m_AwardLabel, CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_AWARD));
}

void VIPPickedNumberTokensCell::SetCellColours() {
    if (m_AwardCellBackground) m_AwardCellBackground->SetColor(m_VIPBGBlack);
    if (m_TokensLabel) m_TokensLabel->SetColor(m_VIPGold);
    if (m_TokenAmount) m_TokenAmount->SetColor(m_VIPGold);
}

void VIPPickedNumberTokensCell::InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) {
    SpawnPickedNumbers(pickedNumbers, m_VIPGold);
}

// Numbers start at 0, so a count of 3 gives balls 0, 1 and 2; zero or less spawns none.
void VIPPickedNumberTokensCell::SpawnDrawnNumbers(int32_t numbersToSpawn) {
    for (int32_t i = 0; i < numbersToSpawn; ++i) {
        auto ball = SpawnUnder<CheckMyNumbersPowerNumberBallObject>(BALL_ASSET, m_DrawnBallContainer);
        // A failed spawn ends the loop: the balls made so far stay in the list and no further ones
        // are tried.
        if (!ball) return;
        ball->SetNumber(i);
        ball->ShowBall();
        // After the loop this is the last ball spawned, while the list holds them all in spawn
        // order.
        m_DrawnNumberBall = ball;
        m_DrawnNumberBallList.push_back(ball);
    }
}
