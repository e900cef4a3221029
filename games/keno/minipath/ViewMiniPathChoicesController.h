/*
 * Declares a screen controller whose overridden hooks run from content preloading through play-in
 * and play-out to disposal. It talks to its owner by events that carry no data, so a listener
 * reads the result back through the accessors. The cards, content, image fetches and dialog data
 * are held by shared pointers in the controller, while separate flags track how far a choice has
 * got. Most types are only forward-declared, so code that uses their members must include their
 * headers itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Tween;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Command {
class GetURLImageCommand;
}
namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
class PathElementDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}

namespace Vexlo::Keno {

class IKenoController;
class ITutorialController;
class KenoMiniPathSelectionVO;
class MiniPathCard;
class ViewMiniPathChoicesContent;
class ViewMiniPathChoicesInitData;

// The mini paths between two keno cards, as cards that fly in; the player picks one, it spins and
// the screen goes black before reporting the choice. The first press takes every card and the
// close button out of play, so the mini path played is the one first chosen. The close button
// asks before leaving.
class ViewMiniPathChoicesController : public Lotto::UI::BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewMiniPathChoices_TProc.prefab";
    static constexpr char CARD_LAYOUT[] = "MiniPathCard_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30ViewMiniPathChoicesAssets";
    static constexpr char UPDATE_HANDLE[] = "ViewMiniPathChoices";
    static constexpr char TUTORIAL_STEP[] = "Step_3";
    static constexpr char TWEEN_ID[] = "ViewMiniPathChoicesController";
    static constexpr float CARD_INTERVAL_SECONDS = 0.15f;
    static constexpr float TUTORIAL_SECONDS = 4.0f;
    static constexpr float OVERLAY_SECONDS = 0.5f;

    explicit ViewMiniPathChoicesController(std::shared_ptr<ViewMiniPathChoicesInitData> initData);

    // Carries no argument: a listener gets the chosen mini path from ChosenMiniPathID().
    Engine::Event<> OnPathChosen;
    Engine::Event<> OnExitToMainMenu;
    Engine::Event<> OnExitPathToPreLiveDraw;
    Engine::Event<> OnExitPathToLiveDraw;

    // The ID starts at 0, so a 0 alone does not tell whether a choice was made; ask IsPathChosen()
    // for that.
    int32_t ChosenMiniPathID() const { return m_ChosenMiniPathID; }
    bool IsPathChosen() const { return m_IsPathChosen; }

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Lotto::Mediator::MessageData& data) override;

    const std::shared_ptr<ViewMiniPathChoicesContent>& Content() const { return m_Content; }
    // Hands out a reference to the controller's own vector, not a snapshot; copy it, or the card
    // pointers, to keep them beyond the controller's life.
    const std::vector<std::shared_ptr<MiniPathCard>>& Cards() const { return m_MiniPathCards; }
    const std::shared_ptr<Lotto::Data::GenericErrorDataVO>& CloseConfirmation() const {
        return m_CloseConfirmation;
    }
    bool IsCloseButtonHooked() const { return m_CloseHooked; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    // Returned by value, so the caller holds its own share of the clock while using it.
    std::shared_ptr<IKenoController> Clock() const;
    void UpdateCountdown();
    void HandleCardPressed(MiniPathCard* card);
    void HandlePathClicked(MiniPathCard* card);
    void HookClose();
    void UnhookClose();
    void HandleCloseClick();
    void HandleCloseNo();
    void HandleCloseYes();

    std::shared_ptr<ViewMiniPathChoicesContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedAutoCompleteTutorialStep = 0;
    std::shared_ptr<Lotto::Data::PathElementDataVO> m_PathElementData;
    std::shared_ptr<ITutorialController> m_TutorialController;
    std::vector<std::shared_ptr<MiniPathCard>> m_MiniPathCards;
    std::shared_ptr<Lotto::UI::GenericErrorController> m_PreLiveNotificaiton;
    std::shared_ptr<Lotto::Data::GenericErrorDataVO> m_PreLiveNotificationVO;
    std::shared_ptr<Lotto::Data::GenericErrorDataVO> m_CloseConfirmation;
    std::shared_ptr<KenoMiniPathSelectionVO> m_MiniPathSelection;
    std::shared_ptr<ViewMiniPathChoicesInitData> m_InitData;
    // Holding the commands here keeps them alive even when nobody else owns them.
    std::vector<std::shared_ptr<Lotto::Command::GetURLImageCommand>> m_ImageFetches;
    int32_t m_ChosenMiniPathID = 0;
    bool m_IsPathChosen = false;
    bool m_CloseHooked = false;
    // Kept apart from m_IsPathChosen and m_ChoiceReported because the press, the choice and the
    // report are separate moments, with the spin and the fade to black coming before the report.
    bool m_CardPressed = false;
    // Does not own the card: it is valid only while a shared pointer, such as the one in
    // m_MiniPathCards, keeps that card alive.
    MiniPathCard* m_PressedCard = nullptr;
    bool m_ChoiceReported = false;
};

}  // namespace Vexlo::Keno
