/*
 * Declares the screen part that shows one game's past drawings. Control arrives from a controller,
 * which adds listeners to the exit, match key and help events, calls Enable and then hands over
 * the game with SetData. From the game the list of drawing dates is worked out, and a chosen date
 * leads to a request whose answer is kept as the response data. The layout methods turn that
 * answer into spawned rows. Dates, current request, answer and spawned rows are shared state, so a
 * change to how one is replaced must be checked against the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/system/DateTime.h"
#include "results/checkmynumbers/CheckMyNumbersLogo.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class Dropdown;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Tarsil::Util {
class ImageGrabberUtil;
}

class CheckMyNumbersResultsBar;
class CheckMyNumbersResultsCellContainer;
class MultiplierResultsCashCell;
class MultiplierResultsHeaderCell;
class PowerNumberResultsCashAndTokensCell;
class PowerNumberResultsHeaderCell;
class PowerNumberResultsTokensCell;
class StandardResultsCashAndTokensCell;
class StandardResultsHeaderCell;
class StandardResultsNoEntryCell;
class StandardResultsTokensCell;

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;
class CheckMyNumbersTileEntryData;
class ShowCheckMyNumbersEntriesCommand;

// The results screen's layout and its drawing-by-drawing logic: the dropdown of drawing dates
// (newest first), the bar with the drawn balls, and one row per entry laid out by the game's
// template. Only the latest drawing request fills the screen.
class ViewCheckMyNumbersResultsContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr char TWEEN_ID[] = "CMNresults";
    // Card types are compared with the template text that arrives with a game or drawing, so these
    // strings must match the server's spelling. The tests feed "standard", "vevazEdede" and
    // "multiplier".
    static constexpr char CARD_TYPE_STANDARD[] = "standard";
    static constexpr char CARD_TYPE_POWER_PRIZE[] = "vevazEdede";
    static constexpr char CARD_TYPE_MULTIPLIER[] = "multiplier";
    // A cap on the list, not on the age of a game: a daily game whose earliest drawing is 40 days
    // back gets 31 dates, the last one 30 days before the newest.
    static constexpr int32_t MAX_DRAWING_DATES = 31;
    static constexpr float m_FadeTime = 0.3f;

    static void DescribeFields(Engine::FieldTable<ViewCheckMyNumbersResultsContent>& fields);

    Engine::Event<> OnExit;
    Engine::Event<> OnMatchKey;
    Engine::Event<> OnHelp;

    std::shared_ptr<CheckMyNumbersResultsBar> m_ResultsBar;
    std::shared_ptr<CheckMyNumbersResultsCellContainer> m_CellContainer;
    std::shared_ptr<Engine::UI::CanvasGroup> m_LoadingOverlay;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_BackButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_MatchKeyButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_HelpButton;
    std::shared_ptr<Engine::UI::Label> m_BackButtonLabel;
    std::shared_ptr<Engine::UI::Label> m_TitleLabel;
    std::shared_ptr<Engine::UI::Label> m_NoDrawing;
    std::shared_ptr<Engine::UI::Dropdown> m_DrawDateDropDown;
    std::shared_ptr<Engine::UI::RawImage> m_Logo;
    // Held by value, unlike its neighbours, so its header must be included here while the other
    // widget types need only a forward declaration.
    CheckMyNumbersLogo m_LogoLoader;
    std::shared_ptr<Engine::UI::RectTransform> m_LogoBoundsContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::SceneObject> m_ParticleGrid;

    void Enable();
    void Disable();
    // Comes after Enable in the controller's start-up, when the event listeners are already in
    // place.
    void SetData(const std::shared_ptr<CheckMyNumbersMenuItemData>& data);

    void DispatchOnExit();
    void DispatchOnMatchKey();
    void DispatchOnHelp();

    // The drawing dates from the newest back to the earliest date, one interval apart, at most 31;
    // empty (and an error line) for a frequency other than daily or weekly.
    static std::vector<Tarsil::System::DateTime> DrawingDates(const CheckMyNumbersMenuItemData& item);

    const std::vector<Tarsil::System::DateTime>& DrawDateLookup() const { return m_DrawDateLookup; }
    // A reference to the live list, not a snapshot: choosing another date empties it at once, so
    // copy it before keeping it across a selection.
    const std::vector<std::shared_ptr<Engine::SceneObject>>& SpawnedObjects() const {
        return m_SpawnedObjectLookup;
    }
    // Null until the first answer has been taken in; the tests wait on this to know that a drawing
    // has arrived. A failed call still ends in a non-null, empty drawing.
    const std::shared_ptr<CheckMyNumbersTileEntryData>& ResponseData() const { return m_ResponseData; }
    const std::shared_ptr<ShowCheckMyNumbersEntriesCommand>& CurrentRequest() const {
        return m_GetEntriesCommand;
    }

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    void GetTileData(int32_t tileID, Tarsil::System::DateTime selectedDate);
    void HandleRetrieveTileData();
    void HandleDropDownChange();
    void LayoutDrawing();
    void LayoutPowerPrize();
    void LayoutMultiplier();
    void LayoutStandard();
    void FadeOverlay(float to);
    void UnhookRequest();
    // Declared without a body, so calls can be made only where the definition is visible, unless
    // the needed types are instantiated explicitly.
    template <typename T>
    std::shared_ptr<T> SpawnRow(const char* asset);

    std::shared_ptr<CheckMyNumbersMenuItemData> m_MenuData;
    // Replaced when another date is chosen. The token beside it belongs to the listener on this
    // command, so the two must change together.
    std::shared_ptr<ShowCheckMyNumbersEntriesCommand> m_GetEntriesCommand;
    Engine::ListenerToken m_GetEntriesToken = 0;
    std::shared_ptr<CheckMyNumbersTileEntryData> m_ResponseData;
    // Newest first, in the same order as the dropdown's options: index 0 is the latest drawing.
    std::vector<Tarsil::System::DateTime> m_DrawDateLookup;
    std::vector<std::shared_ptr<Engine::SceneObject>> m_SpawnedObjectLookup;
    bool m_HasSpawnedList = false;
    std::shared_ptr<Engine::Tweening::Sequence> m_LoadingOverlaySequence;
    // The last row made of each kind; the rows are owned through m_SpawnedObjectLookup.
    std::shared_ptr<StandardResultsHeaderCell> m_HeaderCell;
    std::shared_ptr<StandardResultsTokensCell> m_StandardTokensCell;
    std::shared_ptr<StandardResultsCashAndTokensCell> m_StandardCashAndTokensCell;
    std::shared_ptr<PowerNumberResultsHeaderCell> m_PowerNumberHeaderCell;
    std::shared_ptr<PowerNumberResultsTokensCell> m_PowerNumberTokensCell;
    std::shared_ptr<PowerNumberResultsCashAndTokensCell> m_PowerNumberCashAndTokenCell;
    std::shared_ptr<MultiplierResultsHeaderCell> m_MultiplierResultsHeaderCell;
    std::shared_ptr<MultiplierResultsCashCell> m_MultiplierResultsCashCell;
    std::shared_ptr<StandardResultsNoEntryCell> m_EmptyEntryCell;
    Engine::ListenerToken m_DropDownToken = 0;
    bool m_Enabled = false;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
