#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// One graphic under a screen point, with what orders it for drawing: the world z of its root
// canvas (more negative above), its canvas's sorting order (higher above) and its place in the
// hierarchy (later above).
struct RaycastResult {
    std::shared_ptr<SceneObject> object;
    std::shared_ptr<Graphic> graphic;
    float canvasZ = 0;
    int32_t sortingOrder = 0;
    uint64_t hierarchyOrder = 0;

    // Whether this result is drawn above the other.
    bool IsAbove(const RaycastResult& o) const {
        if (canvasZ != o.canvasZ) return canvasZ < o.canvasZ;
        if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
        return hierarchyOrder > o.hierarchyOrder;
    }
};

}  // namespace Engine::UI
