#include "engine/core/SceneManager.h"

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
};

struct SceneState {
    std::map<std::string, std::function<void()>> registry;
    std::vector<PendingLoad> pending;
    std::string activeName;
    int activeHandle = 1;
    int nextHandle = 2;
};

SceneState& St() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, std::function<void()> build) {
    St().registry[name] = std::move(build);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return St().registry.count(name) != 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("[Engine] Scene '" + name + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = Make<AsyncOperation>();
    St().pending.push_back({name, mode, op});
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
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& p : pending) {
        auto it = s.registry.find(p.name);
        if (it == s.registry.end()) continue;
        if (p.mode == LoadSceneMode::Single) {
            for (auto& root : Runtime::RootObjects())
                if (root->sceneHandle() != 0) Runtime::DestroyImmediate(root);
        }
        const int previous = s.activeHandle;
        const std::string previousName = s.activeName;
        s.activeHandle = s.nextHandle++;
        s.activeName = p.name;
        auto build = it->second;
        Runtime::Guarded("[Engine] scene build", build);
        if (p.mode == LoadSceneMode::Additive) {
            s.activeHandle = previous;
            s.activeName = previousName;
        }
        p.op->m_Progress = 1;
        p.op->m_Done = true;
        p.op->completed.Invoke(p.op.get());
    }
}

void SceneManager::ResetState() {
    auto& s = St();
    s.pending.clear();
    s.activeName.clear();
    s.activeHandle = 1;
    s.nextHandle = 2;
}

}  // namespace Engine
