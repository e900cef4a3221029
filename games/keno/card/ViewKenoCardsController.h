#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/system/DateTime.h"
#include "path/load/ViewPathGameController.h"

namespace Engine {
class RenderTexture;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::Data {
class Value;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
struct UGUIInteractionEventArgs;
}
namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
class SubmitKenoCardSRVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class SubmitKenoCardService;
}
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}

namespace Vexlo::Keno {

class IKenoController;
class ITutorialController;
class KenoNumberButton;
class ViewKenoCardsContent;
class ViewKenoCardsInitData;

// The keno card: the player picks NumbersToPick of 1..NumbersToPickFrom, by hand or with quick
// pick, against the countdown to the contest's shutdown, and submits. On the path road the screen
// only hands the sorted picks to its node (OnSubmitReady); the self-submitting road, which only an
// older caller starts through HandlePostRegistrationSuccess, calls the server itself. After a
// submission its play-out is the completion: the card is stamped and swaps with the next.
class ViewKenoCardsController : public Lotto::Path::ViewPathGameController {
public:
    enum class ViewState { Intro = 0, Normal = 1, SubmittingGame = 2, PostSubmit = 3 };

    static constexpr char LAYOUT[] = "ViewKenoCards_TProc.prefab";
    static constexpr char COMMON_LIBRARY[] = "LibraryL23KenoCommonAssets";
    static constexpr char MAIN_MENU_LIBRARY[] = "LibraryL23ViewMainMenuKenoAssets";
    static constexpr char NUMBER_BUTTON_ASSET[] = "KenoNumberButton_TProc.prefab";
    static constexpr char UPDATE_HANDLE_NAME[] = "ViewKenoCardsContent";
    static constexpr char GRID_PADDING[] = "GridPadding";
    static constexpr char SUBMIT_FAIL_ERROR[] = "Fatal playing numbers in Keno Path";
    static constexpr char SUBMIT_FAIL_CONTEXT[] = "HandlePlayKenoCardServiceFailure";
    static constexpr float TITLE_LOGO_WIDTH = 540.0f;
    static constexpr float CELL_SCALE_MAX = 109.0f;
    static constexpr float CELL_SCALE_MIN = 89.0f;
    static constexpr float QUICK_PICK_STEP = 0.1f;
    static constexpr float STEP_2_AUTO_COMPLETE = 3.0f;
    static constexpr float STEP_4_AUTO_COMPLETE = 4.0f;
    static constexpr float AUTO_RETURN_SECONDS = 10.0f;
    static constexpr float DISABLED_ALPHA = 0.5f;

    explicit ViewKenoCardsController(std::shared_ptr<ViewKenoCardsInitData> initData);

    ViewState CurrentViewState = ViewState::Intro;

    bool ReceiveMessage(const std::string& message, const Lotto::Mediator::MessageData& data) override;
    void HandlePostRegistrationSuccess() override;
    void HandlePostRegistrationFailure() override;
    // Hooks the button handlers again: the player may pick and submit once more.
    void Enable();

    // The picks, sorted ascending (the selection is sorted in place).
    std::vector<int32_t> GetKenoPicks();

    // The grid's cell at the screen's width/height ratio, and how many spacer cells leave room for
    // the title logo in the first row.
    static float CellSize();
    static int32_t PaddingCells(float cellSize);
    // The draw time as the card shows it: snapped to the contest's minute, in Eastern time.
    static std::string DrawTimeLabel(const Tarsil::System::DateTime& nextDrawTime);
    // "mm:ss" of the seconds left, never negative; whole hours are not shown.
    static std::string CountdownLabel(float seconds);

    const std::shared_ptr<ViewKenoCardsContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<KenoNumberButton>>& KenoNumberButtons() const {
        return m_KenoNumberButtons;
    }
    const std::vector<std::shared_ptr<KenoNumberButton>>& SelectedKenoNumbers() const {
        return m_SelectedKenoNumbers;
    }
    const std::shared_ptr<ViewKenoCardsInitData>& KenoInitData() const { return m_KenoInitData; }
    const std::shared_ptr<Lotto::UI::GenericErrorController>& OpenDialog() const {
        return m_GenericErrorModal;
    }
    bool IsClosingFromSubmit() const { return m_IsClosingFromSubmit; }
    bool WasSubmitted() const { return m_WasSubmitted; }
    int32_t CurrentCardIndex() const { return m_CurrentCardIndex; }
    const std::shared_ptr<Engine::RenderTexture>& BackgroundRenderTexture() const {
        return m_BackgroundRenderTexture;
    }

protected:
    void DisposeSelf() override;
    void InitAfterPrefabLoadComplete() override;
    void PlayIn() override;
    void PlayInComplete() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;

private:
    std::shared_ptr<IKenoController> Clock() const;
    void ApplyTheme();
    void InitCardTiles();
    void AddKenoNumberButtons();
    void ValidateSubmit();
    void UpdateCountdown();
    void AddListeners();
    void RemoveListeners();
    void HandleNumberClick(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleClearClick();
    void HandleQuickPickClick();
    void HandleSubmitClick();
    void HandleLobbyClick();
    void HandleRulesClick();
    void HandleFactsClick();
    void CompleteStepIfShowing(const std::string& stepId);
    void ScheduleStepCompletion(const std::string& stepId, float seconds);
    void Submit();
    void HandleSubmitSuccess();
    void HandleSubmitFailure();
    void HandlePreDrawReady(int32_t cardsPlayed);
    void ShowDialog(const std::shared_ptr<Lotto::Data::GenericErrorDataVO>& vo,
                    const std::optional<std::string>& group = std::nullopt);
    void CloseDialog();
    void CancelAutoDirect();
    void TrackKeno(const std::string& event, const std::string& key, const Tarsil::Data::Value& value) const;
    void RunCompletion();

    std::shared_ptr<ViewKenoCardsInitData> m_KenoInitData;
    std::shared_ptr<ViewKenoCardsContent> m_Content;
    std::shared_ptr<ITutorialController> m_TutorialController;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedAutoCompleteTutorialStep = 0;
    std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO> m_SubmitKenoCardVO;
    std::shared_ptr<Lotto::Net::SubmitKenoCardService> m_Service;
    std::vector<std::shared_ptr<KenoNumberButton>> m_KenoNumberButtons;
    std::vector<std::shared_ptr<KenoNumberButton>> m_SelectedKenoNumbers;
    std::shared_ptr<Engine::RenderTexture> m_BackgroundRenderTexture;
    std::shared_ptr<Engine::Tweening::Sequence> m_QuickPickSequence;
    int32_t m_CurrentCardIndex = 0;
    bool m_IsClosingFromSubmit = false;
    Engine::Color m_SelectedNumberFontColor;
    uint32_t m_DelayedAutoDirect = 0;
    bool m_WasSubmitted = false;
    bool m_IsOnHudMediator = false;
    std::shared_ptr<Lotto::UI::GenericErrorController> m_GenericErrorModal;
};

}  // namespace Vexlo::Keno
