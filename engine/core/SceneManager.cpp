/*
 * Keeps the scenes that can be loaded by name and defers their loads: LoadSceneAsync only queues a
 * request and returns its operation, and ProcessPendingLoads later clears old objects, builds the
 * scene and raises completed. All state lives in one SceneState. A name has either a plain build
 * function or a staged loader, which is stepped once per ProcessPendingLoads call until it reports
 * 1.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {
struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<StagedSceneLoad> staged;
};

struct SceneState {
    std::map<std::string, std::function<void()>> registry;
    std::map<std::string, std::function<std::unique_ptr<StagedSceneLoad>()>> staged;
    std::vector<PendingLoad> pending;
    std::string activeName;
    // Handle 1 matches the default scene of a SceneObject and 0 marks objects kept across loads,
    // so new handles start at 2.
    int activeHandle = 1;
    int nextHandle = 2;
};

SceneState& St() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, std::function<void()> build) {
    // A name lives in one of the two maps only, so the latest registration also replaces one of
    // the other kind.
    St().staged.erase(name);
    St().registry[name] = std::move(build);
}

void SceneManager::RegisterStaged(const std::string& name,
                                  std::function<std::unique_ptr<StagedSceneLoad>()> begin) {
    St().registry.erase(name);
    St().staged[name] = std::move(begin);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return St().registry.count(name) != 0 || St().staged.count(name) != 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("[Engine] Scene '" + name + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = Make<AsyncOperation>();
    std::unique_ptr<StagedSceneLoad> staged;
    if (auto it = St().staged.find(name); it != St().staged.end()) staged = it->second();
    St().pending.push_back({name, mode, op, std::move(staged)});
    return op;
}

const std::string& SceneManager::activeSceneName() {
    return St().activeName;
}
int SceneManager::activeSceneHandle() {
    return St().activeHandle;
}

void SceneManager::ProcessPendingLoads() {
    auto& s = St();
    if (s.pending.empty()) return;
    // The queue is taken out first, so a load requested by a build or a completed listener goes
    // into the emptied s.pending and waits for the next call instead of growing the vector being
    // walked.
    auto pending = std::move(s.pending);
    s.pending.clear();
    std::vector<PendingLoad> waiting;
    for (auto& p : pending) {
        std::function<void()> build;
        if (p.staged) {
            float progress = 1;
            Runtime::Guarded("[Engine] scene load", [&] { progress = p.staged->Step(); });
            if (progress < 1) {
                // Reported progress does not fall here: 0.6 followed by a Step of 0.4 stays 0.6.
                p.op->m_Progress = std::max(p.op->m_Progress, progress);
                waiting.push_back(std::move(p));
                continue;
            }
            build = [staged = p.staged.get()] { staged->Build(); };
        } else {
            auto it = s.registry.find(p.name);
            if (it == s.registry.end()) continue;
            build = it->second;
        }
        if (p.mode == LoadSceneMode::Single) {
            for (auto& root : Runtime::RootObjects())
                if (root->sceneHandle() != 0) Runtime::DestroyImmediate(root);
        }
        const int previous = s.activeHandle;
        const std::string previousName = s.activeName;
        // Set before the build, since SceneObject::CreateWith stamps new objects with this handle.
        // With 2 active and 3 next, an additive load builds its objects as 3 and then makes 2
        // active again, while a single load stays on 3.
        s.activeHandle = s.nextHandle++;
        s.activeName = p.name;
        Runtime::Guarded("[Engine] scene build", build);
        if (p.mode == LoadSceneMode::Additive) {
            s.activeHandle = previous;
            s.activeName = previousName;
        }
        p.op->m_Progress = 1;
        p.op->m_Done = true;
        p.op->completed.Invoke(p.op.get());
    }
    // Loads still under way stay ahead of those asked for meanwhile.
    s.pending.insert(s.pending.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
}

void SceneManager::ResetState() {
    auto& s = St();
    // A reset stands for a new process, which has registered no scene yet.
    s.registry.clear();
    s.staged.clear();
    s.pending.clear();
    s.activeName.clear();
    s.activeHandle = 1;
    s.nextHandle = 2;
}

}  // namespace Engine
