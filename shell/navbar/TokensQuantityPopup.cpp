/*
 * Fills the token page of the shelf when it begins and opens the redeem page on a button press,
 * checking each widget for null first so that a missing one is skipped.
 */
#include "shell/navbar/TokensQuantityPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
// Initialising the constant performs the registration, under the name given here.
const bool s_Registered = Engine::ComponentRegistry::Register<TokensQuantityPopup, AbstractShelfContent>(
    "Vexlo.Lotto.UI.Lobby.TokensQuantityPopup");
}

void TokensQuantityPopup::DescribeFields(Engine::FieldTable<TokensQuantityPopup>& f) {
    f.Field("m_RedeemTokensBtn", &TokensQuantityPopup::m_RedeemTokensBtn);
    f.Field("m_TokensTotal", &TokensQuantityPopup::m_TokensTotal);
    f.Field("m_MyAllTimeTokensLbl", &TokensQuantityPopup::m_MyAllTimeTokensLbl);
    f.Field("m_RedeemTokensLbl", &TokensQuantityPopup::m_RedeemTokensLbl);
}

void TokensQuantityPopup::OnBegin() {
    const auto& user = AppContent::Instance()->UserData();
    // With no user the total is formatted from 0, so the label does not keep an old text.
    if (m_TokensTotal)
        m_TokensTotal->SetText(
            Tarsil::System::Culture::FormatNumber(user ? user->TokensDisplay() : uint64_t{0}, "N0"));
    if (m_MyAllTimeTokensLbl)
        m_MyAllTimeTokensLbl->SetText(Copy(Data::CopyConstants::CP_APPLOBBY_SHELF_ALL_TIME_TOKENS));
    if (m_RedeemTokensLbl)
        m_RedeemTokensLbl->SetText(Copy(Data::CopyConstants::CP_APPLOBBY_SHELF_REDEEM_TOKENS));
    if (m_RedeemTokensBtn) m_RedeemTokensBtn->OnClick.Add(this, &TokensQuantityPopup::HandleRedeemClick);
}

void TokensQuantityPopup::HandleRedeemClick() {
    ShowURL(MidTierURL("rewards_redeem_url"), true);
    CloseShelf();
}

// The click handler is removed before the base class disposes, while the button pointer is still
// held; the call must name the same method that OnBegin added.
void TokensQuantityPopup::DisposeSelf() {
    if (m_RedeemTokensBtn) m_RedeemTokensBtn->OnClick.Remove(this, &TokensQuantityPopup::HandleRedeemClick);
    AbstractShelfContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
