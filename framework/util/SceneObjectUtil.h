#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/SceneObject.h"

namespace Tarsil::Util {

// Combined world-space boxes of a scene object and its descendants (inactive ones only when asked).
// Each returns false and zero bounds when there is nothing to enclose.
class SceneObjectUtil {
public:
    static bool GetRendererBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                            Engine::Bounds& bounds, bool includeInactive);
    static bool GetColliderBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                            Engine::Bounds& bounds, bool includeInactive);
    // A box of size zero at the first position, grown to every further position.
    static bool GetPositionBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                            Engine::Bounds& bounds, bool includeInactive);
};

}  // namespace Tarsil::Util
