/*
 * Binds the prompt's layout to the members its controller reads, and checks the single parts it
 * cannot do without. The tile list carries meaning in its order, since the controller treats a
 * tile's position as its day.
 */
#include "rewards/prompts/DailyTokenBonusPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/DailyTokenBonusDayElement.h"

namespace Vexlo::Lotto::UI {

namespace {
// Names the content base class as well, so the component is registered together with the type it
// derives from.
const bool s_Registered =
    Engine::ComponentRegistry::Register<DailyTokenBonusPromptContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.DailyTokenBonusPromptContent");
}

void DailyTokenBonusPromptContent::DescribeFields(Engine::FieldTable<DailyTokenBonusPromptContent>& f) {
    using C = DailyTokenBonusPromptContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("MessageLabel", &C::MessageLabel);
    f.Field("BankedTokenAmountLbl", &C::BankedTokenAmountLbl);
    f.Field("CollectBtnLbl", &C::CollectBtnLbl);
    f.Field("DayLbls", &C::DayLbls);
    f.Field("TokenLbls", &C::TokenLbls);
    f.Field("Tokens500Lbls", &C::Tokens500Lbls);
    f.Field("TTTodaysToken", &C::TTTodaysToken);
    f.Field("TTReward", &C::TTReward);
    f.Field("DailyTokenBonusDayElements", &C::DailyTokenBonusDayElements);
    f.Field("CollectBtn", &C::CollectBtn);
    f.Field("CloseBtn", &C::CloseBtn);
}

// Covers the single references only. The label lists and the tile list are not checked here; the
// controller loops over them, so an empty list simply shows nothing.
void DailyTokenBonusPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(MessageLabel, "MessageLabel");
    AssertAssigned(BankedTokenAmountLbl, "BankedTokenAmountLbl");
    AssertAssigned(CollectBtnLbl, "CollectBtnLbl");
    AssertAssigned(TTTodaysToken, "TTTodaysToken");
    AssertAssigned(TTReward, "TTReward");
    AssertAssigned(CollectBtn, "CollectBtn");
    AssertAssigned(CloseBtn, "CloseBtn");
}

}  // namespace Vexlo::Lotto::UI
