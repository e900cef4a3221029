/*
 * Holds the prompt's widget references, with no behaviour beyond the static field list. The
 * members are public because the controller drives the widgets from outside. Widget types are only
 * forward declared, which is enough for shared_ptr members, so code that uses a widget must
 * include that widget's own header.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class LottoImageEnableUGUIButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class DidIWinCalendarPrompt;
class DidIWinDropdownPrompt;
class LottoCardElement;
class LottoCardNumberElement;
class LottoCardVevazEdedeElement;
class MatchKeyColumnLayout;

// The lotto did-I-win prompt's layout: three tabs of cards over one scroll view, the drawn numbers
// of the power prize, the date button with its calendar and week list, and two info panels.
class DidIWinPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<DidIWinPromptContent>& fields);

    // The three card containers share the one scroll view and at most one of them is shown. The
    // controller sets each container's height from the number of cards it built.
    std::shared_ptr<Engine::UI::RectTransform> Visuals, Prompts, ScrollViewContent, ScrollViewPort,
        HIWScrollViewPort, MatchKeyScrollViewPort, NoCardDataContainer, VevazEdedeCardContainer,
        LottoCardContainer, VIPLottoCardContainer, VevazEdedeDrawingNumbersContainer,
        VevazEdedeNumbersContainer;
    std::shared_ptr<Engine::UI::Label> HeaderLbl, DescriptionLbl, DateLbl, VevazEdedeCardsLbl, LottoCardsLbl,
        VIPLottoCardsLbl, NumbersPendingLbl, VevazEdedeHeaderDrawingNumbersLbl,
        VevazEdedeHeaderPowerNumberLbl, VevazEdedePowerNumberLbl, HIWTitlelbl, HIWParagraph1lbl,
        HIWParagraph2lbl, HIWParagraph3lbl;
    // ShowTab sets the button of the shown tab active and the other two inactive.
    std::shared_ptr<Tarsil::UGUI::LottoImageEnableUGUIButton> VevazEdedeCardsBtn, LottoCardsBtn,
        VIPLottoCardsBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> DateDropdownBtn, MatchKeyBtn, CloseCalendarBtn,
        CloseCalendarXBtn, CloseDropdownBtn, CloseDropdownXBtn, InfoBtn, CloseBtn;
    std::shared_ptr<Engine::UI::Image> InfoSelectedImg, MatchKeySelectedImg, InfoImg, MatchKeyImg,
        VevazEdedeBallImg;
    std::shared_ptr<DidIWinCalendarPrompt> CalendarPrompt;
    std::shared_ptr<DidIWinDropdownPrompt> DropdownPrompt;
    // The controller's button handlers close one of these panels when they open the other.
    std::shared_ptr<Engine::SceneObject> HowItWorksPrompt, MatchKeyPrompt;
    std::shared_ptr<LottoCardNumberElement> VevazEdedeNumberElement;
    std::shared_ptr<LottoCardVevazEdedeElement> VevazEdedeCardElement;
    // The type is written in full because a member of the same name is declared here, which would
    // otherwise change the meaning of the plain name inside the class.
    std::shared_ptr<Vexlo::Lotto::UI::LottoCardElement> LottoCardElement, VIPCardElement;
    std::shared_ptr<MatchKeyColumnLayout> MatchKeyColumnElement;
    std::shared_ptr<Engine::UI::RectTransform> MatchKeyColumnsParent;
    Engine::Color DeselectedColor;
    Engine::Color SelectionColor;
};

}  // namespace Vexlo::Lotto::UI
