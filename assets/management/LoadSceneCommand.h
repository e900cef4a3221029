#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {

class AssetManager;

// Loads a scene by name beside the scenes already there (additively), reporting the load's progress
// once a frame to the callback until the frame in which it is done, and completes in that frame.
// A scene the engine does not know ends the command too (the engine logs it).
class LoadSceneCommand : public Command::AbstractCommand {
public:
    explicit LoadSceneCommand(std::string sceneName, std::function<void(float)> progressCallback = nullptr);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleOnUpdate();
    void StopCheck();

    std::string m_SceneName;
    std::function<void(float)> m_ProgressCallback;
    std::shared_ptr<AssetManager> m_AssetManager;
    std::shared_ptr<Engine::AsyncOperation> m_SceneLoader;
    Engine::ListenerToken m_CheckToken = 0;
};

}  // namespace Tarsil::AssetManagement
