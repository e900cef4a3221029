#pragma once

#include <memory>
#include <string>

#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// Makes a component from its own layout asset and gives it its parent, local scale 1; none (and an
// error line) when the layout holds no such component.
template <typename T>
std::shared_ptr<T> SpawnUnder(const std::string& asset, const std::shared_ptr<Engine::Transform>& parent) {
    auto made = Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<T>(asset);
    if (!made) {
        Engine::Log::Error("CheckMyNumbers: the layout " + asset + " could not be made");
        return nullptr;
    }
    made->transform()->SetParent(parent, false);
    made->transform()->SetLocalScale({1, 1, 1});
    return made;
}

// Colours given as bytes.
constexpr Engine::Color Rgba(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
