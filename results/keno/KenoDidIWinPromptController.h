/*
 * Declares the controller of a paged results prompt and holds the state its steps share: the list
 * of drawings, the selected one, the current page's values and the elements built for them. A
 * second pair of element lists stands for the outgoing page, so two pages can exist during a
 * slide. Two fetch commands are kept, and the active one also serves as the busy flag. Input
 * handlers, listener flags and tokens stay private, while the calendar works through the public
 * calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "shell/screens/AbstractPromptController.h"

namespace Engine::UI {
// The types below are declared without their headers, which is enough for a shared_ptr member or a
// reference parameter. Code that dereferences one of them must include its full definition itself.
class RectTransform;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::UGUI {
struct UGUIInteractionEventArgs;
}
namespace Vexlo::Lotto::Data {
class KenoDidIWinCardResultVO;
class KenoPreviousDidIWinsVO;
class LoadKenoDidIWinSRVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Keno::Command {
class GetKenoDidIWinCommand;
class GetKenoDidIWinDataCommand;
}  // namespace Vexlo::Keno::Command

namespace Vexlo::Lotto::UI {

class KenoDidIWinCardElement;
class KenoDidIWinNumberElement;
class KenoDidIWinPromptContent;

// The player's keno drawings of the last 14 days, one page each: the winning numbers, the player's
// cards with their matches and awards. Pages change by swipe, by the arrows or from the calendar;
// each change fetches that drawing and slides its page in while the old one slides out. Keno
// maintenance reported by any fetch closes the prompt.
class KenoDidIWinPromptController : public AbstractPromptController {
public:
    using Drawing = std::shared_ptr<Data::KenoPreviousDidIWinsVO>;
    // Layouts and libraries are named by string, so renaming an asset without changing its
    // constant here still compiles and shows only at run time.
    static constexpr char LAYOUT[] = "KenoDidIWinPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30KenoDidIWinPromptAssets";
    static constexpr char MINI_PATH_LIBRARY[] = "LibraryL30ViewMiniPathChoicesAssets";
    static constexpr char NUMBER_LAYOUT[] = "KenoDidIWinNumberElement_TProc.prefab";
    static constexpr char CARD_LAYOUT[] = "KenoDidIWinCardElement_TProc.prefab";
    static constexpr char TRACK_OPEN[] = "KENO_DID_I_WIN_OPEN";
    static constexpr float SWIPE_DISTANCE = 1440;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float PANEL_SECONDS = 0.5f;
    static constexpr float CHEVRON_FADE_SECONDS = 0.25f;

    KenoDidIWinPromptController();

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    // Calls of the calendar panel.
    void UpdateCalendar(const Drawing& drawing);
    void RetrieveCards(const Drawing& drawing);
    void HideCalendar();
    // Returns a reference to the member and not a copy, so it follows later selections; null until
    // a drawing has been selected. Copy the shared_ptr to hold on to one drawing across a page
    // change.
    const Drawing& SelectedDay() const { return m_SelectedDay; }
    // Applies a drawing's reply and, once the layout is in, builds its page and starts the slide,
    // as the completion of a fetch does; keno maintenance closes the prompt instead.
    void ShowReply(const std::shared_ptr<Data::LoadKenoDidIWinSRVO>& reply);

    const std::shared_ptr<KenoDidIWinPromptContent>& Content() const { return m_Content; }
    // Hands out the live list. A caller that keeps iterators or element references over a call
    // that changes the list is left with dangling ones.
    const std::vector<Drawing>& PreviousDidIWins() const { return m_PreviousDidIWinVOs; }
    const std::vector<std::shared_ptr<KenoDidIWinNumberElement>>& WinningNumberElements() const {
        return m_WinningNumberElements;
    }
    const std::vector<std::shared_ptr<KenoDidIWinCardElement>>& CardElements() const {
        return m_CardElements;
    }
    // The cards of the page that is sliding out, apart from those of CardElements(), which belong
    // to the current page.
    const std::vector<std::shared_ptr<KenoDidIWinCardElement>>& LastCardElements() const {
        return m_LastCardElements;
    }
    bool IsSwipeLocked() const { return m_SwipeIsLocked; }
    // Derived from the command pointer, with no flag of its own: the pointer has to be reset when
    // a fetch ends, or the prompt goes on reporting one. m_GetDataCommand isn't looked at, so its
    // run doesn't count here.
    bool IsFetching() const { return m_ActiveGetKenoDidIWinCommand != nullptr; }
    bool IsCashDrawing() const { return m_IsCashDrawing; }
    bool HasData() const { return m_HasData; }
    bool IsMaintenanceMode() const { return m_IsMaintenanceMode; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleDataFetched();
    void HandleDrawingFetched();
    void UpdateData(const std::shared_ptr<Data::LoadKenoDidIWinSRVO>& reply);
    void GenerateCards();
    void DisposeOutgoingPage();
    void GetNextCard(bool isLeft);
    void ShowCalendar();

    void HandleDragBegin(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleDragMove(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleDragEnd(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleLeftArrow();
    void HandleRightArrow();
    void HandlePayTableBtn();
    void HandleCashPayTableBtn();
    void HandlePayTableClosed();
    void HandleInfoBtn();
    void HandleChooseTimeBtn();
    void HandleCalendarCloseBtn();
    void HandleCloseButton();
    void HandleScroll();
    void AddListeners();
    void RemoveListeners();

    std::shared_ptr<KenoDidIWinPromptContent> m_Content;
    std::shared_ptr<Keno::Command::GetKenoDidIWinDataCommand> m_GetDataCommand;
    std::shared_ptr<Keno::Command::GetKenoDidIWinCommand> m_ActiveGetKenoDidIWinCommand;
    bool m_IsMaintenanceMode = false;
    // Starts false like the maintenance flag, so a reader can tell that nothing has been loaded
    // yet from a loaded but empty list of drawings.
    bool m_HasData = false;
    std::vector<Drawing> m_PreviousDidIWinVOs;
    std::vector<int32_t> m_ActiveWinningNumbers;
    std::vector<std::shared_ptr<Data::KenoDidIWinCardResultVO>> m_ActiveCardResults;
    bool m_IsCashDrawing = false;
    // Shares ownership of the drawing, so the selection stays valid even if the list above is
    // replaced or cleared.
    Drawing m_SelectedDay;
    std::shared_ptr<Engine::UI::RectTransform> m_CalendarPrompt;
    Engine::Vector2 m_StartDragPosition;
    bool m_IsLeftSwipe = false;
    float m_DistanceFromPointer = 0;
    std::vector<std::shared_ptr<KenoDidIWinNumberElement>> m_WinningNumberElements;
    std::vector<std::shared_ptr<KenoDidIWinCardElement>> m_CardElements;
    // The outgoing page's elements, held apart so that filling the two current lists doesn't drop
    // the last references to rows still on screen.
    std::vector<std::shared_ptr<KenoDidIWinNumberElement>> m_LastWinningNumberElements;
    std::vector<std::shared_ptr<KenoDidIWinCardElement>> m_LastCardElements;
    bool m_SwipeIsLocked = false;

    // Kept as a member so that a slide under way can still be reached after the method that
    // started it has returned.
    std::shared_ptr<Engine::Tweening::Sequence> m_Slide;
    Engine::ListenerToken m_ScrollToken = 0;
    Engine::ListenerToken m_TimeScrollToken = 0;
    // One flag for each group of listeners, since drag and pay-table listening can start and end
    // apart from the rest. A flag must change together with its group, or listeners are added
    // twice or left behind.
    bool m_Listening = false;
    bool m_DragListening = false;
    bool m_PayTableListening = false;
};

}  // namespace Vexlo::Lotto::UI
