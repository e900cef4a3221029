/*
 * Fills the popup with the player's gem level when it begins and leads from its button to the
 * rewards page. OnBegin reads the rewards details once, builds the texts and hooks the button;
 * DisposeSelf unhooks it before the base class is torn down. Opening the page and asking for the
 * close are left to AbstractShelfContent. The labels written here and the button are checked for
 * null, so a layout may leave them out.
 */
#include "shell/navbar/GemLevelPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/vip/LevelDetailsVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<GemLevelPopup, AbstractShelfContent>(
    "Vexlo.Lotto.UI.Lobby.GemLevelPopup");
}

void GemLevelPopup::DescribeFields(Engine::FieldTable<GemLevelPopup>& f) {
    f.Field("m_LearnMoreBtn", &GemLevelPopup::m_LearnMoreBtn);
    f.Field("m_GemName", &GemLevelPopup::m_GemName);
    f.Field("m_Description", &GemLevelPopup::m_Description);
    f.Field("m_GemIcon", &GemLevelPopup::m_GemIcon);
    f.Field("m_LearnMoreLbl", &GemLevelPopup::m_LearnMoreLbl);
}

void GemLevelPopup::OnBegin() {
    using Data::CopyConstants;
    using Tarsil::System::Culture;
    const auto& details = AppContent::Instance()->RewardsDetailsData();
    // Without the player's level the texts stay as laid out.
    if (const auto level = details ? details->LevelDetails : nullptr) {
        // A MaxTokens of 0 stands for no upper bound and picks the copy without a maximum. For
        // 5000 and 9999 the variables become 5,000 and 9,999 in a culture that groups with commas;
        // both are passed in either case.
        const std::string range = Tarsil::Util::StringContextualizer::ParseVars(
            Copy(level->MaxTokens != 0 ? CopyConstants::CP_APPLOBBY_SHELF_TOKENS
                                       : CopyConstants::CP_APPLOBBY_SHELF_TOKENS_NO_MAX),
            {{"cv_tokens_min", Culture::FormatNumber(level->MinTokens, "N0")},
             {"cv_tokens_max", Culture::FormatNumber(level->MaxTokens, "N0")}});
        // Nothing is put between name and range, so a space between them has to come from the
        // texts themselves.
        if (m_GemName) m_GemName->SetText(level->Name + range);
        SetTextColour(m_GemName, level->HexColor);
        if (m_Description)
            m_Description->SetText(level->NoSpinMessageHeadline + "\n" + level->NoSpinMessageBody);
    }
    if (m_LearnMoreLbl) m_LearnMoreLbl->SetText(Copy(CopyConstants::CP_APPLOBBY_SHELF_LEARN_MORE));
    if (m_LearnMoreBtn) m_LearnMoreBtn->OnClick.Add(this, &GemLevelPopup::HandleLearnMoreClick);
}

void GemLevelPopup::HandleLearnMoreClick() {
    // The page is opened before the close is requested, because whoever hears that request may
    // dispose of this popup.
    ShowURL(MidTierURL("rewards_page_url"), true);
    CloseShelf();
}

void GemLevelPopup::DisposeSelf() {
    if (m_LearnMoreBtn) m_LearnMoreBtn->OnClick.Remove(this, &GemLevelPopup::HandleLearnMoreClick);
    AbstractShelfContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
