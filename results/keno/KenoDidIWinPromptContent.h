/*
 * Gives the prompt's controller its handles on the loaded layout. The controller sets the labels,
 * hooks the buttons and slides the containers through these shared pointers, while this class
 * itself deals with the how-to-play panel and the overlay on the calendar's list of times. The
 * engine and widget types are just declared ahead, which is enough for a shared pointer or a
 * reference, so code that uses a field must include the header of its type.
 */
#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class SwipeArea;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class KenoDidIWinCalendarPrompt;
class KenoDidIWinCardElement;
class KenoDidIWinNumberElement;
class KenoPayTablePrompt;

// The keno did-I-win prompt's layout: the current and the outgoing page, the card list, the swipe
// surface, the buttons, the calendar and pay-table panels and the how-to-play panel.
class KenoDidIWinPromptContent : public BaseLottoUGUIContent {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    static void DescribeFields(Engine::FieldTable<KenoDidIWinPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    // The first two containers hold the page being shown and the two Last ones the page sliding
    // out. On a page change the controller moves the old elements into the Last pair, then slides
    // both pairs together.
    std::shared_ptr<Engine::UI::RectTransform> DrawingNumbersContainer;
    std::shared_ptr<Engine::UI::RectTransform> KenoCardsContainer;
    std::shared_ptr<Engine::UI::RectTransform> LastDrawingNumbersContainer;
    std::shared_ptr<Engine::UI::RectTransform> LastKenoCardsContainer;
    // Shown in place of the balls when a drawing has no winning numbers, and also when there is no
    // drawing to show at all.
    std::shared_ptr<Engine::SceneObject> DrawingNumbersPending;
    std::shared_ptr<Engine::UI::Label> DrawingNumbersPendingLbl;
    std::shared_ptr<Engine::UI::RectTransform> CardsHeaderLeftPanel;
    std::shared_ptr<Engine::UI::RectTransform> CardsHeaderRightPanel;
    std::shared_ptr<Engine::UI::ScrollRect> ScrollRect;
    // Faded in while ScrollRect's vertical position is above 0 and faded out once it reaches 0.
    std::shared_ptr<Engine::UI::CanvasGroup> Chevron;
    std::shared_ptr<Engine::UI::ScrollRect> TimeViewScrollRect;
    std::shared_ptr<Engine::UI::CanvasGroup> TimeViewScrollOverlay;
    std::shared_ptr<Tarsil::UGUI::SwipeArea> SwipeArea;
    std::shared_ptr<Engine::UI::Label> DrawingHeaderLbl;
    std::shared_ptr<Engine::UI::Label> ChooseDrawingLbl;
    std::shared_ptr<Engine::UI::Label> YourPicksLbl;
    std::shared_ptr<Engine::UI::Label> AwardLbl;
    // Switched on while the pay table or the calendar is open and off again when that panel
    // closes.
    std::shared_ptr<Engine::UI::Image> PromptBlocker;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PayTableBtn;
    // Opens the pay table of the other kind: the cash table for a token drawing and the token
    // table for a cash drawing.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TEMP_CashPayTableBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ChooseTimeBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CalendarCloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LeftArrowBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RightArrowBtn;
    // The controller hides this element and the card below; the balls and cards of a page are
    // cloned by layout name instead.
    std::shared_ptr<KenoDidIWinNumberElement> KenoDidIWinNumberElementCopy;
    std::shared_ptr<KenoDidIWinCardElement> KenoDidIWinCardElementCopy;
    // The field has the same name as its type and hides it inside the class, so the type needs its
    // UI:: qualifier here and in the next field.
    std::shared_ptr<UI::KenoDidIWinCalendarPrompt> KenoDidIWinCalendarPrompt;
    std::shared_ptr<UI::KenoPayTablePrompt> KenoPayTablePrompt;
    std::shared_ptr<Engine::SceneObject> InfoPromptRootGO;
    std::shared_ptr<Engine::UI::RectTransform> InfoPromptRootRT;
    std::shared_ptr<Engine::UI::Label> InfoPromptHDRLbl;
    std::shared_ptr<Engine::UI::Label> InfoPromptBodyLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoPromptCloseButton;

    // The calendar's list of times: its overlay fades out at the bottom of the list, in elsewhere.
    void HandleTimeViewScroll();
    void ShowInfoPrompt();
    void HideInfoPrompt();

    Engine::Vector2 m_initialInfoPromptPosition{0, 0};

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void FadeTimeOverlay(bool in);

    bool m_timeOverlayIsFadingOut = false;
    bool m_timeOverlayIsFadingIn = false;
    bool m_InfoListening = false;
};

}  // namespace Vexlo::Lotto::UI
