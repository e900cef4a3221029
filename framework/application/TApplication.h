#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::AssetManagement {
class AssetModeVO;
class LibraryHandle;
}  // namespace Tarsil::AssetManagement

namespace Tarsil::Core {

// Base of the one application object of the first scene. Its creation starts the run: it keeps
// itself and the configured objects across scene loads, picks the asset mode from the screen,
// loads the persistent libraries into memory and only then calls Init. It turns the engine's pause,
// focus and quit callbacks into five static events.
class TApplication : public TBehaviour {
public:
    static Engine::Event<> OnAppPaused;
    static Engine::Event<> OnAppResumed;
    static Engine::Event<> OnAppGainedFocus;
    static Engine::Event<> OnAppLostFocus;
    static Engine::Event<> OnAppQuitting;

    static void DescribeFields(Engine::FieldTable<TApplication>& fields);

    // Objects kept across scene loads besides the application's own; set with the first scene.
    std::vector<std::shared_ptr<Engine::SceneObject>> KeepAliveSceneObjects;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override { HandleEnginePause(paused); }
    void OnApplicationFocus(bool focused) override { HandleEngineFocus(focused); }
    void OnApplicationQuit() override { HandleEngineQuit(); }

    void HandleEnginePause(bool isPaused);
    void HandleEngineFocus(bool hasFocus);
    void HandleEngineQuit();

    const std::vector<std::string>& RequiredLibraries() const { return m_RequiredLibraries; }

protected:
    void DisposeSelf() override;

    // Fills the asset mode from the screen: multiplier 1 below 1440 pixels on the longer side, else 2.
    virtual void ConfigureAssetMode(AssetManagement::AssetModeVO& assetMode);
    // Lets the app add the keys of its own persistent libraries.
    virtual void ConfigureRequiredLibraries(std::vector<std::string>& requiredLibraries) {}
    // Runs once the persistent libraries are in memory.
    virtual void Init();

private:
    void HandlePersistentLibrariesLoaded();

    std::shared_ptr<AssetManagement::LibraryHandle> m_PersistentLibraryHandle;
    std::vector<std::string> m_RequiredLibraries;
    Engine::ListenerToken m_LoadToken = 0;
};

}  // namespace Tarsil::Core
