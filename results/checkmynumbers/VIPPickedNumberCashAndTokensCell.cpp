/*
 * Adds a cash amount to the VIP sample row. The parent's Init does most of the work and reaches
 * the overrides here through virtual calls, so the cash label, colours and sample amount are set
 * during it.
 */
#include "results/checkmynumbers/VIPPickedNumberCashAndTokensCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<VIPPickedNumberCashAndTokensCell, VIPPickedNumberTokensCell>(
        "VIPPickedNumberCashAndTokensCell");
}

void VIPPickedNumberCashAndTokensCell::DescribeFields(
    Engine::FieldTable<VIPPickedNumberCashAndTokensCell>& f) {
    f.Field("m_CashAmount", &VIPPickedNumberCashAndTokensCell::m_CashAmount);
    f.Field("m_CashLabel", &VIPPickedNumberCashAndTokensCell::m_CashLabel);
}

void VIPPickedNumberCashAndTokensCell::Init() {
    VIPPickedNumberTokensCell::Init();
    // The parent's Init has already called SetCash(SAMPLE_CASH), so this must come last for the
    // row to end at 0.
    SetCash(0);
}

void VIPPickedNumberCashAndTokensCell::SetConstants() {
    VIPPickedNumberTokensCell::SetConstants();
    if (m_CashLabel)
        m_CashLabel->SetText(Vexlo::Lotto::CheckMyNumbers::CopyOf(
            Vexlo::Lotto::Data::CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_CASH));
}

void VIPPickedNumberCashAndTokensCell::SetCash(int32_t cashAmount) {
    CashAmount = cashAmount;
    if (m_CashAmount) m_CashAmount->SetText(Vexlo::Lotto::CheckMyNumbers::CashText(cashAmount));
}

void VIPPickedNumberCashAndTokensCell::SetCellColours() {
    // The parent's version is not called, so its gold text and black background are not applied
    // from here.
    SetCashColours(m_CashAmount, m_CashLabel);
}
