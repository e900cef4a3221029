#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "framework/application/TApplication.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::AssetManagement {
struct LibraryHandleErrorEventArgs;
}
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}

namespace Vexlo::Lotto {

// The application object of the first scene. Once the persistent libraries are in memory it builds
// what the app stands on, in a fixed order, and shows the preloader; afterwards it turns focus
// changes into pause and resume, watches the back key, shows the no-connection dialog while the
// network is away and turns the first asset-library failure into the fatal-error screen.
class QuibboApplication : public Tarsil::Core::TApplication {
public:
    // The scene objects start-up looks for, by name.
    static constexpr char CONTENT_ROOT_UGUI[] = "FWContentRootUGUI";
    static constexpr char CAMERA_BLACK_OVERLAY[] = "CameraBlackOverlay";
    static constexpr char CAMERA_2D_UGUI[] = "Camera2DUGUI";
    static constexpr char EVENT_SYSTEM[] = "FWEventSystem";
    // Settings of the build: the crash-reporting project and the production base URLs.
    static constexpr char SETTING_CRASH_REPORTING_PROJECT_ID[] =
        "QuibboApplication.CRASH_REPORTING_PROJECT_ID";

    static constexpr char QUIT_HEADER[] = "ARE YOU SURE?";
    static constexpr char QUIT_MESSAGE[] = "Are you sure you want to quit?";

    // Raised first thing whenever the app regains or loses focus.
    Engine::Event<> OnAppFocusReturn;
    Engine::Event<> OnAppFocusLost;

    // Commands that run once at the next resume without a restart; renewed after each run.
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& AppResumeSequence() const {
        return m_AppResumeSequence;
    }

    void ForceLandscape(const std::function<void()>& completeInit);
    // The slower way to landscape, for devices that do not turn on the first request: landscape,
    // portrait, landscape again, each time waiting until the screen reports it and half a second
    // more, then completeInit. Start-up does not use it.
    void ForceAndFixLandscape(const std::function<void()>& completeInit);
    void CompleteInit();

    // The dialogs while they are shown, else none.
    const std::shared_ptr<UI::GenericErrorController>& AndroidBackController() const {
        return m_AndroidBackController;
    }
    const std::shared_ptr<UI::GenericErrorController>& NoConnectionController() const {
        return m_NoConnectionController;
    }
    // The crash reporter's version text: build, "_PROD_" and the platform's name.
    static std::string CrashReportingVersion(const std::string& buildNumber);

    // The first scene is also the main scene the boot loads beside it: a second application object
    // finds the first alive and removes itself with its scene object, leaving the run untouched.
    void OnCreate() override;
    bool IsDuplicate() const { return m_IsDuplicate; }

protected:
    void DisposeSelf() override;
    void ConfigureRequiredLibraries(std::vector<std::string>& requiredLibraries) override;
    void Init() override;

private:
    void InitAppContent();
    void InitCacheGroups();
    void InitTweenEngine();
    void InitEnvironment();
    void InitBuildNumber();
    void InitContentRoot();
    void InitCameras();
    void InitContentManager();
    void InitEventSystem();
    void InitAudioManager();
    void InitLocaleManager();
    void InitPreloader();

    void HandleOnAppPaused();
    void HandleOnAppResumed();
    void HandleAppResumeSequenceComplete();
    void HandleOnAppQuiting() {}
    void HandleCheckForAndroidKeyBack();
    void HandleAndroidQuitYes();
    void HandleAndroidQuitNo();
    void HandleAndroidMoreGames();
    void HandleAppQuit();
    void HandleOnConnectionLost();
    void HandleOnConnectionRestored();
    void TrackNoInternetShown();
    void HandleOnLibraryError(Engine::Object* sender,
                              const Tarsil::AssetManagement::LibraryHandleErrorEventArgs& args);
    // The loader and the blocker sit above the quit and no-connection dialogs; while either dialog
    // takes input they are switched off, and back on once neither shows.
    void UpdateLayersAboveDialogs();
    bool RunResumeRestartChecks();
    void TurnScreen(size_t step, std::function<void()> completeInit);
    void WaitForOrientation(Engine::ScreenOrientation orientation, std::function<void()> then);

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_AppResumeSequence;
    std::shared_ptr<Engine::Transform> m_UGUIContentRoot;
    std::shared_ptr<UI::GenericErrorController> m_NoConnectionController;
    std::shared_ptr<Engine::Camera> m_BlackOverlayCamera;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_OrientationHandle;
    std::shared_ptr<UI::GenericErrorController> m_AndroidBackController;
    Engine::ListenerToken m_LibraryErrorToken = 0;
    Engine::ListenerToken m_ResumeSequenceToken = 0;
    bool m_LibraryErrorShown = false;
    bool m_IsDuplicate = false;
};

}  // namespace Vexlo::Lotto
