#pragma once

#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/content/ContentGroupMode.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Content {

// The description of one content group: its id, mode and placement. Never serialised.
class ContentGroupDataVO : public Data::TAbstractDataVO {
public:
    static std::shared_ptr<ContentGroupDataVO> Create(const std::string& id);
    static std::shared_ptr<ContentGroupDataVO> Create(const std::string& id, ContentGroupMode mode);
    static std::shared_ptr<ContentGroupDataVO> Create(const std::string& id, ContentGroupMode mode,
                                                      const std::shared_ptr<Engine::Transform>& parent);
    static std::shared_ptr<ContentGroupDataVO> Create(const std::string& id, ContentGroupMode mode,
                                                      const std::shared_ptr<Engine::Transform>& parent,
                                                      Engine::Vector3 localPosition);
    static std::shared_ptr<ContentGroupDataVO> Create(const std::string& id, ContentGroupMode mode,
                                                      const std::shared_ptr<Engine::Transform>& parent,
                                                      Engine::Vector3 localPosition,
                                                      Engine::Quaternion localOrientation);

    std::string ID;
    ContentGroupMode Mode = ContentGroupMode::SINGLE;
    // None places the group at the scene root.
    std::shared_ptr<Engine::Transform> Parent;
    // Its z is the group's depth: the more negative, the nearer the camera.
    Engine::Vector3 LocalPosition{0, 0, 0};
    Engine::Quaternion LocalOrientation = Engine::Quaternion::identity();

protected:
    void DisposeSelf() override;
};

}  // namespace Tarsil::Content
