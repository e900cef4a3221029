#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

// The progress of an asynchronous load.
class AsyncOperation : public Object {
public:
    float progress() const { return m_Progress; }
    bool isDone() const { return m_Done; }
    Event<> completed;

private:
    friend class SceneManager;
    float m_Progress = 0;
    bool m_Done = false;
};

enum class LoadSceneMode { Single, Additive };

// Named scenes, built by code. A load takes effect at the start of the next frame: loading alone
// destroys every scene object that is not kept across scene loads, then builds the scene.
class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> build);
    static bool IsRegistered(const std::string& name);

    // Returns none (and logs an error) for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static const std::string& activeSceneName();
    static int activeSceneHandle();

private:
    friend class Runtime;
    static void ProcessPendingLoads();
    static void ResetState();
};

}  // namespace Engine
