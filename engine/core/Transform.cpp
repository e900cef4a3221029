/*
 * Computes world placement by walking up the parent chain on each call, and edits the hierarchy.
 * No world value is cached, so a moved parent needs no update of its children. Parent and child
 * links are raw pointers that must agree: SetParent adds the child to its new parent's list after
 * Detach has removed it from the old one. Both refresh the object's active state, and changes of
 * parent, order or position are reported to the layout.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Detail::ChildList::erase(size_t index) {
    const auto front = m_Items.begin() + static_cast<std::ptrdiff_t>(m_Front);
    const auto at = front + static_cast<std::ptrdiff_t>(index);
    // The index counts from m_Front. In the back half, later children move down to close the gap;
    // in the front half, earlier ones move up: removing index 1 of 6 moves one child and leaves
    // one more free slot in front.
    if (index >= size() / 2) {
        m_Items.erase(at);
        return;
    }
    std::move_backward(front, at, at + 1);
    ++m_Front;
    // The room left in front is given back once it is most of the list, so every child moves at
    // most once for each one removed.
    if (m_Front == m_Items.size()) {
        m_Items.clear();
        m_Front = 0;
    } else if (m_Front > 16 && m_Front > size()) {
        // When 40 children lose the oldest each time, this runs at the 21st removal, with 21 free
        // slots against 19 children.
        m_Items.erase(m_Items.begin(), m_Items.begin() + static_cast<std::ptrdiff_t>(m_Front));
        m_Front = 0;
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, one level at a time. For an unrotated root at x = 10 with
    // scale 2, a local x of 3 gives 16.
    Vector3 p = m_LocalPosition + m_LocalRotation * Vector3::Scale(m_LocalScale, local);
    return m_Parent ? m_Parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost ancestor first, the reverse of TransformPoint: 16 gives (16 - 10) / 2 =
    // 3. An axis of scale 0 yields 0 instead of a division by zero.
    Vector3 p = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    Vector3 r = m_LocalRotation.Inverse() * (p - m_LocalPosition);
    auto inv = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
    return {r.x * inv(m_LocalScale.x), r.y * inv(m_LocalScale.y), r.z * inv(m_LocalScale.z)};
}

Vector3 Transform::position() const {
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world) {
    StoreLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return m_Parent ? (m_Parent->rotation() * m_LocalRotation).Normalized() : m_LocalRotation;
}

void Transform::SetRotation(Quaternion world) {
    m_LocalRotation = m_Parent ? (m_Parent->rotation().Inverse() * world).Normalized() : world.Normalized();
}

Vector3 Transform::lossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

std::shared_ptr<Transform> Transform::parent() const {
    return m_Parent ? m_Parent->SharedAs<Transform>() : nullptr;
}

std::shared_ptr<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return const_cast<Transform*>(t)->SharedAs<Transform>();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

bool Transform::SetParent(const std::shared_ptr<Transform>& newParent, bool worldPositionStays) {
    Transform* np = newParent.get();
    if (np == m_Parent) return true;
    if (np && np->IsChildOf(*this)) {
        Log::Error("[Engine] cannot parent a transform to itself or to one of its children");
        return false;
    }
    // Read before Detach clears m_Parent, as these values go through the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Detach();
    if (np) {
        np->m_Children.push_back(this);
        m_Parent = np;
        // A root kept across scene loads joins its new parent's scene.
        if (auto o = m_Owner.lock()) o->m_Scene = np->sceneObject() ? np->sceneObject()->m_Scene : o->m_Scene;
        // Until here the object counted as a root; the new parent may be inactive, so the state is
        // computed again.
        if (m_OwnerObject) m_OwnerObject->RefreshActiveInHierarchy();
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = m_Parent ? m_Parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 stores 3; under a parent scale of 0 the
        // world scale is stored as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        m_LocalScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    MarkLayoutChanged();
    return true;
}

void Transform::Detach() {
    if (!m_Parent) return;
    // A child is listed once; the search stops there instead of reading every sibling (a container
    // of a thousand update handles loses its oldest first).
    auto& siblings = m_Parent->m_Children;
    if (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end())
        siblings.erase(static_cast<size_t>(it - siblings.begin()));
    // Marked while m_Parent is still known; the refresh waits until it is cleared, so that the
    // object is judged as a root.
    m_Parent->MarkLayoutChanged();
    m_Parent = nullptr;
    if (m_OwnerObject) m_OwnerObject->RefreshActiveInHierarchy();
}

std::shared_ptr<Transform> Transform::GetChild(size_t index) const {
    if (index >= m_Children.size()) return nullptr;
    // The child is a transform by type: share its owner's count without a cast (layout and hit
    // tests walk every child every frame).
    Transform* child = m_Children[index];
    std::shared_ptr<Object> owner = child->weak_from_this().lock();
    if (!owner) return nullptr;
    return std::shared_ptr<Transform>(std::move(owner), child);
}

size_t Transform::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    auto& s = m_Parent->m_Children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    // A child is listed once.
    if (auto it = std::find(s.begin(), s.end(), this); it != s.end())
        s.erase(static_cast<size_t>(it - s.begin()));
    // The index applies to the list without this child: in A, B, C, moving A to 2 gives B, C, A,
    // and the 3 passed by SetAsLastSibling is cut to 2.
    index = std::min(index, s.size());
    s.insert(index, this);
    m_Parent->MarkLayoutChanged();
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(m_Parent->m_Children.size());
}

std::shared_ptr<Transform> Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_Children) {
            auto o = c->m_Owner.lock();
            if (o && !o->IsDestroyed() && o->name() == part) {
                next = c;
                break;
            }
        }
        // The first live child of that name is taken, with no way back: if two children are named
        // a and only the second holds b, the path a/b finds none.
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur ? const_cast<Transform*>(cur)->SharedAs<Transform>() : nullptr;
}

}  // namespace Engine
