#include "framework/util/SceneObjectUtil.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Collider2D.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"

namespace Tarsil::Util {

namespace {
void CheckTarget(const std::shared_ptr<Engine::SceneObject>& target) {
    if (!Engine::IsAlive(target)) throw std::invalid_argument("SceneObjectUtil: no target scene object");
}

template <typename C>
bool BoundsOf(const std::shared_ptr<Engine::SceneObject>& target, Engine::Bounds& bounds,
              bool includeInactive) {
    CheckTarget(target);
    const auto parts = target->GetComponentsInChildren<C>(includeInactive);
    if (parts.empty()) {
        bounds = Engine::Bounds();
        return false;
    }
    bounds = parts.front()->bounds();
    for (size_t i = 1; i < parts.size(); ++i)
        bounds.Encapsulate(parts[i]->bounds());
    return true;
}
}  // namespace

bool SceneObjectUtil::GetRendererBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                                  Engine::Bounds& bounds, bool includeInactive) {
    return BoundsOf<Engine::Renderer>(target, bounds, includeInactive);
}

bool SceneObjectUtil::GetColliderBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                                  Engine::Bounds& bounds, bool includeInactive) {
    return BoundsOf<Engine::Collider2D>(target, bounds, includeInactive);
}

bool SceneObjectUtil::GetPositionBoundsOfChildren(const std::shared_ptr<Engine::SceneObject>& target,
                                                  Engine::Bounds& bounds, bool includeInactive) {
    CheckTarget(target);
    const auto transforms = target->GetComponentsInChildren<Engine::Transform>(includeInactive);
    if (transforms.empty()) {
        bounds = Engine::Bounds();
        return false;
    }
    bounds = Engine::Bounds(transforms.front()->position(), Engine::Vector3::zero());
    for (size_t i = 1; i < transforms.size(); ++i)
        bounds.Encapsulate(transforms[i]->position());
    return true;
}

}  // namespace Tarsil::Util
