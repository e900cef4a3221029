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

protected:
    // For the engine's loads: progress so far, then the end (progress 1, done, completed raised).
    void Report(float progress) { m_Progress = progress; }
    void Finish() {
        m_Progress = 1;
        m_Done = true;
        completed.Invoke(this);
    }

private:
    friend class SceneManager;
    float m_Progress = 0;
    bool m_Done = false;
};

// A scene whose load runs over frames: Step runs at the start of each frame and reports the
// progress so far; once it reports 1, Build makes the scene's objects in that same frame.
class StagedSceneLoad {
public:
    virtual ~StagedSceneLoad() = default;
    virtual float Step() = 0;
    virtual void Build() = 0;
};

enum class LoadSceneMode { Single, Additive };

// Named scenes, built by code or from data. A load takes effect at the start of the next frame (a
// staged one at the start of the frame in which its last step ends): loading alone destroys every
// scene object that is not kept across scene loads, then builds the scene.
class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> build);
    // A scene built from data over frames; begin starts one load of it.
    static void RegisterStaged(const std::string& name,
                               std::function<std::unique_ptr<StagedSceneLoad>()> begin);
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
