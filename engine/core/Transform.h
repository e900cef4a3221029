#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Transform;

namespace Detail {

// A transform's children in their order. Removing one moves the shorter side: a container of many
// update handles, which loses its oldest first, then moves nothing.
class ChildList {
public:
    using const_iterator = Transform* const*;

    size_t size() const { return m_Items.size() - m_Front; }
    bool empty() const { return size() == 0; }
    Transform* operator[](size_t i) const { return m_Items[m_Front + i]; }
    const_iterator begin() const { return m_Items.data() + m_Front; }
    const_iterator end() const { return m_Items.data() + m_Items.size(); }

    void push_back(Transform* t) { m_Items.push_back(t); }
    void insert(size_t index, Transform* t) {
        m_Items.insert(m_Items.begin() + static_cast<std::ptrdiff_t>(m_Front + index), t);
    }
    // Removes the child at that position.
    void erase(size_t index);

private:
    std::vector<Transform*> m_Items;  // the children from m_Front on
    size_t m_Front = 0;
};

}  // namespace Detail

// What changed of a transform that the UI's layout pass reads, as bits of a mask.
namespace LayoutChange {
constexpr uint8_t Position = 1;  // its local position
constexpr uint8_t Shape = 2;     // the settings its rectangle follows (anchors, pivot, size)
constexpr uint8_t Other = 4;     // its children, components, their settings, active state or parent
}  // namespace LayoutChange

// Placement of a scene object relative to its parent, and the hierarchy itself.
class Transform : public Component {
public:
    Transform() { m_IsTransform = true; }

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { StoreLocalPosition(p); }
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) { m_LocalRotation = q.Normalized(); }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_LocalRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    std::shared_ptr<Transform> parent() const;
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    // Returns false (and changes nothing) when the new parent is this transform or a descendant.
    bool SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);
    std::shared_ptr<Transform> root() const;

    size_t childCount() const { return m_Children.size(); }
    std::shared_ptr<Transform> GetChild(size_t index) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // A child by name, or by a path of names separated by "/".
    std::shared_ptr<Transform> Find(const std::string& path) const;

    // Tells the UI's layout that something its pass reads of this transform or its object changed
    // (a mask of LayoutChange bits). Plain transforms take no part in layout and ignore it.
    void MarkLayoutChanged(uint8_t what = LayoutChange::Other) {
        if (m_TakesPartInLayout) OnLayoutChanged(what);
    }

protected:
    virtual void OnLayoutChanged(uint8_t what) {}
    bool m_TakesPartInLayout = false;

private:
    friend class SceneObject;
    friend class Runtime;

    void Detach();
    // Every write of the local position goes here, so that a move is seen by the layout.
    void StoreLocalPosition(Vector3 p) {
        // Marked before the write: the layout compares what its pass leaves with what it found.
        if (std::memcmp(&p, &m_LocalPosition, sizeof p) != 0) MarkLayoutChanged(LayoutChange::Position);
        m_LocalPosition = p;
    }

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Transform* m_Parent = nullptr;  // not owning: the engine owns every scene object
    Detail::ChildList m_Children;   // not owning
};

}  // namespace Engine
