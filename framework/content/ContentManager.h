#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Content {

class AbstractContentController;
class ContentGroup;
class ContentGroupDataVO;

// The registry of content groups by id; routes each show request to the group its controller names.
class ContentManager : public Core::TAbstractDisposable {
public:
    ContentManager();

    std::shared_ptr<ContentGroup> CreateNewContentGroup(const std::shared_ptr<ContentGroupDataVO>& vo);
    std::shared_ptr<ContentGroup> AddContentGroupToExistingSceneObject(
        const std::shared_ptr<Engine::SceneObject>& sceneObject,
        const std::shared_ptr<ContentGroupDataVO>& vo);
    std::shared_ptr<ContentGroup> GetContentGroup(const std::string& id) const;
    // The groups in the order they were added.
    std::vector<std::shared_ptr<ContentGroup>> ContentGroups() const { return m_GroupOrder; }
    // Calls visit with each group in that order, without a copy of the list (for a look every
    // frame); a group added meanwhile is visited too.
    template <typename Visit>
    void ForEachContentGroup(Visit&& visit) const {
        for (size_t i = 0; i < m_GroupOrder.size(); ++i) {
            const std::shared_ptr<ContentGroup> group = m_GroupOrder[i];
            visit(group);
        }
    }

    // Shows the controller in its group and hands it back. The caller gives up ownership of it.
    template <typename T>
    std::shared_ptr<T> Show(const std::shared_ptr<T>& controller, bool forceShow = false) {
        Route(controller, forceShow);
        return controller;
    }

    void Clear(const std::string& groupID);
    void SetActiveOnAllContentGroupSceneObjects(bool isActive);

    const std::shared_ptr<DelayedExecution::UpdateHandle>& UpdateHandle() const { return m_UpdateHandle; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<ContentGroup> InternalAddContentGroup(const std::shared_ptr<ContentGroup>& group,
                                                          const std::shared_ptr<ContentGroupDataVO>& vo);
    void Route(const std::shared_ptr<AbstractContentController>& controller, bool forceShow);

    std::shared_ptr<std::map<std::string, std::shared_ptr<ContentGroup>>> m_ContentGroups;
    std::vector<std::shared_ptr<ContentGroup>> m_GroupOrder;  // the groups of m_ContentGroups, as added
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::Content
