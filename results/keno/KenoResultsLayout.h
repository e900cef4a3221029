#pragma once

#include <memory>
#include <string>

#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

// What the keno results panels do with the rows they clone: make one from its own layout, and put a
// row under its parent, unscaled at the origin with no size of its own.
class KenoResultsLayout {
public:
    KenoResultsLayout() = delete;

    static void Reset(const std::shared_ptr<Engine::Transform>& row,
                      const std::shared_ptr<Engine::Transform>& parent) {
        row->SetParent(parent, false);
        row->SetLocalScale({1, 1, 1});
        row->SetLocalPosition({0, 0, 0});
        if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(row)) rect->SetSizeDelta({0, 0});
    }

    // A new, active row from the layout; none, with an error line, when the layout is missing.
    template <typename T>
    static std::shared_ptr<T> Clone(const std::string& layout) {
        auto row = Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<T>(layout);
        if (!row) {
            Engine::Log::Error("[KenoResultsLayout] - no row layout " + layout);
            return nullptr;
        }
        row->SceneObject()->SetActive(true);
        return row;
    }

    static void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
        if (object) object->SetActive(show);
    }
    template <typename C>
    static void Show(const std::shared_ptr<C>& component, bool show) {
        if (component) component->sceneObject()->SetActive(show);
    }
    template <typename C>
    static bool Shown(const std::shared_ptr<C>& component) {
        return component && component->sceneObject() && component->sceneObject()->activeSelf();
    }
};

}  // namespace Vexlo::Lotto::UI
