/*
 * Keeps the groups in a map for lookup by id and in a vector for the order they were added, and
 * sends each controller to the group its ContentGroupID names. Both ways of adding a group end in
 * InternalAddContentGroup, which refuses a duplicate id before it changes anything, so the two
 * containers stay in step. One update handle, made with the manager and disposed with it, serves
 * the groups' delayed calls.
 */
#include "framework/content/ContentManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Content {

ContentManager::ContentManager()
    : m_ContentGroups(std::make_shared<std::map<std::string, std::shared_ptr<ContentGroup>>>()),
      m_UpdateHandle(DelayedExecution::UpdateHandle::Create("Content Manager")) {}

std::shared_ptr<ContentGroup> ContentManager::CreateNewContentGroup(
    const std::shared_ptr<ContentGroupDataVO>& vo) {
    auto object = Engine::SceneObject::Create("[CG] - " + vo->ID);
    auto group = object->AddComponent<ContentGroup>();
    auto t = object->transform();
    // The parent comes before the local values, so that position, rotation and scale set below
    // hold relative to it, whatever SetParent did to them.
    if (vo->Parent) t->SetParent(vo->Parent, true);
    t->SetLocalPosition(vo->LocalPosition);
    t->SetLocalRotation(vo->LocalOrientation);
    t->SetLocalScale(Engine::Vector3::one());
    try {
        return InternalAddContentGroup(group, vo);
    } catch (...) {
        // The registry is unchanged, so the object made for the refused group goes too.
        Engine::Runtime::DestroyImmediate(object);
        throw;
    }
}

std::shared_ptr<ContentGroup> ContentManager::AddContentGroupToExistingSceneObject(
    const std::shared_ptr<Engine::SceneObject>& sceneObject, const std::shared_ptr<ContentGroupDataVO>& vo) {
    // Reuses a group component already on the object. The placement in vo is not applied, so the
    // object stays where it is.
    auto group = sceneObject->GetComponent<ContentGroup>();
    if (!group) group = sceneObject->AddComponent<ContentGroup>();
    return InternalAddContentGroup(group, vo);
}

std::shared_ptr<ContentGroup> ContentManager::InternalAddContentGroup(
    const std::shared_ptr<ContentGroup>& group, const std::shared_ptr<ContentGroupDataVO>& vo) {
    if (m_ContentGroups->count(vo->ID)) {
        throw std::invalid_argument("[Content] - Tried to add existing group with id " + vo->ID +
                                    " but it already exists!");
    }
    auto object = group->SceneObject();
    // Applies only to an object at the scene root; one with a parent is left to share its parent's
    // fate.
    if (object && !object->transform()->parent()) object->KeepAcrossSceneLoads();
    group->InitData(vo, m_UpdateHandle);
    (*m_ContentGroups)[vo->ID] = group;
    m_GroupOrder.push_back(group);
    return group;
}

std::shared_ptr<ContentGroup> ContentManager::GetContentGroup(const std::string& id) const {
    // The map is null after DisposeSelf. A later Clear then does nothing, and Route throws as it
    // does for an unknown id.
    if (!m_ContentGroups) return nullptr;
    auto it = m_ContentGroups->find(id);
    return it == m_ContentGroups->end() ? nullptr : it->second;
}

void ContentManager::Route(const std::shared_ptr<AbstractContentController>& controller, bool forceShow) {
    const std::string text = controller ? controller->ToString() : std::string("null");
    // A null controller gets an empty id here, so it leaves through the same exception as one
    // without a group id, and the code below can dereference controller.
    const std::string id = controller ? controller->ContentGroupID() : std::string();
    if (id.empty()) {
        throw std::invalid_argument(
            "[Content] - Controller " + text +
            " doesn't have a Content Group ID. Did you add the ContentGroupAttribute or "
            "set the ContentGroupID?");
    }
    auto group = GetContentGroup(id);
    if (!group) {
        throw std::invalid_argument("[Content] - Tried to show " + text + " with Content Group ID of " + id +
                                    " but no group exists with that ID!");
    }
    Engine::Log::Info("<color=#FF0000>Showing " + controller->ClassName() + " on " + id + "</color>");
    group->Show(controller, forceShow);
}

void ContentManager::Clear(const std::string& groupID) {
    // An unknown id is ignored, whereas Route throws for one.
    if (auto group = GetContentGroup(groupID)) group->Clear();
}

void ContentManager::SetActiveOnAllContentGroupSceneObjects(bool isActive) {
    // ContentGroups returns a copy, so a group added while objects are being switched does not
    // disturb the loop and is not visited.
    for (const auto& group : ContentGroups())
        if (auto object = group->SceneObject()) object->SetActive(isActive);
}

void ContentManager::DisposeSelf() {
    if (m_UpdateHandle) {
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    if (m_ContentGroups) {
        for (auto& [id, group] : *m_ContentGroups)
            if (group) group->Dispose();
        m_ContentGroups->clear();
        m_ContentGroups.reset();
    }
    // This list holds shared pointers too, so emptying the map alone would keep the groups alive.
    m_GroupOrder.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Content
