/*
 * Clears active top-level objects in OnBegin, then adds up frame time in OnFrame until the start
 * scene can be loaded. OnBegin also resets the timer and the flag, so each begin starts a full
 * delay.
 */
#include "framework/application/TInAppRestartHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Tarsil::Core {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<TInAppRestartHelper>("Tarsil.Core.TInAppRestartHelper");

// The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void TInAppRestartHelper::DescribeFields(Engine::FieldTable<TInAppRestartHelper>& fields) {
    fields.Field("SceneToLoadName", &TInAppRestartHelper::SceneToLoadName);
    fields.Field("DelayTime", &TInAppRestartHelper::DelayTime);
    fields.Field("WhiteList", &TInAppRestartHelper::WhiteList);
}

void TInAppRestartHelper::OnBegin() {
    std::vector<std::string> spared;
    spared.reserve(WhiteList.size());
    for (const auto& name : WhiteList)
        spared.push_back(Lower(name));
    auto own = transform();
    for (const auto& root : Engine::Runtime::RootObjects()) {
        // The helper must sit on a top-level object for this test to spare it.
        if (!root->activeInHierarchy() || root->transform() == own) continue;
        if (std::find(spared.begin(), spared.end(), Lower(root->name())) != spared.end()) continue;
        root->Destroy();
    }
    m_ElapsedTime = 0.0f;
    m_IsDelayComplete = false;
}

void TInAppRestartHelper::OnFrame() {
    m_ElapsedTime += Engine::Time::deltaTime();
    // The delay must be exceeded, not just reached: with DelayTime 1 and frames of 0.25, the
    // fourth frame gives 1.0 and waits, the fifth gives 1.25 and loads.
    if (m_IsDelayComplete || m_ElapsedTime <= DelayTime) return;
    m_IsDelayComplete = true;
    Engine::SceneManager::LoadSceneAsync(SceneToLoadName, Engine::LoadSceneMode::Single);
}

}  // namespace Tarsil::Core
