#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Tween;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

class ViewPreLiveDrawingContent;
class ViewPreLiveDrawingInitData;

// Shown while a contest's drawing is still more than 15 s away: a greeting, how many cards the
// player completed for which drawing, a minutes-and-seconds countdown, and the offer to keep
// playing for the next contest (play keno) or go to the lobby (close). The live drawing replaces
// it when the draw comes; this screen takes no part in that.
class ViewPreLiveDrawingController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewPreLiveDrawing_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30ViewPreLiveDrawingAssets";
    static constexpr char MAIN_MENU_KENO_LIBRARY[] = "LibraryL23ViewMainMenuKenoAssets";
    static constexpr char GENERIC_ERROR_LIBRARY[] = "LibraryGenericErrorAssets";

    explicit ViewPreLiveDrawingController(std::shared_ptr<ViewPreLiveDrawingInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    const std::shared_ptr<ViewPreLiveDrawingContent>& Content() const { return m_Content; }
    // "mm:ss" for the seconds to the drawing, each part 0 once past.
    static std::string TimerText(float seconds);

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void UpdateTimer();
    void HandlePlayKeno();
    void HandleClose();
    void RemoveListeners();

    std::shared_ptr<ViewPreLiveDrawingContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<ViewPreLiveDrawingInitData> m_InitData;
    std::shared_ptr<Engine::Tweening::Tween> m_Pulse;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
