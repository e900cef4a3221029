#pragma once

#include <memory>
#include <string>

#include "framework/locale/StringContextualizer.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::Command {
class ICommand;
class SequentialCommand;
}  // namespace Tarsil::Command
namespace Tarsil::AssetManagement {
class LoadSceneCommand;
}
namespace Vexlo::Lotto::Command {
class InitCopyCommand;
}

namespace Vexlo::Lotto::UI {

class ViewPreloaderContent;

// The first screen of every start: it shows the loading percentage of the four weighted boot
// progresses and a row of swinging balls, and once it has played in it writes the app statistics
// and runs the boot sequence, whose last steps hand over to the sign-in flow.
class ViewPreloaderController : public BaseLottoUGUIController {
public:
    static constexpr float BALL_ROTATION = 45;
    static constexpr float SHADOW_DISTANCE = 53;
    static constexpr char PREFAB_ID[] = "ViewPreloader_TProc.prefab";
    static constexpr char MENU_MUSIC[] = "MenuMusic.wav";
    static constexpr char MAIN_SCENE[] = "SceneMain";

    ViewPreloaderController();

    void InitAfterPrefabLoadComplete() override;

    void UpdatePercentLoaded(float percent);
    void UpdateVisualProgress();
    void HandleLoadServerDataProgress(float progress);
    void HandleInitFacebookProgress(float progress);
    void HandleSceneLoadProgress(float progress);
    void HandleDownloadInitialBundlesProgress(float progress);

    void ResetBallElements();
    std::shared_ptr<Engine::Tweening::Sequence> AnimateBall(int index, float direction, float shadowDistance);
    void ShowLoaderEndless(float delay);
    void TrackDebugLoadLocalUser() {}

    // The app statistics record as JSON bytes, each as two upper-case hexadecimal digits.
    static std::string BuildAppStatsHex(const std::string& buildNumber);

    const std::shared_ptr<ViewPreloaderContent>& Content() const { return m_Content; }
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& PreloadSequenceCommand() const {
        return m_PreloadSequenceCommand;
    }

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleOnInitCopyCommandComplete();
    void HandleLoadSceneCommandComplete();
    void HandlePreloadSequenceComplete();

    // The steps whose commands start the outside services and read the launch data. Each is made
    // in one place, so that the boot takes the service's own command where this build has it.
    static std::shared_ptr<Tarsil::Command::ICommand> CreateInitFirebaseMessagingCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> CreateInitTrackingManagerCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> CreateHandleAppsFlyerENCSSOCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> CreateHandleLaunchURLLoginCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> CreateInitTRUSTeCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> CreateInitNavBarCommand();

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PreloadSequenceCommand;
    std::shared_ptr<ViewPreloaderContent> m_Content;
    float m_FacebookProgress = 0;
    float m_ServerDataProgress = 0;
    float m_InitialBundlesProgress = 0;
    float m_SceneLoadProgress = 0;
    int32_t m_BallElementCount = 0;
    int32_t m_BallElementFinalIndex = -1;
    std::shared_ptr<Command::InitCopyCommand> m_InitCopyCommand;
    std::shared_ptr<Tarsil::AssetManagement::LoadSceneCommand> m_LoadSceneCommand;
    Tarsil::Util::StringContextualizer::LookupTable m_PercentLoadedTokenLookup;
    std::string m_LoadingString;
};

}  // namespace Vexlo::Lotto::UI
