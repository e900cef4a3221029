/*
 * Fills the daily prize popup from the app's shared data and sends the player to the redeem page.
 * OnBegin reads the user's balance and today's prize from AppContent, writes the labels, starts
 * loading the prize picture and hooks up the redeem button. A click opens the page and then closes
 * the shelf. DisposeSelf undoes what OnBegin attached, the button handler and the picture load,
 * before the base class cleans up.
 */
#include "shell/navbar/RewardShelfPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/util/TextUtil.h"
#include "lobby/records/DailyPrizeVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/ShelfIcon.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
// Runs during static initialisation. The second type is the base that ShelfController asks the
// asset manager for when it creates a popup.
const bool s_Registered = Engine::ComponentRegistry::Register<RewardShelfPopup, AbstractShelfContent>(
    "Vexlo.Lotto.UI.Lobby.RewardShelfPopup");

// A label the layout did not bind is skipped, so callers need no null checks of their own.
void SetText(const std::shared_ptr<Engine::UI::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void RewardShelfPopup::DescribeFields(Engine::FieldTable<RewardShelfPopup>& f) {
    // The names are plain strings: renaming a member does not change its key here.
    f.Field("m_RedeemTokensButton", &RewardShelfPopup::m_RedeemTokensButton);
    f.Field("m_TotalTokensAvailable", &RewardShelfPopup::m_TotalTokensAvailable);
    f.Field("m_ItemCost", &RewardShelfPopup::m_ItemCost);
    f.Field("m_ItemHeading", &RewardShelfPopup::m_ItemHeading);
    f.Field("m_ItemDescription", &RewardShelfPopup::m_ItemDescription);
    f.Field("m_ItemIcon", &RewardShelfPopup::m_ItemIcon);
    f.Field("m_TokenExchangeLbl", &RewardShelfPopup::m_TokenExchangeLbl);
    f.Field("m_DrawingTonightLbl", &RewardShelfPopup::m_DrawingTonightLbl);
    f.Field("m_EnterWithLbl", &RewardShelfPopup::m_EnterWithLbl);
    f.Field("m_AvailableTokensLbl", &RewardShelfPopup::m_AvailableTokensLbl);
    f.Field("m_RedeemTokensLbl", &RewardShelfPopup::m_RedeemTokensLbl);
}

std::string RewardShelfPopup::ShortDescription(const std::string& description) {
    return Tarsil::Util::TextUtil::Shortened(description, MAX_DESCRIPTION_LENGTH);
}

void RewardShelfPopup::OnBegin() {
    using Data::CopyConstants;
    using Tarsil::System::Culture;
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    // Without app data or a prize, the heading, description, cost and picture are left untouched,
    // while the fixed captions below are still set.
    auto prize = app->AppData ? app->AppData->DailyPrize : nullptr;
    // With no user the balance is shown as zero rather than left unset.
    SetText(m_TotalTokensAvailable, Culture::FormatNumber(user ? user->TokensBalance() : uint64_t{0}, "N0"));
    if (prize) {
        SetText(m_ItemHeading, prize->Title);
        SetText(m_ItemDescription, ShortDescription(prize->Description));
        SetText(m_ItemCost, Tarsil::Util::StringContextualizer::ParseVars(
                                Copy(CopyConstants::CP_APPLOBBY_SHELF_ENTER_WITH_TOKENS),
                                {{"cv_tokens", Culture::FormatNumber(prize->Tokens, "N0")}}));
    }
    SetText(m_TokenExchangeLbl, Copy(CopyConstants::CP_APPLOBBY_SHELF_TOKEN_EXCHANGE));
    SetText(m_DrawingTonightLbl, Copy(CopyConstants::CP_APPLOBBY_SHELF_DRAWING_TONIGHT));
    SetText(m_EnterWithLbl, Copy(CopyConstants::CP_APPLOBBY_SHELF_ENTER_WITH));
    SetText(m_AvailableTokensLbl, Copy(CopyConstants::CP_APPLOBBY_SHELF_AVAILABLE_TOKENS_FOR_EXCHANGE));
    SetText(m_RedeemTokensLbl, Copy(CopyConstants::CP_APPLOBBY_SHELF_REDEEM_TOKENS));
    if (prize && !prize->Image.empty()) {
        iconPath = prize->Image;
        // Kept in a member because DisposeSelf has to dispose the loader, whether or not the
        // picture has arrived.
        loadIconCommand = Make<ShelfIcon>();
        loadIconCommand->Load(iconPath, m_ItemIcon);
    }
    if (m_RedeemTokensButton) m_RedeemTokensButton->OnClick.Add(this, &RewardShelfPopup::HandleRedeemClick);
}

void RewardShelfPopup::HandleRedeemClick() {
    ShowURL(MidTierURL("rewards_redeem_url"), true);
    CloseShelf();
}

void RewardShelfPopup::DisposeSelf() {
    if (m_RedeemTokensButton)
        m_RedeemTokensButton->OnClick.Remove(this, &RewardShelfPopup::HandleRedeemClick);
    // Moving the pointer out empties the member first, so a second pass finds nothing to dispose.
    if (auto icon = std::move(loadIconCommand)) icon->Dispose();
    AbstractShelfContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
