/*
 * Sets up one row of the token leaderboard from a ranking record. Init places the row under its
 * parent, fills the labels and switches the background, and the record stays held until
 * DisposeSelf.
 */
#include "rewards/prompts/TokenLeaderboardElement.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "games/keno/records/KenoLeaderboardVO.h"
#include "lobby/RichTextEscape.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration happens as a side effect of initialising this constant at start-up; its value isn't
// read.
const bool s_Registered =
    Engine::ComponentRegistry::Register<TokenLeaderboardElement>("Vexlo.Lotto.UI.TokenLeaderboardElement");
}

// The strings are separate from the C++ names, so renaming a member doesn't change the key it is
// bound under.
void TokenLeaderboardElement::DescribeFields(Engine::FieldTable<TokenLeaderboardElement>& f) {
    f.Field("Gems", &TokenLeaderboardElement::Gems);
    f.Field("Background", &TokenLeaderboardElement::Background);
    f.Field("RankLbl", &TokenLeaderboardElement::RankLbl);
    f.Field("NameLbl", &TokenLeaderboardElement::NameLbl);
    f.Field("TokenAmountLbl", &TokenLeaderboardElement::TokenAmountLbl);
}

void TokenLeaderboardElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                   const std::shared_ptr<Data::KenoLeaderboardVO>& data, bool hasBG) {
    auto t = transform();
    // The parent is set before the local values, since scale and position are relative to it.
    t->SetParent(parent);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(t)) rect->SetSizeDelta({0, 0});
    m_DataVO = data;
    // With a null record the labels keep the text they had, though the row is still placed and its
    // background set.
    if (data) {
        RankLbl->SetText(std::to_string(data->Rank));
        NameLbl->SetText(AppLobby::EscapeRichText(data->Name));
        // N0 groups the digits and drops decimals, so 1234567 reads 1,234,567 in an English
        // culture.
        TokenAmountLbl->SetText(Tarsil::System::Culture::FormatNumber(data->DailyCreditTotal, "N0"));
    }
    if (Background) Background->SetEnabled(hasBG);
}

void TokenLeaderboardElement::DisposeSelf() {
    m_DataVO.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
