/*
 * Builds group descriptions through a chain of Create overloads: the shorter ones add one default
 * each and pass on to the next longer one, and only the five-argument overload fills in an object.
 * Create("hud") thus ends with mode SINGLE, no parent, position (0, 0, 0) and the identity
 * rotation.
 */
#include "framework/content/ContentGroupDataVO.h"

namespace Tarsil::Content {

std::shared_ptr<ContentGroupDataVO> ContentGroupDataVO::Create(const std::string& id) {
    return Create(id, ContentGroupMode::SINGLE);
}

std::shared_ptr<ContentGroupDataVO> ContentGroupDataVO::Create(const std::string& id, ContentGroupMode mode) {
    return Create(id, mode, nullptr);
}

std::shared_ptr<ContentGroupDataVO> ContentGroupDataVO::Create(
    const std::string& id, ContentGroupMode mode, const std::shared_ptr<Engine::Transform>& parent) {
    return Create(id, mode, parent, Engine::Vector3::zero());
}

std::shared_ptr<ContentGroupDataVO> ContentGroupDataVO::Create(
    const std::string& id, ContentGroupMode mode, const std::shared_ptr<Engine::Transform>& parent,
    Engine::Vector3 localPosition) {
    return Create(id, mode, parent, localPosition, Engine::Quaternion::identity());
}

std::shared_ptr<ContentGroupDataVO> ContentGroupDataVO::Create(
    const std::string& id, ContentGroupMode mode, const std::shared_ptr<Engine::Transform>& parent,
    Engine::Vector3 localPosition, Engine::Quaternion localOrientation) {
    auto vo = Make<ContentGroupDataVO>();
    // The id is taken as it is; an empty one is not refused here, although ContentManager::Route
    // refuses controllers with an empty group id.
    vo->ID = id;
    vo->Mode = mode;
    vo->Parent = parent;
    vo->LocalPosition = localPosition;
    vo->LocalOrientation = localOrientation;
    return vo;
}

void ContentGroupDataVO::DisposeSelf() {
    Parent.reset();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Tarsil::Content
