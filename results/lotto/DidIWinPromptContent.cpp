/*
 * Registers the prompt's layout component and fills the table that pairs a name with each of its
 * members. DescribeFields only describes the members: it sets none of them and holds no prompt
 * logic. DidIWinPromptController later gets the component through GetContent and reads the members
 * directly.
 */
#include "results/lotto/DidIWinPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/LottoImageEnableUGUIButton.h"
#include "games/lotto/widgets/LottoCardElement.h"
#include "games/lotto/widgets/LottoCardNumberElements.h"
#include "results/checkmynumbers/MatchKeyColumnLayout.h"
#include "results/lotto/DidIWinCalendarPrompt.h"
#include "results/lotto/DidIWinDropdownPrompt.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<DidIWinPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.DidIWinPromptContent");
}

void DidIWinPromptContent::DescribeFields(Engine::FieldTable<DidIWinPromptContent>& f) {
    using C = DidIWinPromptContent;
    // Each string repeats the name of its member. The compiler does not compare the two, so a
    // misspelt string, or a new member left out of this list, still builds.
    f.Field("Visuals", &C::Visuals);
    f.Field("Prompts", &C::Prompts);
    // The controller moves this back to its origin and resizes it whenever a tab with a container
    // is shown.
    f.Field("ScrollViewContent", &C::ScrollViewContent);
    f.Field("ScrollViewPort", &C::ScrollViewPort);
    f.Field("HIWScrollViewPort", &C::HIWScrollViewPort);
    f.Field("MatchKeyScrollViewPort", &C::MatchKeyScrollViewPort);
    // Stands in for a tab's card container while that tab has no cards.
    f.Field("NoCardDataContainer", &C::NoCardDataContainer);
    f.Field("VevazEdedeCardContainer", &C::VevazEdedeCardContainer);
    f.Field("LottoCardContainer", &C::LottoCardContainer);
    f.Field("VIPLottoCardContainer", &C::VIPLottoCardContainer);
    f.Field("VevazEdedeDrawingNumbersContainer", &C::VevazEdedeDrawingNumbersContainer);
    f.Field("VevazEdedeNumbersContainer", &C::VevazEdedeNumbersContainer);
    f.Field("HeaderLbl", &C::HeaderLbl);
    f.Field("DescriptionLbl", &C::DescriptionLbl);
    f.Field("DateLbl", &C::DateLbl);
    f.Field("VevazEdedeCardsLbl", &C::VevazEdedeCardsLbl);
    f.Field("LottoCardsLbl", &C::LottoCardsLbl);
    f.Field("VIPLottoCardsLbl", &C::VIPLottoCardsLbl);
    // Shown only when there is a power prize card but no winning numbers for it yet.
    f.Field("NumbersPendingLbl", &C::NumbersPendingLbl);
    f.Field("VevazEdedeHeaderDrawingNumbersLbl", &C::VevazEdedeHeaderDrawingNumbersLbl);
    f.Field("VevazEdedeHeaderPowerNumberLbl", &C::VevazEdedeHeaderPowerNumberLbl);
    f.Field("VevazEdedePowerNumberLbl", &C::VevazEdedePowerNumberLbl);
    f.Field("HIWTitlelbl", &C::HIWTitlelbl);
    f.Field("HIWParagraph1lbl", &C::HIWParagraph1lbl);
    f.Field("HIWParagraph2lbl", &C::HIWParagraph2lbl);
    f.Field("HIWParagraph3lbl", &C::HIWParagraph3lbl);
    f.Field("VevazEdedeCardsBtn", &C::VevazEdedeCardsBtn);
    f.Field("LottoCardsBtn", &C::LottoCardsBtn);
    f.Field("VIPLottoCardsBtn", &C::VIPLottoCardsBtn);
    f.Field("DateDropdownBtn", &C::DateDropdownBtn);
    f.Field("MatchKeyBtn", &C::MatchKeyBtn);
    // The two calendar buttons share one handler, and so do the two week list buttons below.
    f.Field("CloseCalendarBtn", &C::CloseCalendarBtn);
    f.Field("CloseCalendarXBtn", &C::CloseCalendarXBtn);
    f.Field("CloseDropdownBtn", &C::CloseDropdownBtn);
    f.Field("CloseDropdownXBtn", &C::CloseDropdownXBtn);
    f.Field("InfoBtn", &C::InfoBtn);
    f.Field("CloseBtn", &C::CloseBtn);
    // Enabled only while the matching info panel is open.
    f.Field("InfoSelectedImg", &C::InfoSelectedImg);
    f.Field("MatchKeySelectedImg", &C::MatchKeySelectedImg);
    f.Field("InfoImg", &C::InfoImg);
    f.Field("MatchKeyImg", &C::MatchKeyImg);
    f.Field("VevazEdedeBallImg", &C::VevazEdedeBallImg);
    f.Field("CalendarPrompt", &C::CalendarPrompt);
    f.Field("DropdownPrompt", &C::DropdownPrompt);
    f.Field("HowItWorksPrompt", &C::HowItWorksPrompt);
    f.Field("MatchKeyPrompt", &C::MatchKeyPrompt);
    // The elements from here to MatchKeyColumnElement are hidden at opening; the cards and balls
    // on show are cloned from separate layouts.
    f.Field("VevazEdedeNumberElement", &C::VevazEdedeNumberElement);
    f.Field("VevazEdedeCardElement", &C::VevazEdedeCardElement);
    f.Field("LottoCardElement", &C::LottoCardElement);
    f.Field("VIPCardElement", &C::VIPCardElement);
    f.Field("MatchKeyColumnElement", &C::MatchKeyColumnElement);
    f.Field("MatchKeyColumnsParent", &C::MatchKeyColumnsParent);
    f.Field("DeselectedColor", &C::DeselectedColor);
    f.Field("SelectionColor", &C::SelectionColor);
}

}  // namespace Vexlo::Lotto::UI
