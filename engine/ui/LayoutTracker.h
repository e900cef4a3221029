#pragma once

#include <cstddef>
#include <vector>

namespace Engine {
class Component;
}

namespace Engine::UI {

// Puts the component that holds it (a canvas, a fitter or a layout group) on the list of live
// layout components while it exists, so that the frame's layout pass walks only the roots that
// hold any: a scene has many objects (every update handle is one) that take no part in layout.
// Main thread only, as components are.
class LayoutTracker {
public:
    explicit LayoutTracker(Component* owner);
    ~LayoutTracker();
    LayoutTracker(const LayoutTracker&) = delete;
    LayoutTracker& operator=(const LayoutTracker&) = delete;

    Component* owner() const { return m_Owner; }
    // The trackers of the live layout components, in no particular order.
    static const std::vector<LayoutTracker*>& Live();

private:
    Component* m_Owner;
    size_t m_Index;
};

}  // namespace Engine::UI
